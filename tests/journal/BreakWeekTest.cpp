/*
 * Checks BreakWeek::of, which counts a week's break events by kind and averages the before and
 * after ratings of the sessions that taken breaks led to, and checks the figures' two text forms.
 * Each case builds breaks and journal entries on one day. Results are compared field by field in
 * the order offered, taken, skipped, natural, rated, before, after, the same order the expected
 * values are written in.
 */
#include <gtest/gtest.h>

#include "journal/BreakWeek.h"

namespace {

using Kind = JournalEntry::Kind;

QDateTime at(int hour, int minute, int second = 0)
{
    // Every time falls on one day, so only the hour, minute and second differ between cases.
    return QDateTime(QDate(2026, 12, 14), QTime(hour, minute, second));
}

JournalEntry session(Kind kind, const QDateTime& started, int before, int after)
{
    // Sets only the fields BreakWeek reads; a rating of 0 counts as unanswered.
    JournalEntry entry;
    entry.kind = kind;
    entry.startedAt = started;
    entry.feelBefore = before;
    entry.feelAfter = after;
    return entry;
}

// Each break taken is matched with the session it opened: the first relief or prevention session
// started at it or within ten minutes after, each session once; only a session rated both before
// and after counts towards the averages.
TEST(BreakWeek, CountsTheBreaksAndAveragesTheRatingsOfTheSessionsTaken)
{
    struct Case {
        const char* what;
        QList<WorkBreakEvent> breaks;
        QList<JournalEntry> entries;
        BreakWeek expected;
    };
    // Each offer is taken seconds later, so the sessions at 10:01 and 15:02 fall in the windows of
    // the breaks at 10:00:05 and 15:00:30.
    const QList<WorkBreakEvent> twoTaken = {{at(10, 0), BreakKind::Offered},
        {at(10, 0, 5), BreakKind::Taken}, {at(15, 0), BreakKind::Offered},
        {at(15, 0, 30), BreakKind::Taken}};
    // Worked figures: two rated gives before (4+5)/2 = 4.5 and after (2+2)/2 = 2.0. 15:10:31 is
    // ten minutes and one second after 15:00:30, just past the window.
    const QList<Case> cases = {
        {"no breaks", {}, {session(Kind::Relief, at(10, 1), 4, 2)}, BreakWeek{}},
        {"each kind counted, in any order",
            {{at(12, 0), BreakKind::Natural}, {at(9, 0), BreakKind::Skipped},
                {at(8, 0), BreakKind::Offered}, {at(11, 0), BreakKind::Natural},
                {at(8, 30), BreakKind::Offered}},
            {}, BreakWeek{2, 0, 1, 2}},
        {"two sessions rated", twoTaken,
            {session(Kind::Relief, at(10, 1), 4, 2), session(Kind::Prevention, at(15, 2), 5, 2)},
            BreakWeek{2, 2, 0, 0, 2, 4.5, 2.0}},
        {"a session answered only before or after is not rated", twoTaken,
            {session(Kind::Relief, at(10, 1), 4, 0), session(Kind::Relief, at(15, 2), 0, 3)},
            BreakWeek{2, 2, 0, 0, 0, 0, 0}},
        {"a session before the break, too late after it, or a program is not the break's", twoTaken,
            {session(Kind::Relief, at(9, 59), 5, 1), session(Kind::Program, at(10, 1), 5, 1),
                session(Kind::Relief, at(15, 10, 31), 5, 1)},
            BreakWeek{2, 2, 0, 0, 0, 0, 0}},
        {"one session is matched with one break only",
            {{at(10, 0), BreakKind::Taken}, {at(10, 2), BreakKind::Taken}},
            {session(Kind::Relief, at(10, 3), 3, 1)}, BreakWeek{0, 2, 0, 0, 1, 3, 1}},
        {"the session at the very second of the break and at ten minutes after count",
            {{at(10, 0), BreakKind::Taken}, {at(11, 0), BreakKind::Taken}},
            {session(Kind::Relief, at(10, 0), 2, 1), session(Kind::Relief, at(11, 10), 4, 2)},
            BreakWeek{0, 2, 0, 0, 2, 3, 1.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const BreakWeek week = BreakWeek::of(c.breaks, c.entries);
        EXPECT_EQ(week.offered, c.expected.offered);
        EXPECT_EQ(week.taken, c.expected.taken);
        EXPECT_EQ(week.skipped, c.expected.skipped);
        EXPECT_EQ(week.natural, c.expected.natural);
        EXPECT_EQ(week.rated, c.expected.rated);
        // Averages are doubles, so they are compared within a few units in the last place.
        EXPECT_DOUBLE_EQ(week.before, c.expected.before);
        EXPECT_DOUBLE_EQ(week.after, c.expected.after);
    }
}

TEST(BreakWeek, SaysTheFiguresInWords)
{
    const BreakWeek none{3, 1, 1, 4};
    // With none rated the stress text is a sentence. Otherwise it has one decimal, 11/3 giving
    // 3.7; three breaks add "on average" and a plural, and one break adds neither.
    EXPECT_EQ(none.countsText(), "3 offered, 1 taken, 1 skipped, 4 natural");
    EXPECT_EQ(none.stressText(), "No break taken was rated before and after.");
    EXPECT_EQ((BreakWeek{1, 1, 0, 0, 1, 4, 2}).stressText(), "4.0 → 2.0, 1 break rated");
    EXPECT_EQ((BreakWeek{3, 3, 0, 0, 3, 11.0 / 3, 2}).stressText(),
        "3.7 → 2.0 on average, 3 breaks rated");
}

} // namespace
