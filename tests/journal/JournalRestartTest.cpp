#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "app/Session.h"
#include "journal/PracticeRecorder.h"
#include "journal/Progress.h"
#include "journal/WriteFaults.h"
#include "program/LearningSchedule.h"
#include "store/UserStores.h"
#include "support/MemoryGrid.h"

namespace {

using Kind = JournalEntry::Kind;
using Outcome = JournalEntry::Outcome;

// Practice is kept for registered users only: ASHA registers first.
bool registered(UserStores& store)
{
    UserRecord asha;
    asha.userName = QStringLiteral("ASHA");
    asha.firstName = QStringLiteral("ASHA");
    asha.lastName = QStringLiteral("RAO");
    return store.accounts.addUser(asha, QStringLiteral("pw"), QStringLiteral("12/1/2026")) ==
        SaveOutcome::Saved;
}

// Each test's store is a real file in a folder of its own.
class JournalRestartTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(temp.isValid()); }

    QTemporaryDir temp;
    const QString path = temp.filePath("users.sqlite");
};

// A user practises on three days; after a restart the store gives back those days, their
// minutes and the schedule day reached.
TEST_F(JournalRestartTest, ThreeDaysOfPracticeAreThereAfterARestart)
{
    QDateTime now;
    const auto listen = [](PracticeRecorder& recorder, int seconds) {
        for (qint64 at = 0; at <= seconds * 1000; at += 500) {
            recorder.heard(at);
        }
        recorder.mediumEnded(seconds * 1000);
    };
    {
        UserStores store(path);
        ASSERT_TRUE(registered(store));
        PracticeRecorder recorder(store.journal, [&now] { return now; });
        // Friday: the program's first two techniques, then stopped.
        now = QDateTime(QDate(2026, 12, 11), QTime(7, 0));
        recorder.start("ASHA", Kind::Program, {});
        recorder.start("ASHA", Kind::Technique, "Janusanchalana Type III");
        listen(recorder, 180);
        recorder.finish(Outcome::Ended);
        recorder.start("ASHA", Kind::Technique, "Chakrasana Type III");
        listen(recorder, 60);
        recorder.finishAll(Outcome::Stopped);
        // Saturday, late: a session that runs past midnight.
        now = QDateTime(QDate(2026, 12, 12), QTime(23, 50));
        recorder.start("ASHA", Kind::Prevention, "PH-30");
        listen(recorder, 1800);
        recorder.finish(Outcome::Ended);
        // Sunday: Chakrasana to its end this time.
        now = QDateTime(QDate(2026, 12, 13), QTime(6, 30));
        recorder.start("ASHA", Kind::Program, {});
        recorder.start("ASHA", Kind::Technique, "Chakrasana Type III");
        listen(recorder, 120);
        recorder.finishAll(Outcome::Ended);
    }

    UserStores store(path);
    const QDate today(2026, 12, 13);
    const PracticeCalendar calendar(today,
        store.journal.journal("ASHA", QDateTime(PracticeCalendar::firstDay(today), QTime()),
            QDateTime(today.addDays(1), QTime())));
    EXPECT_EQ(calendar.minutes(QDate(2026, 12, 11)), 4);
    EXPECT_EQ(calendar.minutes(QDate(2026, 12, 12)), 30);
    EXPECT_EQ(calendar.minutes(QDate(2026, 12, 13)), 2);
    EXPECT_EQ(calendar.week(0).practices, 3);
    EXPECT_EQ(calendar.streak(), 3);

    Session session;
    for (int slot = 9; slot <= 21; ++slot) {
        session.ProgramRecord[slot] = 200;
    }
    MemoryGrid schedule(30, 6);
    BuildScheduleGrid(schedule, PProgram(session));
    // Friday's Janu Sanchalana and Sunday's Chakrasana: two days of learning.
    EXPECT_EQ(store.journal.endedDays("ASHA", Kind::Technique), 2);
    const ScheduleProgress progress =
        scheduleProgress(scheduleDays(schedule), store.journal.endedItems("ASHA", Kind::Technique),
            store.journal.endedDays("ASHA", Kind::Technique));
    EXPECT_EQ(progress.text(), "Day 3 of 6");
    EXPECT_EQ(progress.next, QStringList({"Tadasana", "Tiryak Tadasana"}));
}

