/*
 * Builds the further-program screen: a label naming the current user and a Close button from the
 * design table, plus a two-column list made here. Each activation refills the list from the
 * furtherProgram rows of the session. Form_Activate relies on the controls stored in ui_ when the
 * window's controls are made.
 */
#include "home/frmFurtherProgram.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

#include "app/Services.h"
#include "controls/Twips.h"
#include "home/FurtherProgram.h"

namespace {
// Design sizes in twips, which the twips helpers convert for the display.
constexpr double kWidth = 6600;
constexpr double kHeight = 6600;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    label("lblUser", {240, 180, 6120, 300}),
    button("cmdClose", {5160, 5940, 1200, 420}, QT_TRANSLATE_NOOP("frmFurtherProgram", "Close")),
};
// clang-format on

constexpr QRectF kList(240, 600, 6120, 5160);
} // namespace

frmFurtherProgram::frmFurtherProgram(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmFurtherProgram::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Further Program"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);

    auto* list = new QTreeWidget(window);
    list->setObjectName(QStringLiteral("lstProgram"));
    list->setAccessibleName(tr("Techniques of your program"));
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Technique"), tr("Practice")});
    // Stretch shares the list's width between the two columns.
    list->header()->setSectionResizeMode(QHeaderView::Stretch);
    twips::setGeometry(list, kList, services_.display);

    // take fills the members made from kDesign. lstProgram is set afterwards by hand, since the
    // list is not in the table.
    controls_.take(ui_);
    ui_.lstProgram = list;
    // Close unloads the screen, so the next showing builds it again.
    connect(ui_.cmdClose, &QAbstractButton::clicked, this, &Screen::unload);
}

void frmFurtherProgram::Form_Activate()
{
    // Filled on every showing, from the prescription of the user now logged in.
    ui_.lblUser->setText(tr("The whole program of %1").arg(services_.session.CurrentUserName));
    // Cleared first, so showing the screen again does not append the rows a second time.
    ui_.lstProgram->clear();
    for (const FurtherProgramRow& row : furtherProgram(services_.session)) {
        // The practice is kept in English, as the prescription keeps it, and shown translated.
        ui_.lstProgram->addTopLevelItem(new QTreeWidgetItem({row.technique,
            QCoreApplication::translate("LevelCodes", row.practice.toUtf8().constData())}));
    }
}
