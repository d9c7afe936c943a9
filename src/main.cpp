#include <memory>

#include <QApplication>
#include <QTimer>

#include "app/CoursePath.h"
#include "app/Forms.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/frmSplash.h"
#include "home/frmWelcome.h"
#include "platform/BrowserLoader.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/DisplayMetrics.h"
#include "platform/MediaLoader.h"
#include "users/frmLogin.h"

namespace {
template <typename T> void addScreen(Forms& forms, Services& services)
{
    forms.add(QString::fromLatin1(T::Name),
        [&services](Forms& f) { return std::make_unique<T>(f, services); });
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pravanta"));
    QApplication::setApplicationVersion(QStringLiteral(PRAVANTA_VERSION));
    // Screens come and go during a run; the run ends when the user ends it or nothing shows.
    QApplication::setQuitOnLastWindowClosed(false);

    Session session;
    ScreenMetrics display;
    SystemClock clock;
    MessageBoxDialogs dialogs;
    // The browser and the media players come from plugins beside the program, loaded when a
    // screen first needs one. They find course files in the program folder, as AppPath will.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const CourseFiles courseFiles(appPathFrom(programFolder));
    BrowserLoader browsers(programFolder, courseFiles);
    MediaLoader media(programFolder, courseFiles);
    Forms forms([] { QCoreApplication::exit(0); });
    Services services{session, forms, dialogs, display, clock, browsers, media};

    addScreen<frmSplash>(forms, services);
    addScreen<frmLogin>(forms, services);
    addScreen<frmWelcome>(forms, services);

    QTimer::singleShot(0, [&services] { Main(services); });
    return QApplication::exec();
}