// A program stopped late yesterday is found in the store the next morning, its techniques in the
// order played though they started within the same second as the program.
TEST_F(JournalRestartTest, WhereYesterdaysProgramStoppedIsThereAfterARestart)
{
    {
        UserStores store(path);
        ASSERT_TRUE(registered(store));
        const QDateTime now(QDate(2026, 12, 12), QTime(22, 15));
        PracticeRecorder recorder(store.journal, [&now] { return now; });
        recorder.start("ASHA", Kind::Program, {});
        recorder.start("ASHA", Kind::Technique, "Omkar Chanting");
        recorder.finish(Outcome::Ended);
        recorder.start("ASHA", Kind::Technique, "Tadasana");
        recorder.finish(Outcome::Stopped);
        recorder.start("ASHA", Kind::Technique, "Tiryak Tadasana");
        recorder.finishAll(Outcome::Stopped);
    }
    UserStores store(path);
    const QDate today(2026, 12, 13);
    EXPECT_EQ(stoppedProgram(store.journal.journal("ASHA", today.addDays(-1).startOfDay(),
                                 today.addDays(1).startOfDay()),
                  today),
        QStringList({"Omkar Chanting", "Tadasana", "Tiryak Tadasana"}));
}

// Another program holds the store through a practice: nothing the player does waits for it, and
// the practice is in the journal, whole, once the store frees.
TEST_F(JournalRestartTest, APracticeWhileAnotherProgramHoldsTheStoreWaitsForNothingAndIsKept)
{
    UserStores store(path);
    ASSERT_TRUE(registered(store));
    ASSERT_FALSE(store.accounts.locked());
    QDateTime now(QDate(2026, 12, 13), QTime(7, 0));
    PracticeRecorder recorder(store.journal, [&now] { return now; });

    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery hold(other);
        ASSERT_TRUE(hold.exec("Begin exclusive"));
        QElapsedTimer took;
        took.start();
        recorder.start("ASHA", Kind::Relief, "RH-10", 4);
        for (qint64 at = 0; at <= 20000; at += 500) {
            now = now.addMSecs(500);
            recorder.heard(at);
        }
        const qint64 practice = recorder.finishAll(Outcome::Stopped);
        recorder.rate(practice, false, 2);
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_TRUE(recorder.waiting());
        ASSERT_TRUE(hold.exec("Commit"));
    }
    QSqlDatabase::removeDatabase("other");

    recorder.catchUp();
    EXPECT_FALSE(recorder.waiting());
    const QList<JournalEntry> kept = UserStores(path).journal.latestEntries("ASHA", 5);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].item, "RH-10");
    EXPECT_EQ(kept[0].startedAt, QDateTime(QDate(2026, 12, 13), QTime(7, 0)));
    EXPECT_EQ(kept[0].seconds, 20);
    EXPECT_EQ(kept[0].outcome, Outcome::Stopped);
    EXPECT_EQ(kept[0].feelBefore, 4);
    EXPECT_EQ(kept[0].feelAfter, 2);
}

// A practice on a disk with no room left is not dropped: it waits, as for a held store, the user
// is told once, and it is written whole once there is room again.
TEST_F(JournalRestartTest, APracticeOnAFullDiskWaitsIsToldOnceAndIsKeptWhenThereIsRoom)
{
    const SmallFileSystem disk(temp.filePath("disk"), 512);
    if (!disk.mounted()) {
        GTEST_SKIP() << "a small file system cannot be mounted here (it needs root)";
    }
    UserStores store(temp.filePath("disk/users.sqlite"));
    ASSERT_TRUE(registered(store));
    QDateTime now(QDate(2026, 12, 13), QTime(7, 0));
    PracticeRecorder recorder(store.journal, [&now] { return now; });
    ASSERT_TRUE(disk.fill());

    recorder.start("ASHA", Kind::Relief, "RH-10", 4);
    for (qint64 at = 0; at <= 20000; at += 500) {
        now = now.addMSecs(500);
        recorder.heard(at);
    }
    recorder.rate(recorder.finishAll(Outcome::Stopped), false, 2);
    EXPECT_TRUE(recorder.waiting());
    EXPECT_TRUE(recorder.fullToTell());
    recorder.catchUp();
    EXPECT_FALSE(recorder.fullToTell());

    ASSERT_TRUE(disk.empty());
    recorder.catchUp();
    EXPECT_FALSE(recorder.waiting());
    const QList<JournalEntry> kept = store.journal.latestEntries("ASHA", 5);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].item, "RH-10");
    EXPECT_EQ(kept[0].seconds, 20);
    EXPECT_EQ(kept[0].feelBefore, 4);
    EXPECT_EQ(kept[0].feelAfter, 2);
}

} // namespace
