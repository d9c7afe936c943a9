#include "reminders/BackgroundReminders.h"

#include <cstring>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/InstanceLock.h"
#include "platform/Notifications.h"
#include "platform/SqliteUserStore.h"
#include "reminders/ReminderService.h"

namespace {
// Long enough for one that is ending to let go of the lock.
constexpr int kLockWaitMs = 3000;
} // namespace

bool wantsReminders(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reminders") == 0) {
            return true;
        }
    }
    return false;
}

int runReminders(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Pravanta"));
    const QStringList arguments = QCoreApplication::arguments();
    QString program = QCoreApplication::applicationFilePath();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--program"));
        at >= 0 && at + 1 < arguments.size()) {
        program = arguments[at + 1];
    }

    InstanceLock lock(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
        QStringLiteral("/pravanta-reminders.lock"));
    // Where no lock can be made at all, reminders still run.
    if (lock.take(kLockWaitMs) == InstanceLock::Outcome::HeldElsewhere) {
        return 0;
    }

    const QString storePath = SqliteUserStore::defaultPath();
    DBusNotifications notifications;
    ReminderService service({storePath,
        [storePath] {
            return std::make_unique<SqliteUserStore>(storePath, SqliteUserStore::Access::Reader);
        },
        notifications,
        [program](const QString& userName) {
            QProcess::startDetached(program, {QStringLiteral("--user"), userName});
        }});
    QObject::connect(&service, &ReminderService::nobodyToRemind, &app, &QCoreApplication::quit);
    QTimer::singleShot(0, &service, &ReminderService::start);
    return QCoreApplication::exec();
}
