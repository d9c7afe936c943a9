#include "reminders/BackgroundReminders.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "core/CommandLine.h"
#include "desktop/InstanceLock.h"
#include "desktop/Notifications.h"
#include "reminders/ReminderService.h"
#include "store/UserDatabase.h"

namespace {
// Long enough for one that is ending to let go of the lock.
constexpr int kLockWaitMs = 3000;
} // namespace

int runReminders(int argc, char* argv[], const CommandLine& command)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pravanta"));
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
    QTimer::singleShot(0, &service, &ReminderService::start);
    return QCoreApplication::exec();
}
