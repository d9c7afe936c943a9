#include "reminders/BackgroundReminders.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "core/CommandLine.h"
#include "core/Translation.h"
#include "desktop/Clock.h"
#include "desktop/DesktopIdle.h"
#include "desktop/InstanceLock.h"
#include "desktop/Notifications.h"
#include "desktop/X11Session.h"
#include "reminders/ReminderService.h"
#include "reminders/WorkBreakService.h"
#include "store/UserDatabase.h"

namespace {
// Long enough for one that is ending to let go of the lock.
constexpr int kLockWaitMs = 3000;
constexpr int kLookForReturnMs = 60 * 1000;
} // namespace

int runReminders(int argc, char* argv[], const CommandLine& command)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pravanta"));
    // Its notifications speak the desktop's language, as the windows do.
    const Translation translation(QCoreApplication::applicationDirPath());
    QString program = command.program;
    if (program.isEmpty()) {
        program = QCoreApplication::applicationFilePath();
    }

    InstanceLock lock(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
        QStringLiteral("/pravanta-reminders.lock"));
    // Where no lock can be made at all, reminders still run.
    if (lock.take(kLockWaitMs) == InstanceLock::Outcome::HeldElsewhere) {
        return 0;
    }

    const QString storePath = UserDatabase::defaultPath();
    DBusNotifications notifications;
    ReminderService service(
        {storePath, [storePath] { return std::make_unique<ReminderService::Reading>(storePath); },
            notifications,
            [program](const QString& userName) {
                QProcess::startDetached(program, userArguments(userName));
            }});
    QObject::connect(&service, &ReminderService::nobodyToRemind, &app, &QCoreApplication::quit);

    // The work breaks: the desktop's idle sources in order (GNOME, the freedesktop screen saver,
    // the X server), logind for a locked or inactive session; what holds a break back.
    SystemClock clock;
    MutterIdleSource mutter;
    ScreenSaverIdleSource screenSaver;
    X11Session x11;
    LogindIdleSource logind;
    DesktopIdle idle({&mutter, &screenSaver, &x11, &logind});
    NotificationInhibition inhibition;
    WorkBreakService breaks({clock, idle, notifications,
        [&inhibition, &x11] {
            Quiet quiet;
            quiet.inhibited = inhibition.inhibited();
            quiet.fullScreen = x11.fullScreenFocused().value_or(false);
            return quiet;
        },
        [program](const QString& userName, const BreakOffer&) {
            QProcess::startDetached(program, userArguments(userName));
        }});
    QObject::connect(&service, &ReminderService::workBreaksRead, &breaks,
        [&breaks](const QList<UserWorkBreaks>& users) {
            breaks.setUsers(users);
            breaks.look();
        });
    // GNOME tells of the person's return; without it, the return is looked for once a minute
    // (the X screen saver extension tells of no input).
    QTimer lookForReturn;
    lookForReturn.setSingleShot(true);
    lookForReturn.setInterval(kLookForReturnMs);
    QObject::connect(&lookForReturn, &QTimer::timeout, &breaks, &WorkBreakService::look);
    QObject::connect(&breaks, &WorkBreakService::awaitingReturn, &mutter,
        [&mutter, &lookForReturn] {
            if (!mutter.watchReturn()) {
                lookForReturn.start();
            }
        });
    QObject::connect(&mutter, &MutterIdleSource::returned, &breaks, &WorkBreakService::look);
    QObject::connect(
        &screenSaver, &ScreenSaverIdleSource::returned, &breaks, &WorkBreakService::look);
    QObject::connect(&logind, &LogindIdleSource::changed, &breaks, &WorkBreakService::look);
    QObject::connect(
        &inhibition, &NotificationInhibition::changed, &breaks, &WorkBreakService::look);
    QTimer::singleShot(0, &service, &ReminderService::start);
    return QCoreApplication::exec();
}
