/*
 * Tests the recorder that turns playback reports into journal entries in a fake store, and the
 * function that finds a program stopped part-way. `start` writes an entry at once as Stopped,
 * `heard` adds up the time between position reports, and `finish` or `finishAll` rewrite the entry
 * with its outcome and seconds. A program opened before its techniques stays open around them and
 * counts everything they heard. Writes the store holds back wait in a queue and are tried again on
 * later reports once the injected clock has moved on.
 */
#include <gtest/gtest.h>

#include "journal/PracticeRecorder.h"
#include "support/FakeUserStores.h"

namespace {

using Kind = JournalEntry::Kind;
using Outcome = JournalEntry::Outcome;

class PracticeRecorderTest : public ::testing::Test {
protected:
    FakeUserStores store;
    // A quarter second past the second, to show that the start is kept to the second.
    QDateTime now{QDate(2026, 12, 13), QTime(23, 59, 58, 250)};
    // The clock reads the fixture's `now`, so a test moves time by assigning to it.
    PracticeRecorder recorder{store.journal, [this] { return now; }};

    // The pair's first member is the user name that the entry was written under.
    const JournalEntry& entry(int n) const { return store.journalEntries.at(n).second; }

    // Plays from `from` to `to` milliseconds in reports a quarter second apart.
    void play(qint64 from, qint64 to)
    {
        // With `from` 0 and `to` 12000 this gives 49 reports, and the 250 ms steps add up to 12
        // seconds.
        for (qint64 at = from; at <= to; at += 250) {
            recorder.heard(at);
        }
    }
};

TEST_F(PracticeRecorderTest, APracticeIsWrittenStoppedAsItStartsAndCompletedAsItEnds)
{
    recorder.start("ASHA", Kind::Relief, "RH-10");
    ASSERT_EQ(store.journalEntries.size(), 1);
    EXPECT_EQ(store.journalEntries[0].first, "ASHA");
    EXPECT_EQ(entry(0).kind, Kind::Relief);
    EXPECT_EQ(entry(0).item, "RH-10");
    EXPECT_EQ(entry(0).startedAt, QDateTime(QDate(2026, 12, 13), QTime(23, 59, 58)));
    // An entry is in the store as Stopped from its start, before any outcome is given.
    EXPECT_EQ(entry(0).outcome, Outcome::Stopped);
    EXPECT_TRUE(recorder.recording());

    play(0, 12000);
    recorder.finish(Outcome::Ended);
    EXPECT_EQ(entry(0).outcome, Outcome::Ended);
    EXPECT_EQ(entry(0).seconds, 12);
    EXPECT_FALSE(recorder.recording());
}

TEST_F(PracticeRecorderTest, OnlyListeningCounts)
{
    struct Case {
        const char* what;
        QList<qint64> positions;
        int seconds;
    };
    // Only small forward steps count. Repeated positions add nothing, and 2000 to 62000 and 2000
    // to 500 add nothing either. The steps around them still count, so both seek cases come to 2 +
    // 1 = 3. Two-second steps do count, which gives 6.
    const Case cases[] = {
        {"played through", {0, 500, 1000, 1500, 2000, 2500, 3000}, 3},
        {"paused for a while", {0, 1000, 2000, 2000, 2000, 2000, 3000, 4000}, 4},
        {"a seek forward", {0, 1000, 2000, 62000, 63000}, 3},
        {"a seek back", {0, 1000, 2000, 500, 1500}, 3},
        {"a medium that never plays", {0, 0, 0}, 0},
        {"slow reports", {0, 2000, 4000, 6000}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture's recorder is reused for every case, so each case clears the store and
        // starts again.
        store.journalEntries.clear();
        recorder.start("ASHA", Kind::Prevention, "PH-15");
        for (qint64 position : c.positions) {
            recorder.heard(position);
        }
        recorder.finish(Outcome::Stopped);
        ASSERT_EQ(store.journalEntries.size(), 1);
        EXPECT_EQ(entry(0).seconds, c.seconds);
    }
}

TEST_F(PracticeRecorderTest, AProgramHoldsItsTechniquesAndCountsAllTheyHeard)
{
    recorder.start("ASHA", Kind::Program, "");
    recorder.start("ASHA", Kind::Technique, "Omkar Chanting");
    play(0, 119750);
    // Reports stop at 119750, and the end of the medium adds the last 250 ms to make 120.
    recorder.mediumEnded(120000);
    recorder.finish(Outcome::Ended);
    recorder.start("ASHA", Kind::Technique, "Tadasana");
    // The next medium starts at 0; its first report does not count against the last one's end.
    play(0, 30000);
    // Closes both the open technique and the program around it with the one outcome.
    recorder.finishAll(Outcome::Stopped);

    ASSERT_EQ(store.journalEntries.size(), 3);
    EXPECT_EQ(entry(0).kind, Kind::Program);
    EXPECT_EQ(entry(0).outcome, Outcome::Stopped);
    // The two techniques heard 120 + 30 seconds, and the program adds them up.
    EXPECT_EQ(entry(0).seconds, 150);
    EXPECT_EQ(entry(1).item, "Omkar Chanting");
    EXPECT_EQ(entry(1).outcome, Outcome::Ended);
    EXPECT_EQ(entry(1).seconds, 120);
    EXPECT_EQ(entry(2).item, "Tadasana");
    EXPECT_EQ(entry(2).outcome, Outcome::Stopped);
    EXPECT_EQ(entry(2).seconds, 30);
    EXPECT_FALSE(recorder.recording());
}

TEST_F(PracticeRecorderTest, NobodyLoggedInRecordsNothing)
{
    // An empty user name gives no entry and leaves nothing recording.
    recorder.start("", Kind::Relief, "RH-10");
    play(0, 5000);
    recorder.finishAll(Outcome::Ended);
    EXPECT_TRUE(store.journalEntries.isEmpty());
    EXPECT_FALSE(recorder.recording());
}

TEST_F(PracticeRecorderTest, AStoreThatTakesNothingLeavesThePracticeUnwrittenAndTheRunGoingOn)
{
    store.failWrites = true;
    recorder.start("ASHA", Kind::Program, "");
    recorder.start("ASHA", Kind::Technique, "Tadasana");
    play(0, 5000);
    recorder.finish(Outcome::Ended);
    // The technique's write failed and was dropped. The program entry is still unfinished, so the
    // recorder reports that it is recording.
    EXPECT_TRUE(recorder.recording()); // the program is still open
    recorder.finishAll(Outcome::Ended);
    EXPECT_TRUE(store.journalEntries.isEmpty());
}

// Another program holds the store: the writes wait, in order, and are made when it frees.
TEST_F(PracticeRecorderTest, WritesTheStoreCannotTakeNowAreMadeInOrderWhenItFrees)
{
    store.holdWrites = true;
    // The last argument comes back as the entry's `feelBefore` of 4.
    recorder.start("ASHA", Kind::Program, "", 4);
    recorder.start("ASHA", Kind::Technique, "Tadasana");
    play(0, 3000);
    recorder.finish(Outcome::Ended);
    // The value `finishAll` returns names the program to `rate`, which here fills in its
    // `feelAfter` of 2.
    const qint64 program = recorder.finishAll(Outcome::Stopped);
    recorder.rate(program, false, 2);
    EXPECT_TRUE(store.journalEntries.isEmpty());
    EXPECT_TRUE(recorder.waiting());

    // Still held a second later: tried, and still waiting.
    now = now.addSecs(1);
    // A single report at the position already heard adds no time, but it does retry the queued
    // writes.
    play(3000, 3000);
    EXPECT_TRUE(store.journalEntries.isEmpty());

    store.holdWrites = false;
    now = now.addSecs(1);
    play(3000, 3000);
    EXPECT_FALSE(recorder.waiting());
    // The start, finish and rating come out as two entries, program first, each in its last state.
    ASSERT_EQ(store.journalEntries.size(), 2);
    EXPECT_EQ(entry(0).kind, Kind::Program);
    EXPECT_EQ(entry(0).startedAt, QDateTime(QDate(2026, 12, 13), QTime(23, 59, 58)));
    EXPECT_EQ(entry(0).outcome, Outcome::Stopped);
    // Tadasana's three seconds are all the program heard, and the retry reports add nothing to
    // either.
    EXPECT_EQ(entry(0).seconds, 3);
    EXPECT_EQ(entry(0).feelBefore, 4);
    EXPECT_EQ(entry(0).feelAfter, 2);
    EXPECT_EQ(entry(1).item, "Tadasana");
    EXPECT_EQ(entry(1).outcome, Outcome::Ended);
    EXPECT_EQ(entry(1).seconds, 3);
}

// Which stretch of journal says the last whole program was stopped part-way, and where.
TEST(StoppedProgramTest, OnlyTheLastProgramStoppedTodayOrYesterdayCounts)
{
    const QDate today(2026, 12, 13);
    const auto at = [today](int daysBefore, int hour) {
        return QDateTime(today.addDays(-daysBefore), QTime(hour, 0));
    };
    const auto program = [](QDateTime when, Outcome outcome) {
        JournalEntry entry;
        entry.kind = Kind::Program;
        entry.startedAt = when;
        entry.outcome = outcome;
        return entry;
    };
    const auto part = [](Kind kind, const QString& item, QDateTime when, Outcome outcome) {
        JournalEntry entry;
        entry.kind = kind;
        entry.item = item;
        entry.startedAt = when;
        entry.outcome = outcome;
        return entry;
    };
    // A program stopped at 7 in its second technique, then a Relief session at 9. The later
    // session does not hide the stopped program.
    const auto stoppedAt = [&](int daysBefore) {
        return QList<JournalEntry>{program(at(daysBefore, 7), Outcome::Stopped),
            part(Kind::Technique, "Omkar Chanting", at(daysBefore, 7), Outcome::Ended),
            part(Kind::Technique, "Tadasana", at(daysBefore, 7), Outcome::Stopped),
            part(Kind::Relief, "RH-10", at(daysBefore, 9), Outcome::Ended)};
    };
    // The expected result is the program's techniques in the order they were played, up to and
    // including the one it stopped in.
    const QStringList played = {"Omkar Chanting", "Tadasana"};
    const QList<JournalEntry> endedLater = stoppedAt(1)
        << program(at(0, 8), Outcome::Ended)
        << part(Kind::Technique, "Omkar Chanting", at(0, 8), Outcome::Ended);
    const QList<JournalEntry> stoppedAtOnce = {program(at(0, 8), Outcome::Stopped)};
    const struct {
        const char* what;
        QList<JournalEntry> journal;
        QStringList played;
    } cases[] = {
        {"stopped today", stoppedAt(0), played},
        {"stopped yesterday", stoppedAt(1), played},
        {"stopped the day before", stoppedAt(2), {}},
        {"a later program ended", endedLater, {}},
        {"stopped before its first technique", stoppedAtOnce, {}},
        {"no program at all", {part(Kind::Relief, "RH-10", at(0, 9), Outcome::Stopped)}, {}},
        {"nothing", {}, {}},
    };
    // Each case gives an empty list when no program was stopped today or yesterday after at least
    // one technique. It also does when a later program ended.
    for (const auto& [what, journal, expected] : cases) {
        EXPECT_EQ(stoppedProgram(journal, today), expected) << what;
    }
}

} // namespace
