/*
 * Runs ReminderService against a real SQLite store in a temporary folder, recording the
 * notifications shown and the program starts asked for. It checks that a store locked by another
 * connection only delays a reminder, and that a store that does not yet exist is waited for. It
 * also checks that the service signals nobodyToRemind once no user has a reminder or work breaks
 * on. parts() gives the service a reader factory that counts each reading of the store.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include "reminders/ReminderService.h"
#include "reminders/RemindersFixture.h"
#include "support/RecordedNotifications.h"

namespace {

class ReminderServiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    // The lambda after the notifications records each user whose notification is acted on, which
    // is what `started` is checked against.
    ReminderService::Parts parts()
    {
        return {path,
            [this] {
                ++readings;
                return std::make_unique<ReminderService::Reading>(path);
            },
            notifications, [this](const QString& user) { started << user; }, 100};
    }

    QTemporaryDir temp;
    // The data folder is not made here, so the path does not exist until a fixture writes the
    // store.
    QString path = temp.filePath("data/users.sqlite");
    RecordedNotifications notifications;
    QStringList started;
    int readings = 0;
};

TEST_F(ReminderServiceTest, ALockedStoreDelaysTheReminderAndNeverLosesIt)
{
    // The reminder falls two seconds after the store is written, well inside the 3.5 second lock
    // below.
    ASSERT_TRUE(makeStoreWithReminder(path, 2));
    ReminderService service(parts());
    service.start();
    // start() has already read the store once by the time it returns.
    ASSERT_EQ(readings, 1);

    // Another program holds the store locked from before the reminder's moment until well after.
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "locker");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec("Begin exclusive"));
        QTest::qWait(3500);
        EXPECT_TRUE(notifications.shown.isEmpty());
        // More than two readings shows the service kept trying while the lock was held.
        EXPECT_GT(readings, 2); // woke at the moment and tried again
        ASSERT_TRUE(lock.exec("Rollback"));
        db.close();
    }
    QSqlDatabase::removeDatabase("locker");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications.shown.isEmpty(); }, 5000));
    // Exactly one notification: the delayed moment is shown once, not once per retry.
    ASSERT_EQ(notifications.shown.size(), 1);
    EXPECT_EQ(notifications.shown[0].summary, "Time to practise, ASHA");
    EXPECT_EQ(notifications.shown[0].body,
        "Day 1: Janu Sanchalana Type I, Janu Sanchalana Type II and Janu Sanchalana Type III");
    notifications.shown[0].act();
    EXPECT_EQ(started, QStringList{"ASHA"});
}

TEST_F(ReminderServiceTest, AMissingStoreIsWaitedForAndTheLastUserTurningOffEndsIt)
{
    ReminderService service(parts());
    QSignalSpy done(&service, &ReminderService::nobodyToRemind);
    service.start();
    QTest::qWait(300);
    EXPECT_TRUE(done.isEmpty());
    // Waiting for the store must not create the file.
    EXPECT_FALSE(QFile::exists(path));

    // The program makes the store with a reminder: it counts at once.
    ASSERT_TRUE(makeStoreWithReminder(path, 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifications.shown.isEmpty(); }, 10000));
    EXPECT_TRUE(done.isEmpty());

    UserStores(path).reminderSettings.setReminder("ASHA", ReminderSetting{false, 1, QTime(7, 0)});
    // Turning off the only reminder makes the service signal that nobody is left, with no further
    // notification.
    EXPECT_TRUE(done.wait(5000));
    EXPECT_EQ(notifications.shown.size(), 1);
}

TEST_F(ReminderServiceTest, WorkBreaksAloneKeepItRunningAndAreHandedOnAtEachReading)
{
    ASSERT_TRUE(makeStoreWithReminder(path, 2));
    WorkBreakSetting breaks;
    breaks.on = true;
    UserStores(path).reminderSettings.setReminder("ASHA", ReminderSetting{false, 1, QTime(7, 0)});
    ASSERT_TRUE(UserStores(path).workBreaks.setWorkBreaks("ASHA", breaks));
    ReminderService service(parts());
    QSignalSpy done(&service, &ReminderService::nobodyToRemind);
    QSignalSpy read(&service, &ReminderService::workBreaksRead);
    service.start();
    // workBreaksRead is emitted during start(), so the spy already holds it.
    ASSERT_EQ(read.count(), 1);
    EXPECT_EQ(read[0][0].value<QList<UserWorkBreaks>>(), (QList<UserWorkBreaks>{{"ASHA", breaks}}));
    EXPECT_TRUE(done.isEmpty());

    // Turned off in the program: handed on within moments, and then nobody is left.
    breaks.on = false;
    ASSERT_TRUE(UserStores(path).workBreaks.setWorkBreaks("ASHA", breaks));
    EXPECT_TRUE(done.wait(5000));
    // The last reading hands on an empty list once no user's breaks are on.
    EXPECT_EQ(read.last()[0].value<QList<UserWorkBreaks>>(), QList<UserWorkBreaks>{});
}

} // namespace
