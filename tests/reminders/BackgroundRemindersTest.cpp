#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include "reminders/RemindersFixture.h"

// A notification service of the freedesktop kind that keeps what it is asked to show.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString& body,
        const QStringList& actions, const QVariantMap&, int)
    {
        shown.append({summary, body, actions});
        return static_cast<uint>(shown.size());
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    void CloseNotification(uint) { }

signals:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);
};

namespace {

// A private session bus for the test, ended with it.
class PrivateBus {
public:
    PrivateBus()
    {
        daemon_.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"),
                QStringLiteral("--print-address")});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
            address = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("private"));
        daemon_.kill();
        daemon_.waitForFinished(3000);
    }
    QDBusConnection connect() { return QDBusConnection::connectToBus(address, "private"); }

    QString address;

private:
    QProcess daemon_;
};

class BackgroundRemindersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(QDir().mkpath(temp.filePath("run")));
        QFile::setPermissions(
            temp.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        for (QProcess* process : {&first, &second}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }

    // The program's background reminders for a desktop user whose folders are in the test's.
    void startBackground(QProcess& process)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus.address);
        env.insert("HOME", temp.path());
        env.insert("XDG_DATA_HOME", temp.filePath("data"));
        env.insert("XDG_CONFIG_HOME", temp.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", temp.filePath("run"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PRAVANTA_BINARY_DIR "/pravanta"),
            {"--reminders", "--program", writeStandIn(temp)});
    }

    QTemporaryDir temp;
    QString store = temp.filePath("data/Pravanta/users.sqlite");
    PrivateBus bus;
    QProcess first;
    QProcess second;
};

TEST_F(BackgroundRemindersTest, AReminderDueInAFewSecondsArrivesAndItsActionStartsTheProgram)
{
    QDBusConnection connection = bus.connect();
    ASSERT_TRUE(connection.isConnected());
    FakeNotificationService service;
    ASSERT_TRUE(connection.registerObject("/org/freedesktop/Notifications", &service,
        QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(connection.registerService("org.freedesktop.Notifications"));
    ASSERT_TRUE(makeStoreWithReminder(store, 4));

    startBackground(first);
    ASSERT_TRUE(first.waitForStarted(5000));

    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.shown.isEmpty(); }, 10000));
    ASSERT_EQ(service.shown.size(), 1);
    EXPECT_EQ(service.shown[0].summary, "Time to practise, ASHA");
    EXPECT_EQ(service.shown[0].body,
        "Day 1: Janu Sanchalana Type I, Janu Sanchalana Type II and Janu Sanchalana Type III");
    EXPECT_TRUE(service.shown[0].actions.contains("default"));
    // A second one finds the first running and ends.
    startBackground(second);
    EXPECT_TRUE(second.waitForFinished(8000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // The user clicks the notification: the program starts with its login showing ASHA.
    emit service.ActionInvoked(1, "default");
    EXPECT_TRUE(QTest::qWaitFor([&] { return standInStarts(temp) == "--user ASHA\n"; }, 5000))
        << standInStarts(temp).toStdString();

    // ASHA turns her reminders off in the program: the background reminders end.
    ASSERT_TRUE(SqliteUserStore(store).setReminder("ASHA", ReminderSetting{false, 1, QTime(7, 0)}));
    EXPECT_TRUE(first.waitForFinished(8000));
    EXPECT_EQ(first.exitCode(), 0);
}

TEST_F(BackgroundRemindersTest, WithoutANotificationServiceItStaysSilentAndRuns)
{
    ASSERT_TRUE(makeStoreWithReminder(store, 1));
    startBackground(first);
    ASSERT_TRUE(first.waitForStarted(5000));
    EXPECT_FALSE(first.waitForFinished(3500));
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(standInStarts(temp).isEmpty());
}

} // namespace

#include "BackgroundRemindersTest.moc"
