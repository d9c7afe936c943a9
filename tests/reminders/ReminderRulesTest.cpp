/*
 * Checks the reminder rules away from any real clock or store. nextReminder finds the first chosen
 * weekday and time strictly after a given moment. ReminderPlan remembers across successive take
 * calls which moments each user was already reminded of, and reports the next one. reminderText
 * words the notification from schedule progress and the latest journal entries, and dueToday reads
 * both from the fake stores. Every moment is a number of days and a time after one fixed Sunday,
 * so expected dates can be read as weekday offsets.
 */
#include <gtest/gtest.h>

#include "journal/Progress.h"
#include "reminders/ReminderRules.h"
#include "support/FakeUserStores.h"

namespace {

// Sunday 13 December 2026.
const QDate kSunday(2026, 12, 13);
// Day bits start at Monday in bit 0, so Wednesday is bit 2 and Sunday is bit 6; evenings below is
// Monday or Wednesday.
constexpr int kMonday = 1 << 0;
constexpr int kWednesday = 1 << 2;
constexpr int kSundayBit = 1 << 6;

// For example, at(3, 19) is Wednesday 16 December at 19:00, and at(8, 18, 30) is the following
// Monday at 18:30.
QDateTime at(int daysAfterSunday, int hour, int minute = 0, int second = 0)
{
    return QDateTime(kSunday.addDays(daysAfterSunday), QTime(hour, minute, second));
}

TEST(NextReminder, IsTheFirstChosenMomentAfterTheGivenOne)
{
    const ReminderSetting evenings{true, kMonday | kWednesday, QTime(18, 30)};
    struct Case {
        const char* what;
        ReminderSetting setting;
        QDateTime after;
        QDateTime expected;
    };
    // The search is strictly after the given moment: exactly 18:30 moves to next week, while one
    // second earlier stays today. A setting that is off, has no day bit or has an invalid time
    // gives an invalid QDateTime.
    const Case cases[] = {
        {"later the same day", {true, kSundayBit, QTime(18, 30)}, at(0, 9), at(0, 18, 30)},
        {"the day's moment just past: next week", {true, kSundayBit, QTime(18, 30)}, at(0, 18, 30),
            at(7, 18, 30)},
        {"a second before", {true, kSundayBit, QTime(18, 30)}, at(0, 18, 29, 59), at(0, 18, 30)},
        {"the next chosen day", evenings, at(0, 20), at(1, 18, 30)},
        {"skips the days not chosen", evenings, at(1, 19), at(3, 18, 30)},
        {"from the last chosen day round to the first", evenings, at(3, 19), at(8, 18, 30)},
        {"every day", {true, ReminderSetting::kEveryDay, QTime(7, 0)}, at(0, 7, 0, 1), at(1, 7)},
        {"off", {false, ReminderSetting::kEveryDay, QTime(7, 0)}, at(0, 6), QDateTime()},
        {"no day chosen", {true, 0, QTime(7, 0)}, at(0, 6), QDateTime()},
        {"no time", {true, ReminderSetting::kEveryDay, QTime()}, at(0, 6), QDateTime()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nextReminder(c.setting, c.after), c.expected) << c.what;
    }
}

// Each take gets the users' current settings and the clock now, and returns who is due. A moment
// counts only if it lies after the point where that setting was first seen, and only once.
TEST(ReminderPlan, RemindsOnceWhenDueAndNeverOfAMomentPastBeforeTheSettingWasSeen)
{
    const ReminderSetting daily{true, ReminderSetting::kEveryDay, QTime(18, 0)};
    const QList<UserReminder> asha{{"ASHA", daily}};
    ReminderPlan plan;
    // First seen after today's moment: nothing now, tomorrow next.
    EXPECT_EQ(plan.take(asha, at(0, 19)), QStringList{});
    // next() is the earliest upcoming moment over all users; today's 18:00 came before the first
    // reading, so tomorrow's is next.
    EXPECT_EQ(plan.next(), at(1, 18));
    // Woken a little early (the file changed): not yet.
    EXPECT_EQ(plan.take(asha, at(1, 17, 59)), QStringList{});
    // Due.
    EXPECT_EQ(plan.take(asha, at(1, 18)), QStringList{"ASHA"});
    // One second later, the same 18:00 is not returned again.
    EXPECT_EQ(plan.take(asha, at(1, 18, 0, 1)), QStringList{});
    EXPECT_EQ(plan.next(), at(2, 18));
    // The computer slept through three evenings: one reminder on waking.
    EXPECT_EQ(plan.take(asha, at(5, 9)), QStringList{"ASHA"});
    EXPECT_EQ(plan.take(asha, at(5, 9, 1)), QStringList{});
    // The clock set back a day: nothing is reminded twice.
    EXPECT_EQ(plan.take(asha, at(4, 19)), QStringList{});
    // With the clock read as day 4 19:00, the first moment after it is day 5 18:00.
    EXPECT_EQ(plan.next(), at(5, 18));
}

// A changed setting is handled like a newly seen one: its moments count only from the take where
// it first appears, and an unchanged user keeps their place.
TEST(ReminderPlan, AChangedSettingRemindsFromThenOnAndEachUserKeepsTheirOwnTime)
{
    const ReminderSetting morning{true, ReminderSetting::kEveryDay, QTime(7, 0)};
    const ReminderSetting noon{true, ReminderSetting::kEveryDay, QTime(12, 0)};
    ReminderPlan plan;
    EXPECT_EQ(plan.take({{"ASHA", morning}, {"RAVI", noon}}, at(0, 6)), QStringList{});
    // Before either moment, next() picks the earlier of the two users' times.
    EXPECT_EQ(plan.next(), at(0, 7));
    // ASHA moves her reminder to 6:30 at 8:00: no reminder of 6:30 today; RAVI is unchanged.
    const ReminderSetting earlier{true, ReminderSetting::kEveryDay, QTime(6, 30)};
    EXPECT_EQ(plan.take({{"ASHA", earlier}, {"RAVI", noon}}, at(0, 8)), QStringList{});
    // ASHA's next 6:30 is tomorrow, so RAVI's noon comes first.
    EXPECT_EQ(plan.next(), at(0, 12));
    EXPECT_EQ(plan.take({{"ASHA", earlier}, {"RAVI", noon}}, at(0, 12)), QStringList{"RAVI"});
    // With RAVI's noon taken, ASHA's 6:30 tomorrow is the earliest left.
    EXPECT_EQ(plan.next(), at(1, 6, 30));
    // RAVI turned off: only ASHA is left; nobody left, nothing is next.
    EXPECT_EQ(plan.take({{"ASHA", earlier}}, at(1, 6, 30)), QStringList{"ASHA"});
    EXPECT_EQ(plan.take({}, at(1, 7)), QStringList{});
    EXPECT_FALSE(plan.next().isValid());
}

// When a plan is built with a start moment, its very first take counts moments from that start
// instead of from the reading. Here 7:00 lies between the 6:00 start and the 7:30 reading, so ASHA
// is due.
TEST(ReminderPlan, AFirstReadingThatCameLateCountsFromTheStart)
{
    const QList<UserReminder> asha{{"ASHA", {true, ReminderSetting::kEveryDay, QTime(7, 0)}}};
    // Started at 6:00; the store could first be read at 7:30.
    ReminderPlan late(at(0, 6));
    EXPECT_EQ(late.take(asha, at(0, 7, 30)), QStringList{"ASHA"});
    // Started after the moment: nothing.
    ReminderPlan after(at(0, 7, 10));
    // 7:00 came before the 7:10 start, so it is not counted.
    EXPECT_EQ(after.take(asha, at(0, 7, 30)), QStringList{});
    // Only the first reading counts from the start: a user added later counts from then on.
    ReminderPlan plan(at(0, 6));
    EXPECT_EQ(plan.take({}, at(0, 6, 30)), QStringList{});
    EXPECT_EQ(plan.take(asha, at(0, 7, 30)), QStringList{});
}

// Builds an entry that started at 7:00 on the given day and ended normally, which is all the text
// rules look at here.
JournalEntry played(JournalEntry::Kind kind, const QString& item, QDate day)
{
    JournalEntry entry;
    entry.kind = kind;
    entry.item = item;
    entry.startedAt = QDateTime(day, QTime(7, 0));
    entry.outcome = JournalEntry::Outcome::Ended;
    return entry;
}

TEST(ReminderText, NamesTheScheduleDayOrARelief)
{
    // The first number is the day shown in the text, and the list holds the technique names joined
    // after it with commas and a final "and".
    const ScheduleProgress day3{3, 6, false, {"Kati Chakrasana", "Hastapadasana"}};
    const ScheduleProgress day1{1, 6, false, {"Janu Sanchalana Type I"}};
    const ScheduleProgress day2{
        2, 6, false, {"Chakrasana Type I", "Chakrasana Type II", "Chakrasana Type III"}};
    const ScheduleProgress learnt{6, 6, true, {}};
    const ScheduleProgress none{};
    // Of the two relief entries, the more recent one, RH-20, is the one named when the schedule is
    // learnt.
    const QList<JournalEntry> yesterday{
        played(JournalEntry::Kind::Program, {}, kSunday.addDays(-1)),
        played(JournalEntry::Kind::Relief, "RH-20", kSunday.addDays(-3)),
        played(JournalEntry::Kind::Relief, "RH-30", kSunday.addDays(-4))};
    const QList<JournalEntry> aWeekAgo{
        played(JournalEntry::Kind::Relief, "RH-40", kSunday.addDays(-7))};
    // A session six days ago still keeps the schedule day, while the seven days of aWeekAgo switch
    // to relief. The boundary lies between these two cases.
    const QList<JournalEntry> sixDaysAgo{
        played(JournalEntry::Kind::Program, {}, kSunday.addDays(-6))};
    const QList<JournalEntry> noRelief{played(JournalEntry::Kind::Prevention, "PH-15", kSunday)};
    struct Case {
        ScheduleProgress schedule;
        QList<JournalEntry> latest;
        QString expected;
    };
    const Case cases[] = {
        {day3, yesterday, "Day 3: Kati Chakrasana and Hastapadasana"},
        {day1, {}, "Day 1: Janu Sanchalana Type I"},
        {day2, sixDaysAgo, "Day 2: Chakrasana Type I, Chakrasana Type II and Chakrasana Type III"},
        // The schedule learnt: the relief session played last.
        {learnt, yesterday, "Relief session RH-20"},
        {none, noRelief, "Relief session RH-10"},
        // Nothing played for a week.
        {day3, aWeekAgo, "Relief session RH-40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reminderText(c.schedule, c.latest, kSunday), c.expected)
            << c.expected.toStdString();
    }
}

// dueToday builds one user's schedule progress and journal from the stores and words them as
// reminderText does. Completing a day's techniques moves the schedule on, but by at most one day
// per calendar day.
TEST(DueToday, ReadsTheUsersScheduleAndJournalFromTheStore)
{
    FakeUserStores users;
    StoredProgram program;
    program.levels.fill(200); // every technique allowed
    users.entries["ASHA"] = FakeUserData::Entry{UserRecord{}, "pw", program};
    users.entries["RAVI"] = FakeUserData::Entry{UserRecord{}, "pw", std::nullopt};
    EXPECT_EQ(dueToday(users.accounts, users.journal, "ASHA", kSunday),
        "Day 1: Janu Sanchalana Type I, Janu Sanchalana Type II and Janu Sanchalana Type III");
    // The journal item names are spelt without the space the reminder text shows. Completing all
    // three of them ends day 1.
    for (const char* technique :
        {"Janusanchalana Type I", "Janusanchalana Type II", "Janusanchalana Type III"}) {
        JournalEntry entry = played(JournalEntry::Kind::Technique, technique, kSunday);
        users.journal.completeEntry(
            users.journal.beginEntry("ASHA", entry), 60, JournalEntry::Outcome::Ended);
    }
    EXPECT_EQ(dueToday(users.accounts, users.journal, "ASHA", kSunday),
        "Day 2: Chakrasana Type I, Chakrasana Type II and Chakrasana Type III");
    // The program's Chakrasana, played the same day and again the next: one schedule day a day.
    const auto playChakrasana = [&](QDate day) {
        JournalEntry entry = played(JournalEntry::Kind::Technique, "Chakrasana Type III", day);
        users.journal.completeEntry(
            users.journal.beginEntry("ASHA", entry), 60, JournalEntry::Outcome::Ended);
    };
    // Playing Chakrasana on the same day that day 2 was reached does not advance the schedule.
    playChakrasana(kSunday);
    EXPECT_EQ(dueToday(users.accounts, users.journal, "ASHA", kSunday),
        "Day 2: Chakrasana Type I, Chakrasana Type II and Chakrasana Type III");
    // The next day, the same play moves the schedule to day 3.
    playChakrasana(kSunday.addDays(1));
    EXPECT_EQ(dueToday(users.accounts, users.journal, "ASHA", kSunday.addDays(1)),
        "Day 3: Tadasana and Tiryak Tadasana");
    // No program yet: a relief session.
    EXPECT_EQ(dueToday(users.accounts, users.journal, "RAVI", kSunday), "Relief session RH-10");
}

} // namespace
