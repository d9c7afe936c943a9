/*
 * Shows the personal program screen: the program table and the learning schedule side by side,
 * with Play, Print, Next, Cancel and Exit buttons. createControls builds the window from kDesign
 * and wires the grids and the highlighted button twins to handlers. Form_Load then loads the
 * program record, groups it, fills both grids and keeps a copy of the playlist the table produced.
 * Play restores that copy before starting the player, and clicks on the schedule open course
 * pages.
 */
#include "program/frmPProgram.h"

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "app/CoursePages.h"
#include "app/ProgramRecord.h"
#include "app/Services.h"
#include "app/TechniquePlayer.h"
#include "controls/Artwork.h"
#include "controls/Picture.h"
#include "controls/Twips.h"
#include "core/ScreenNames.h"
#include "grids/CellGrid.h"
#include "program/LearningSchedule.h"

namespace {
// Window size in twips; twips::setWindowSize turns it into a screen size through
// services_.display.
constexpr double kWidth = 11700;
constexpr double kHeight = 8200;
constexpr int kGridRows = 30;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "backdrop"),
    label("Label18", {360, 240, 7000, 360}),
    pair("imgPlay", "imgPlayOvr", {240, 7500, 1560, 420}, QT_TRANSLATE_NOOP("frmPProgram", "Play"))
        .tip(QT_TRANSLATE_NOOP("frmPProgram", "Click Here To  Play The Entire Program.")),
    pair("imgPrint", "imgPrintOvr", {1980, 7500, 1560, 420}, QT_TRANSLATE_NOOP("frmPProgram", "Print")).tip(QT_TRANSLATE_NOOP("frmPProgram", "Click To Print Personal Program.")),
    pair("imgNext", "imgNextOvr", {3720, 7500, 1560, 420}, QT_TRANSLATE_NOOP("frmPProgram", "Next")),
    pair("imgCancel", "imgCancelOvr", {8160, 7500, 1560, 420}, QT_TRANSLATE_NOOP("frmPProgram", "Cancel"))
        .tip(QT_TRANSLATE_NOOP("frmPProgram", "Click Here To Exit From Personalised Program.")),
    pair("imgExit", "imgExitOvr", {9900, 7500, 1560, 420}, QT_TRANSLATE_NOOP("frmPProgram", "Exit")),
    // Picture sources only, never shown: the program table's background and its arrows.
    picture("imgWallpaper", {0, 0, 7320, 6600}, "wallpaper"),
    picture("imgArrow1", {0, 0, 240, 240}, "arrow"),
    picture("imgArrow2", {0, 0, 240, 240}, "arrow"),
    picture("imgArrow3", {0, 0, 240, 240}, "arrow"),
    picture("imgClear", {0, 0, 240, 240}, "clear"),
};
// clang-format on

constexpr QRectF kFlex(240, 720, 7320, 6600);
// Both grids share the same top and height and sit side by side: the table spans 240 to 7560 twips
// and the schedule 7740 to 11460, inside the 11700-twip window.
constexpr QRectF kFlexSchedule(7740, 720, 3720, 6600);

// The highlighted twins' own tooltips; a twin not named here has none.
constexpr std::pair<const char*, const char*> kTwinTips[] = {
    {"imgPlayOvr", "This will play the entire Personal Program."},
    {"imgPrintOvr", "This will print the Personal Program."},
    {"imgNextOvr", "Click to see your Practice Sessions"},
    {"imgCancelOvr", ""},
    {"imgExitOvr", ""},
};

QFont gridFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}
} // namespace

