/*
 * Checks how journal entries become the per-day minutes, week totals, streak and schedule progress
 * shown to the user. PracticeCalendar is built from today's date and a list of entries. It answers
 * minutes for a day, totals for a week counted back from this week, a one-line-per-week
 * description and a streak. shortDuration, spokenDuration and totalsText turn seconds into shown
 * and spoken words. The fixture builds a schedule grid from a session, reads its days with
 * scheduleDays, and feeds them to scheduleProgress with the played technique names and a count of
 * practised days.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "journal/Progress.h"
#include "program/LearningSchedule.h"
#include "support/MemoryGrid.h"

namespace {

using Kind = JournalEntry::Kind;

// Every entry here ends normally, so only kind, start, length and item differ between cases.
JournalEntry practice(Kind kind, const QDateTime& startedAt, int seconds, const QString& item = {})
{
    JournalEntry entry;
    entry.kind = kind;
    entry.item = item;
    entry.startedAt = startedAt;
    entry.seconds = seconds;
    entry.outcome = JournalEntry::Outcome::Ended;
    return entry;
}

// Sunday 13 December 2026; its week began on Monday the 7th.
const QDate kToday(2026, 12, 13);

TEST(PracticeCalendarTest, APracticeCountsWholeOnTheDayItStarted)
{
    const QList<JournalEntry> entries = {
        // Across midnight: two hours, all on the 11th.
        practice(Kind::Prevention, QDateTime(QDate(2026, 12, 11), QTime(23, 59, 58)), 7200),
        // A program and its techniques: only the program counts.
        practice(Kind::Program, QDateTime(QDate(2026, 12, 12), QTime(7, 0)), 600),
        practice(Kind::Technique, QDateTime(QDate(2026, 12, 12), QTime(7, 0)), 300, "Tadasana"),
        practice(Kind::Technique, QDateTime(QDate(2026, 12, 12), QTime(7, 5)), 300, "Veerasana"),
        // Seconds add up before they are rounded to minutes.
        practice(Kind::Relief, QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 50),
        practice(Kind::Relief, QDateTime(QDate(2026, 12, 13), QTime(8, 0)), 50),
    };
    const PracticeCalendar calendar(kToday, entries);
    // Two hours started two seconds before midnight give all 120 minutes to the start day and none
    // to the next.
    EXPECT_EQ(calendar.minutes(QDate(2026, 12, 11)), 120);
    // Only the 600-second program counts; its two 300-second techniques add nothing, so the day
    // shows 10 minutes and not 20.
    EXPECT_EQ(calendar.minutes(QDate(2026, 12, 12)), 10);
    EXPECT_EQ(calendar.minutes(QDate(2026, 12, 13)), 2);
    EXPECT_EQ(calendar.week(0).minutes, 132);
    // The four practices are the prevention, the program and the two reliefs; the week is 120 + 10
    // + 2 = 132 minutes.
    EXPECT_EQ(calendar.week(0).practices, 4);
}

TEST(PracticeCalendarTest, TwelveWeeksEndingWithThisWeekAndItsTotals)
{
    const PracticeCalendar calendar(kToday,
        {
            practice(Kind::Relief, QDateTime(QDate(2026, 9, 20), QTime(9, 0)), 600), // too early
            practice(Kind::Relief, QDateTime(QDate(2026, 9, 21), QTime(9, 0)), 600), // first day
            practice(Kind::Relief, QDateTime(QDate(2026, 12, 6), QTime(22, 0)), 900), // last week
            practice(Kind::Relief, QDateTime(QDate(2026, 12, 7), QTime(0, 0)), 1200), // this week
            practice(Kind::Relief, QDateTime(QDate(2026, 12, 14), QTime(9, 0)), 600), // tomorrow?
        });
    // The calendar begins on the Monday eleven weeks before this week's Monday, so its twelve
    // weeks end with the week holding today.
    EXPECT_EQ(calendar.first(), QDate(2026, 9, 21));
    EXPECT_EQ(calendar.first().dayOfWeek(), Qt::Monday);
    EXPECT_EQ(calendar.minutes(QDate(2026, 9, 20)), 0);
    EXPECT_EQ(calendar.minutes(QDate(2026, 9, 21)), 10);
    // week(0) is this week, counted back from today. Its 20 minutes come from the Monday-midnight
    // practice alone, because the practice after today is left out.
    EXPECT_EQ(calendar.week(0).minutes, 20);
    EXPECT_EQ(calendar.week(0).practices, 1);
    EXPECT_EQ(calendar.week(1).minutes, 15);
    EXPECT_EQ(calendar.week(1).practices, 1);
    // describe lists the weeks oldest first, the reverse of week()'s order, and gives a line even
    // to a week with no practice.
    const QStringList lines = calendar.describe().split(u'\n');
    ASSERT_EQ(lines.size(), PracticeCalendar::kWeeks);
    EXPECT_EQ(lines.first(), "Week of 21 Sep 2026: 10 minutes; Mon 21 Sep 10 min");
    EXPECT_EQ(lines.last(), "Week of 7 Dec 2026: 20 minutes; Mon 7 Dec 20 min");
    EXPECT_EQ(lines[1], "Week of 28 Sep 2026: no practice");
}

TEST(PracticeCalendarTest, UnderAMinuteShowsItsSecondsAndOneMinuteIsSingular)
{
    struct Case {
        int seconds;
        const char* shown;
        const char* spoken;
    };
    // Under 60 seconds the seconds are shown, except 0, which is 0 min. From 60 on, seconds round
    // to the nearest minute, so 89 gives 1 and 90 gives 2. The spoken form is singular only for 1.
    for (const Case& c : {Case{0, "0 min", "0 minutes"}, Case{1, "1 sec", "1 second"},
             Case{25, "25 sec", "25 seconds"}, Case{59, "59 sec", "59 seconds"},
             Case{60, "1 min", "1 minute"}, Case{89, "1 min", "1 minute"},
             Case{90, "2 min", "2 minutes"}, Case{3600, "60 min", "60 minutes"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(shortDuration(c.seconds), c.shown);
        EXPECT_EQ(spokenDuration(c.seconds), c.spoken);
    }

    // A session stopped after 25 seconds is this week's only practice.
    const PracticeCalendar calendar(
        kToday, {practice(Kind::Relief, QDateTime(QDate(2026, 12, 8), QTime(9, 0)), 25)});
    EXPECT_EQ(totalsText(calendar.week(0)), "25 sec in 1 session");
    EXPECT_EQ(calendar.describe().split(u'\n').last(),
        "Week of 7 Dec 2026: 25 seconds; Tue 8 Dec 25 sec");
    // 65 seconds rounds to 1, so the week line uses the singular.
    const PracticeCalendar oneMinute(
        kToday, {practice(Kind::Relief, QDateTime(QDate(2026, 12, 8), QTime(9, 0)), 65)});
    EXPECT_EQ(
        oneMinute.describe().split(u'\n').last(), "Week of 7 Dec 2026: 1 minute; Tue 8 Dec 1 min");
}

TEST(PracticeCalendarTest, TheStreakCountsDaysInARowUpToTodayOrYesterday)
{
    struct Case {
        const char* what;
        QList<int> daysAgo;
        int streak;
    };
    // Days are counted back from today, which is 0. In {0, 1, 2, 4} the gap at 3 stops the count
    // at 3. A run ending yesterday still counts, but one ending two days ago gives 0.
    const Case cases[] = {
        {"none", {}, 0},
        {"today only", {0}, 1},
        {"three days to today", {0, 1, 2, 4}, 3},
        {"two days to yesterday", {1, 2}, 2},
        {"ended the day before yesterday", {2, 3}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QList<JournalEntry> entries;
        for (int ago : c.daysAgo) {
            entries << practice(Kind::Relief, QDateTime(kToday.addDays(-ago), QTime(9, 0)), 60);
        }
        EXPECT_EQ(PracticeCalendar(kToday, entries).streak(), c.streak);
    }
}

class ScheduleProgressTest : public ::testing::Test {
protected:
    ScheduleProgressTest()
    {
        // Only slots 9 to 21, thirteen in all, are set.
        for (int slot = 9; slot <= 21; ++slot) {
            session.ProgramRecord[slot] = 200; // every technique allowed
        }
        BuildScheduleGrid(grid, PProgram(session));
    }

    Session session;
    MemoryGrid grid{30, 6};
};

TEST_F(ScheduleProgressTest, TheDaysAreReadFromTheScheduleAsShown)
{
    // The days come back with the schedule's own spelling of each technique, which differs from
    // the names the program plays.
    const QList<ScheduleDay> days = scheduleDays(grid);
    ASSERT_EQ(days.size(), 6);
    EXPECT_EQ(days[0].number, 1);
    EXPECT_EQ(days[0].techniques,
        QStringList(
            {"Janu Sanchalana Type I", "Janu Sanchalana Type II", "Janu Sanchalana Type III"}));
    EXPECT_EQ(days[3].techniques, QStringList({"Kati Chakrasana", "Hastapadasana"}));
    EXPECT_EQ(days[5].number, 6);
    EXPECT_EQ(days[5].techniques, QStringList{"Vajrasana (Chain)"});
}

TEST_F(ScheduleProgressTest, ADayIsLearntByItsTechniquesPlayedToTheEndOnADayOfItsOwn)
{
    const QList<ScheduleDay> days = scheduleDays(grid);
    struct Case {
        const char* what;
        QStringList played;
        int daysPractised;
        QString text;
        QStringList next;
        bool allLearnt;
    };
    // What the program plays when everything is allowed: the heaviest type of each family.
    const QStringList program = {"Janusanchalana Type III", "Chakrasana Type III", "Tadasana",
        "Tiryak Tadasana", "Kati Chakrasana", "Hastapadasana", "Veerasana", "Trikonasana",
        "Vajrasana (Chain)"};
    const QStringList chakrasana = {
        "Chakrasana Type I", "Chakrasana Type II", "Chakrasana Type III"};
    const Case cases[] = {
        {"nothing yet", {}, 0, "Day 1 of 6",
            {"Janu Sanchalana Type I", "Janu Sanchalana Type II", "Janu Sanchalana Type III"},
            false},
        // The heavier type counts for the lighter ones, but one day teaches one schedule day.
        {"the whole program played once", program, 1, "Day 2 of 6", chakrasana, false},
        {"the whole program on five days", program, 5, "Day 6 of 6", {"Vajrasana (Chain)"}, false},
        {"the whole program on six days", program, 6, "Day 6 of 6", {}, true},
        {"a lighter type does not teach a heavier one", {"Janusanchalana Type I"}, 3, "Day 1 of 6",
            {"Janu Sanchalana Type II", "Janu Sanchalana Type III"}, false},
        {"later days do not fill an earlier one", {"Tadasana", "Vajrasana (Chain)"}, 2,
            "Day 1 of 6",
            {"Janu Sanchalana Type I", "Janu Sanchalana Type II", "Janu Sanchalana Type III"},
            false},
        {"a type short on day 2",
            {"Janusanchalana Type III", "Chakrasana Type II", "Tadasana", "Omkar Chanting"}, 4,
            "Day 2 of 6", {"Chakrasana Type III"}, false},
        {"Tadasana is not Tiryak Tadasana",
            {"Janusanchalana Type III", "Chakrasana Type III", "Tadasana"}, 4, "Day 3 of 6",
            {"Tiryak Tadasana"}, false},
    };
    // Each practised day finishes at most one schedule day, in order. So five days of the whole
    // program stop at day 6 with its one technique left, and a sixth day learns it. Names match
    // whole, so Tadasana does not cover Tiryak Tadasana.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScheduleProgress progress = scheduleProgress(days, c.played, c.daysPractised);
        // next holds only the unlearnt techniques of the current day; when Type II is played on
        // day 2, only Type III remains.
        EXPECT_EQ(progress.text(), c.text);
        EXPECT_EQ(progress.next, c.next);
        EXPECT_EQ(progress.allLearnt, c.allLearnt);
    }
    // With no schedule days, the progress text is empty.
    EXPECT_EQ(scheduleProgress({}, program, 6).text(), QString());
}

} // namespace
