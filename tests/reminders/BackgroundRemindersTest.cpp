#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/PlayingName.h"
#include "reminders/PrivateNotifications.h"
#include "reminders/RemindersFixture.h"

namespace {

class BackgroundRemindersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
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
        QProcessEnvironment env = desktopUserIn(temp, bus.address);
        // The person is not read from the display the tests happen to run on: nobody uses it.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(PRAVANTA_BINARY_DIR "/pravanta"),
            {"--reminders", "--program", writeStandIn(temp)});
    }

    // The desktop's notification service, on the session bus.
    void serveNotifications()
    {
        QDBusConnection connection = bus.connect();
        ASSERT_TRUE(connection.isConnected());
        ASSERT_TRUE(service.serveOn(connection));
    }

    QTemporaryDir temp;
    QString store = temp.filePath("data/Pravanta/users.sqlite");
    PrivateBus bus;
    FakeNotificationService service;
    QProcess first;
    QProcess second;
};

TEST_F(BackgroundRemindersTest, AReminderDueInAFewSecondsArrivesAndItsActionStartsTheProgram)
{
    ASSERT_NO_FATAL_FAILURE(serveNotifications());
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
    service.invokeAction(1, "default");
    EXPECT_TRUE(QTest::qWaitFor([&] { return standInStarts(temp) == "--user=ASHA\n"; }, 5000))
        << standInStarts(temp).toStdString();

    // ASHA turns her reminders off in the program: the background reminders end.
    ASSERT_TRUE(UserStores(store).reminderSettings.setReminder(
        "ASHA", ReminderSetting{false, 1, QTime(7, 0)}));
    EXPECT_TRUE(first.waitForFinished(8000));
    EXPECT_EQ(first.exitCode(), 0);
}

// The notification service reads the body as markup. A practice brought in from a user file
// names what the file says; a link or a picture in it reaches the service as text.
TEST_F(BackgroundRemindersTest, APracticesNameReachesTheNotificationAsText)
{
    ASSERT_NO_FATAL_FAILURE(serveNotifications());
    ASSERT_TRUE(makeStoreWithReminder(store, 4));
    // The latest practice, over a week ago: the reminder suggests it again.
    JournalEntry played;
    played.kind = JournalEntry::Kind::Relief;
    played.item = QStringLiteral("<a href=\"https://example.org/\">RH-10</a><img src=\"x.png\"> & more");
    played.startedAt = QDateTime::currentDateTime().addDays(-8);
    {
        UserStores written(store);
        const qint64 entry = written.journal.beginEntry(QStringLiteral("ASHA"), played);
        ASSERT_GT(entry, 0);
        ASSERT_TRUE(written.journal.completeEntry(entry, 600, JournalEntry::Outcome::Ended));
    }

    startBackground(first);
    ASSERT_TRUE(first.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.shown.isEmpty(); }, 10000));
    EXPECT_EQ(service.shown[0].body,
        "Relief session &lt;a href=&quot;https://example.org/&quot;&gt;RH-10&lt;/a&gt;"
        "&lt;img src=&quot;x.png&quot;&gt; &amp; more");
}

// Work breaks around now, with the office prevention session due a minute ago: offered at the
// first look that nothing holds back.
WorkBreakSetting preventionDue()
{
    WorkBreakSetting breaks;
    breaks.on = true;
    breaks.days = WorkBreakSetting::kEveryDay;
    const QTime now = QTime::currentTime();
    breaks.from = now.addSecs(-3600);
    breaks.until = now.addSecs(2 * 3600);
    breaks.preventionMinutes = 15;
    breaks.preventionAt = now.addSecs(-60);
    return breaks;
}

TEST_F(BackgroundRemindersTest, WorkBreaksSetWhileItRunsAreOfferedAtOnceButNotWhilePravantaPlays)
{
    ASSERT_NO_FATAL_FAILURE(serveNotifications());
    // A reminder an hour ahead keeps it running; RAVI is registered too.
    ASSERT_TRUE(makeStoreWithReminder(store, 3600));
    UserRecord ravi;
    ravi.userName = QStringLiteral("RAVI");
    ASSERT_EQ(UserStores(store).accounts.addUser(ravi, "pw", "12/1/2026"), SaveOutcome::Saved);
    startBackground(first);
    ASSERT_TRUE(first.waitForStarted(5000));
    EXPECT_FALSE(QTest::qWaitFor([&] { return !service.shown.isEmpty(); }, 1500));

    // ASHA turns work breaks on in the program: it follows within moments, without a restart.
    ASSERT_TRUE(UserStores(store).workBreaks.setWorkBreaks("ASHA", preventionDue()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.shown.isEmpty(); }, 5000));
    EXPECT_EQ(service.shown[0].summary, "Time for a 15-minute break, ASHA");
    EXPECT_TRUE(service.shown[0].body.startsWith("Office - Prevention 15 Minutes (Audio Only)\n"));

    // Start: the program is asked to play that session for ASHA, by its heading.
    service.invokeAction(1, "start");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !standInStarts(temp).isEmpty(); }, 5000));
    EXPECT_EQ(standInStarts(temp),
        "--user=ASHA --play=Office - Prevention 15 Minutes (Audio Only)\n");

    // While a copy of Pravanta plays, RAVI's break waits; it comes as soon as the playing ends.
    QDBusConnection player = QDBusConnection::connectToBus(bus.address, "player");
    {
        PlayingName playing(player);
        playing.hold();
        QTest::qWait(500);
        ASSERT_TRUE(UserStores(store).workBreaks.setWorkBreaks("RAVI", preventionDue()));
        EXPECT_FALSE(QTest::qWaitFor([&] { return service.shown.size() > 1; }, 3000));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.shown.size() > 1; }, 5000));
    EXPECT_EQ(service.shown[1].summary, "Time for a 15-minute break, RAVI");
    QDBusConnection::disconnectFromBus("player");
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