frmPProgram::frmPProgram(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmPProgram::createControls(QWidget* window)
{
    window->setWindowTitle(tr("Personalised Program"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
    controls_.take(ui_);
    // These pictures serve only as image sources, such as the wallpaper, and are hidden at once.
    for (const char* hidden : {"imgWallpaper", "imgArrow1", "imgArrow2", "imgArrow3", "imgClear"}) {
        controls_.require<QWidget>(hidden)->hide();
    }
    for (const auto& [twin, tip] : kTwinTips) {
        // An empty tip, as for the Cancel and Exit twins, leaves the twin with no tooltip.
        controls_.require<QWidget>(twin)->setToolTip(QString::fromUtf8(tip));
    }
    QFont labelFont(QStringLiteral("Arial"));
    ui_.Label18->setFont(labelFont);

    // Both grids take the window as parent; flex_ has 10 columns and flexSchedule_ has 6.
    flex_ = new CellGrid(kGridRows, 10, gridFont(), services_.display, window);
    flex_->setObjectName(QStringLiteral("flex"));
    flex_->setAccessibleName(tr("Personal program"));
    twips::setGeometry(flex_, kFlex, services_.display);
    flexSchedule_ = new CellGrid(kGridRows, 6, gridFont(), services_.display, window);
    flexSchedule_->setObjectName(QStringLiteral("flexSchedule"));
    flexSchedule_->setAccessibleName(tr("Learning schedule"));
    flexSchedule_->setToolTip(tr("Click the Yoga technique name to learn."));
    twips::setGeometry(flexSchedule_, kFlexSchedule, services_.display);

    flex_->notify.mouseMove = [this](Qt::MouseButtons, Qt::KeyboardModifiers, double, double) {
        flex_MouseMove();
    };
    flex_->notify.afterUserResize = [this](int, int) { flex_AfterUserResize(); };
    flexSchedule_->notify.click = [this] { flexSchedule_Click(); };
    flexSchedule_->notify.doubleClick = [this] { flexSchedule_Click(); };

    const auto onClick = [this](QAbstractButton* button, auto handler) {
        connect(button, &QAbstractButton::clicked, this, handler);
    };
    onClick(ui_.imgPlayOvr, [this] { imgPlayOvr_Click(); });
    onClick(ui_.imgPrintOvr, [this] { imgPrintOvr_Click(); });
    onClick(ui_.imgNextOvr, [this] { imgNextOvr_Click(); });
    onClick(ui_.imgCancelOvr, [this] { unload(); });
    onClick(ui_.imgExitOvr, [this] { unload(); });
}

void frmPProgram::Form_Load()
{
    LastMouseRow = 0;
    ui_.Label18->setText(services_.session.CurrentUserName);
    // Order matters: the record must be loaded before grouping, and BuildProgramGrid writes the
    // session's playlist, which is copied right after it.
    LoadProgramRecord(services_.session);
    services_.session.FreshPrescription = false;
    PProgram();
    ProgramTable(*flex_, services_.session)
        .BuildProgramGrid(groups_, services_.clock.today(), wallpaper());
    // The copy keeps this program's playlist, so Play can put it back if the session's playlist
    // changes in the meantime.
    shownFiles_ = services_.session.PlaylistFiles;
    shownCaptions_ = services_.session.PlaylistCaptions;
    // pprogramSchedule regroups the same session, so groups_ is recomputed before the schedule is
    // built.
    pprogramSchedule();
    BuildScheduleGrid(*flexSchedule_, groups_);
}

void frmPProgram::PProgram()
{
    groups_ = ::PProgram(services_.session);
}

void frmPProgram::pprogramSchedule()
{
    PProgram();
}

void frmPProgram::DoGroup(const QVariant& row, const QVariant& level)
{
    load();
    ProgramTable(*flex_, services_.session).DoGroup(row, level);
}

QImage frmPProgram::wallpaper() const
{
    const Picture* source = ui_.imgWallpaper;
    // The image takes the hidden picture's widget size, with its artwork painted to fill it; it
    // becomes the program table's background.
    QImage picture(source->size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    artwork::paint(painter, QRectF(picture.rect()), source->artwork());
    return picture;
}

void frmPProgram::imgPlayOvr_Click()
{
    services_.session.PlaylistFiles = shownFiles_;
    services_.session.PlaylistCaptions = shownCaptions_;
    // Without a TechniquePlayer screen nothing plays, although the playlist has already been
    // restored.
    if (TechniquePlayer* player = forms().find<TechniquePlayer>()) {
        player->PlayAsana();
        forms().showModal(QString::fromLatin1(TechniquePlayer::kName));
    }
}

void frmPProgram::imgPrintOvr_Click()
{
    // Printed and Cancelled need no message; Failed and Unavailable each get a message of their
    // own.
    switch (services_.printing.print(flex_->sheet(), window())) {
    case Printing::Outcome::Printed:
    case Printing::Outcome::Cancelled:
        return;
    case Printing::Outcome::Failed:
        services_.dialogs.tell(tr("The Personal Program could not be printed."), window());
        return;
    case Printing::Outcome::Unavailable:
        services_.dialogs.tell(
            tr("The Personal Program cannot be printed: printing is not installed."), window());
        return;
    }
}

void frmPProgram::imgNextOvr_Click()
{
    // The screen is closed before the practice session screen is shown, and focus moves there only
    // when show succeeds.
    unload();
    const QString practice = screens::frmPracticeSession;
    if (forms().show(practice)) {
        forms().screen(practice).setFocus();
    }
}

void frmPProgram::flex_MouseMove()
{
    const int row = flex_->mouseRow();
    // -1 means the pointer is over no row. On each new row, selecting column 8 moves the selection
    // to follow the pointer, and LastMouseRow prevents repeat selects within one row.
    if (row != LastMouseRow && row != -1) {
        LastMouseRow = row;
        flex_->select(row, 8);
    }
}

void frmPProgram::flex_AfterUserResize()
{
    // Any user resize shows an information message; the answer from ask is not used.
    services_.dialogs.ask(
        Dialogs::Message{.text = tr("The next update is scheduled for March 12, 2002"),
            .icon = Dialogs::Icon::Information},
        window());
}

void frmPProgram::flexSchedule_Click()
{
    const QString text = flexSchedule_->text().trimmed();
    // The title, the day labels and empty cells do nothing and keep the screen open.
    if (isScheduleLabel(text)) {
        return;
    }
    const QString page = schedulePage(text);
    // A known technique opens its course page under AppPath, when a CoursePages screen exists, and
    // then the welcome screen; any other text only closes this screen.
    if (!page.isEmpty()) {
        if (CoursePages* pages = forms().find<CoursePages>()) {
            pages->showPage(services_.session.AppPath + page);
        }
        forms().show(screens::frmWelcome);
    }
    unload();
}
