// The fair yardstick for the login's start-up: the login screen's own controls from its design
// table, with the same pictures and font, on a window of its size, and nothing behind them: no
// session, user store, splash or other screens.
#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include "platform/DesignTable.h"
#include "platform/DisplayMetrics.h"
#include "platform/Twips.h"
#include "users/frmLogin.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ScreenMetrics display;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Login mock-up"));
    const QSizeF size = frmLogin::designSize();
    twips::setWindowSize(&window, size.width(), size.height(), display);
    const DesignedControls controls(
        &window, frmLogin::design(), display, HoverPair::Hover::SwapPictures);
    // The course menu as the login fills it.
    auto* courses = controls.get<QComboBox>(QStringLiteral("cmbRegCourse"));
    courses->addItems(frmLogin::courseEntries());
    courses->setCurrentIndex(-1);
    courses->setEditText(QStringLiteral("Regular Courses..."));
    window.show();
    return QApplication::exec();
}
