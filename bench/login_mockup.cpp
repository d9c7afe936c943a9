// The fair yardstick for the login's start-up: what the program must do to get there and nothing
// more. It shows the splash from its design table, painted at once, then the login screen's own
// controls from theirs, with the same pictures and font, on windows of their sizes: no session,
// user store or other screens.
#include <QApplication>
#include <QComboBox>
#include <QWidget>

#include "app/frmSplash.h"
#include "controls/AfterPaint.h"
#include "controls/DesignTable.h"
#include "controls/DisplayMetrics.h"
#include "controls/Twips.h"
#include "users/frmLogin.h"

namespace {
void setDesignSize(QWidget* window, QSizeF size, const DisplayMetrics& display)
{
    twips::setWindowSize(window, size.width(), size.height(), display);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const ScreenMetrics display;

    auto* splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setWindowTitle(QStringLiteral("Splash mock-up"));
    setDesignSize(splash, frmSplash::designSize(), display);
    const DesignedControls artwork(splash, frmSplash::design(), display);
    showPainted(splash);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Login mock-up"));
    setDesignSize(&window, frmLogin::designSize(), display);
    const DesignedControls controls(
        &window, frmLogin::design(), display, HoverPair::Hover::SwapPictures);
    // The course menu as the login fills it.
    auto* courses = controls.get<QComboBox>(QStringLiteral("cmbRegCourse"));
    courses->addItems(frmLogin::courseEntries());
    courses->setCurrentIndex(-1);
    courses->setEditText(QStringLiteral("Regular Courses..."));
    splash->close();
    window.show();
    return QApplication::exec();
}
