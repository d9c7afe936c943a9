#include <QApplication>
#include <QScopeGuard>
#include <QTimer>

#include "ProgramScreens.h"
#include "app/CoursePath.h"
#include "app/Forms.h"
#include "app/Services.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "controls/Dialogs.h"
#include "controls/DisplayMetrics.h"
#include "controls/InterfaceFont.h"
#include "core/CommandLine.h"
#include "core/Translation.h"
#include "desktop/Clock.h"
#include "desktop/EndOnTermination.h"
#include "desktop/ReminderDesktop.h"
#include "desktop/SingleInstance.h"
#include "engines/ApplicationStart.h"
#include "engines/BrowserLoader.h"
#include "engines/HelpLoader.h"
#include "engines/MediaLoader.h"
#include "engines/PrintLoader.h"
#include "store/UserStores.h"
#include "users/frmLogin.h"

// The program with its windows; the executable (main.cpp) loads this library and calls it with
// the command line it has read. Qt's own options are still in `argv` for the application.
extern "C" Q_DECL_EXPORT int pravantaWindowMain(int argc, char* argv[], const CommandLine& command)
{
    prepareApplication();
    FontConfigurationWarmUp fonts;
    QApplication app(argc, argv);
    // A copy that ends at once (one that hands its user over) must not take the application, and
    // with it the font configuration, from under the warm-up.
    const auto warmedUp = qScopeGuard([&fonts] { fonts.finish(); });
    QApplication::setApplicationName(QStringLiteral("Pravanta"));
    // Lets a Wayland desktop match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pravanta.Pravanta"));
    QApplication::setApplicationVersion(QStringLiteral(PRAVANTA_VERSION));
    // Screens come and go during a run; the run ends when the user ends it or nothing shows.
    QApplication::setQuitOnLastWindowClosed(false);
    // One copy a desktop session: a later one hands its user to this one and ends.
    SingleInstance instance;
    if (!instance.claim(command.user)) {
        return 0;
    }
    useInterfaceFont();

    Session session;
    ScreenMetrics display;
    SystemClock clock;
    MessageBoxDialogs dialogs;
    // Every text in the desktop's language where the program has a translation for it.
    const Translation translation(QCoreApplication::applicationDirPath());
    // The browser and the media players come from plugins beside the program, loaded when a
    // screen first needs one. They find course files in the program folder, as AppPath will.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const CourseFiles courseFiles(appPathFrom(programFolder));
    BrowserLoader browsers(programFolder, courseFiles);
    MediaLoader media(programFolder, courseFiles);
    PrintLoader printing(programFolder);
    HelpLoader help(programFolder, courseFiles);
    // The registered users live in the user's own data folder; the store opens on first use.
    UserStores users(UserDatabase::defaultPath());
    XdgReminderDesktop reminders(QCoreApplication::applicationFilePath());
    Forms forms([] { QCoreApplication::exit(0); });
    forms.setDisplay(&display);
    Services services{session, forms, dialogs, display, clock, browsers, media, printing,
        users.accounts, users.journal, users.reminderSettings, users.userFiles, help, &reminders};

    forms.setHelp(
        [&services](const QString& topic, QWidget* window) { services.showHelp(topic, window); });
    addProgramScreens(forms, services);
    // However the run ends (Exit, a confirmed end, the desktop's logout), the screens keep what
    // they must before the store closes.
    const EndOnTermination termination([&forms] { forms.endProgram(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&forms] { forms.endProgram(); });
    // `--user=NAME` (a reminder's action) chooses that user on the login screen; so does a later
    // copy's, while nobody is logged in, and the program comes forward.
    if (!command.user.isEmpty()) {
        forms.get<frmLogin>().chooseUser(command.user);
    }
    QObject::connect(&instance, &SingleInstance::asked, [&forms](const QString& user) {
        frmLogin& login = forms.get<frmLogin>();
        if (!user.isEmpty() && login.isVisible()) {
            login.chooseUser(user);
        }
        forms.bringForward();
    });

    QTimer::singleShot(0, [&services] { Main(services); });
    return QApplication::exec();
}
