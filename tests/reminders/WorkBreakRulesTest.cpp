/*
 * Drives WorkBreakCount through simulated working days with a fixed clock and a fake idle source,
 * and checks workingPeriodAt and nextWorkingStart across the Berlin clock changes. Walk sets the
 * clock and the desktop's presence before each look. It can sweep intermediate looks that must
 * offer nothing, applies a row's answer just before that row's look, and then compares the offer,
 * the active count and the natural-break flag. Each Walk keeps one count whose state carries from
 * row to row and from one walk call to the next, so rows must run in time order.
 */
#include <gtest/gtest.h>

#include <QTimeZone>

#include "reminders/WorkBreakRules.h"
#include "support/Doubles.h"
#include "support/FakeIdleSource.h"

namespace {

// Every moment built by on() is in this zone, so the days the clocks go forward and back in the
// last tests have real changes of an hour.
const QTimeZone kBerlin("Europe/Berlin");
// Monday 14 December 2026.
const QDate kMonday(2026, 12, 14);

QDateTime on(QDate day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(day, QTime(hour, minute, second), kBerlin);
}

QDateTime monday(int hour, int minute = 0, int second = 0)
{
    return on(kMonday, hour, minute, second);
}

WorkBreakSetting weekdays()
{
    WorkBreakSetting setting;
    setting.on = true;
    return setting; // Monday to Friday, 9:00 to 18:00, a 5-minute break after 50 minutes
}

// The offer the default setting makes: a five-minute relief break, due once fifty active minutes
// are counted.
constexpr BreakOffer kRelief5{BreakOffer::Kind::Relief, 5};

// One look of the walk through a working day: the clock moved to `at` (with `everyMinutes`, a look
// every so many minutes from the row before up to `at`, each seeing the same), the desktop saying
// `idleSeconds` and `away`, the answer given first, then what the look must decide.
struct Row {
    QDateTime at;
    qint64 idleSeconds = 0;
    bool away = false;
    // Holds offers back at this look and, with everyMinutes, at each look on the way.
    Quiet quiet{};
    std::optional<BreakAnswer> answer{};
    std::optional<BreakOffer> offer{};
    // The count expected after the look, in seconds; walk() compares it with activeMs() after
    // scaling to milliseconds.
    int activeSeconds = 0;
    bool naturalBreak = false;
    // Zero makes no looks on the way; otherwise looks are spread this many minutes apart after the
    // clock's last moment, stopping short of at.
    int everyMinutes = 0;
};

class Walk {
public:
    // count is declared after clock and idle, so both exist before count is built from them; the
    // setting is in place before any look.
    explicit Walk(const WorkBreakSetting& setting) : count(clock, idle) { count.setSetting(setting); }

    WorkBreakLook lookAt(const QDateTime& at, qint64 idleSeconds = 0, bool away = false,
        const Quiet& quiet = {})
    {
        clock.set(at);
        // Presence takes idle time in milliseconds, so idleSeconds 150 becomes 150000.
        idle.said = Presence{idleSeconds * 1000, away};
        return count.look(quiet);
    }

    void walk(const std::vector<Row>& rows)
    {
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const std::string where = "row " + std::to_string(i + 1) + " at " +
                row.at.toString(QStringLiteral("ddd HH:mm:ss")).toStdString();
            if (row.everyMinutes > 0) {
                // Starts one step after the clock's last moment and stops before row.at: from 9:00
                // to 9:48 with everyMinutes 3 it looks at 9:03, 9:06 and on up to 9:45, and none
                // of those looks may offer.
                for (QDateTime step = clock.now().addSecs(row.everyMinutes * 60); step < row.at;
                     step = step.addSecs(row.everyMinutes * 60)) {
                    EXPECT_FALSE(lookAt(step, row.idleSeconds, row.away, row.quiet).offer)
                        << where << ", on the way at " << step.toString().toStdString();
                }
            }
            // The answer is given at the row's moment with the row's presence, before the look, so
            // the look and the expected count already show its effect, as a Skip row expecting
            // zero does.
            if (row.answer) {
                clock.set(row.at);
                idle.said = Presence{row.idleSeconds * 1000, row.away};
                count.answer(*row.answer);
            }
            const WorkBreakLook seen = lookAt(row.at, row.idleSeconds, row.away, row.quiet);
            EXPECT_EQ(seen.offer, row.offer) << where;
            EXPECT_EQ(count.activeMs(), row.activeSeconds * 1000LL) << where;
            EXPECT_EQ(seen.naturalBreak, row.naturalBreak) << where;
        }
    }

    FixedClock clock;
    FakeIdleSource idle;
    WorkBreakCount count;
};

constexpr int kMin = 60;

// Fifty active minutes from 9:00 bring the offer at 9:50; Skip at 10:21 zeroes the count, so fifty
// more minutes bring the next offer at 11:11, and Start at 11:12 zeroes it again.
TEST(WorkBreakCount, CountsActiveUseAndOffersOneBreakAtATime)
{
    Walk walk(weekdays());
    walk.walk({
        {.at = monday(9, 0)},
        {.at = monday(9, 48), .activeSeconds = 48 * kMin, .everyMinutes = 3},
        // A pause under three minutes is still work.
        {.at = monday(9, 49, 30), .idleSeconds = 150, .activeSeconds = 49 * kMin + 30},
        {.at = monday(9, 50), .offer = kRelief5, .activeSeconds = 50 * kMin},
        // The offer waits: no second one, however long the work goes on.
        {.at = monday(10, 20), .activeSeconds = 80 * kMin, .everyMinutes = 3},
        {.at = monday(10, 21), .answer = BreakAnswer::Skip, .activeSeconds = 0},
        {.at = monday(11, 9), .activeSeconds = 48 * kMin, .everyMinutes = 3},
        {.at = monday(11, 11), .offer = kRelief5, .activeSeconds = 50 * kMin},
        {.at = monday(11, 12), .answer = BreakAnswer::Start, .activeSeconds = 0},
        {.at = monday(11, 15), .activeSeconds = 3 * kMin},
    });
}

// With ten-minute breaks: at 9:13 the last input was at 9:10, so the count drops back to ten
// minutes. The return at 9:17 resumes from there, giving 23 minutes at 9:30, and the spell from
// 9:30 to 9:40 lasts ten minutes, a natural break.
TEST(WorkBreakCount, IdleSpellsOfThreeMinutesAreNotCountedAndOnesAsLongAsTheBreakAreBreaks)
{
    WorkBreakSetting tenMinuteBreaks = weekdays();
    tenMinuteBreaks.reliefMinutes = 10;
    Walk walk(tenMinuteBreaks);
    walk.walk({
        {.at = monday(9, 0)},
        {.at = monday(9, 10), .activeSeconds = 10 * kMin, .everyMinutes = 2},
        {.at = monday(9, 12), .idleSeconds = 2 * kMin, .activeSeconds = 12 * kMin},
        // Three minutes idle: the spell since 9:10 comes off, and nothing counts while it lasts.
        {.at = monday(9, 13), .idleSeconds = 3 * kMin, .activeSeconds = 10 * kMin},
        {.at = monday(9, 17), .idleSeconds = 7 * kMin, .activeSeconds = 10 * kMin},
        // Back after seven minutes: not a ten-minute break, so the count goes on.
        {.at = monday(9, 18), .idleSeconds = 60, .activeSeconds = 10 * kMin + 60},
        {.at = monday(9, 30), .idleSeconds = 0, .activeSeconds = 23 * kMin, .everyMinutes = 3},
        {.at = monday(9, 34), .idleSeconds = 4 * kMin, .activeSeconds = 23 * kMin},
        // Back after ten minutes: a natural break, counted afresh from the return.
        {.at = monday(9, 41), .idleSeconds = 60, .activeSeconds = 60, .naturalBreak = true},
    });
}

// Input at 9:20:10 is the last before the lock, so the count stops there. The return at 9:24 comes
// after less than the five-minute break, so the count goes on. The lock from 9:27:20 to 9:47:50
// lasts over twenty minutes, so it is a natural break. At 11:00 only 20 s of idle are reported
// after an hour with no look.
TEST(WorkBreakCount, ALockedScreenAndASleepingComputerAreIdle)
{
    Walk walk(weekdays());
    walk.walk({
        {.at = monday(9, 0)},
        {.at = monday(9, 20), .activeSeconds = 20 * kMin, .everyMinutes = 3},
        // Locked 10 s after the last key: away at once, though the input is recent.
        {.at = monday(9, 21), .idleSeconds = 50, .away = true, .activeSeconds = 20 * kMin + 10},
        {.at = monday(9, 24), .idleSeconds = 0, .away = false, .activeSeconds = 20 * kMin + 10},
        {.at = monday(9, 27), .activeSeconds = 23 * kMin + 10},
        // Locked for good: back after twenty minutes, a natural break.
        {.at = monday(9, 28), .idleSeconds = 40, .away = true, .activeSeconds = 23 * kMin + 30},
        {.at = monday(9, 48), .idleSeconds = 10, .activeSeconds = 10, .naturalBreak = true},
        {.at = monday(10, 0), .activeSeconds = 12 * kMin + 10, .everyMinutes = 3},
        // The computer slept an hour with no look; its idle time stopped with it.
        {.at = monday(11, 0), .idleSeconds = 20, .activeSeconds = 20, .naturalBreak = true},
    });
}

// Neither answer zeroes the count. Answered at 51 minutes, the offer returns once active use
// reaches 61, which the idle spell from 10:00 to 10:04 delays to 10:05.
TEST(WorkBreakCount, InTenMinutesOffersAgainAfterTenMinutesOfActiveUse)
{
    for (const BreakAnswer answer : {BreakAnswer::Later, BreakAnswer::Closed}) {
        SCOPED_TRACE(answer == BreakAnswer::Later ? "In 10 minutes" : "closed unanswered");
        Walk walk(weekdays());
        walk.walk({
            {.at = monday(9, 0)},
            {.at = monday(9, 50), .offer = kRelief5, .activeSeconds = 50 * kMin, .everyMinutes = 2},
            {.at = monday(9, 51), .answer = answer, .activeSeconds = 51 * kMin},
            {.at = monday(10, 0), .activeSeconds = 60 * kMin, .everyMinutes = 3},
            // A four-minute pause is no break and does not count: the offer comes at 10:05.
            {.at = monday(10, 3), .idleSeconds = 3 * kMin, .activeSeconds = 60 * kMin},
            {.at = monday(10, 4), .activeSeconds = 60 * kMin},
            {.at = monday(10, 5), .offer = kRelief5, .activeSeconds = 61 * kMin},
        });
    }
}

// For each kind of Quiet, the break due at 9:50 is held back while the count goes on to 65
// minutes, and it is offered at the first look without it.
TEST(WorkBreakCount, NoBreakIsOfferedWhileSomethingHoldsItBackButOnceThatEnds)
{
    for (const Quiet quiet : {Quiet{.inhibited = true}, Quiet{.fullScreen = true},
             Quiet{.playing = true}}) {
        Walk walk(weekdays());
        walk.walk({
            {.at = monday(9, 0)},
            {.at = monday(9, 48), .activeSeconds = 48 * kMin, .everyMinutes = 3},
            {.at = monday(9, 50), .quiet = quiet, .activeSeconds = 50 * kMin},
            {.at = monday(10, 5), .quiet = quiet, .activeSeconds = 65 * kMin, .everyMinutes = 3},
            {.at = monday(10, 6), .offer = kRelief5, .activeSeconds = 66 * kMin},
        });
    }
}

// The look at 8:59 counts nothing. The unseen day up to 17:30 is a natural break that zeroes the
// count, and the look at 18:00, the period's end, shows zero again.
TEST(WorkBreakCount, OutsideTheWorkingHoursNothingCountsAndEachPeriodStartsAfresh)
{
    Walk walk(weekdays());
    walk.walk({
        {.at = monday(8, 59)},
        {.at = monday(9, 0)},
        {.at = monday(9, 30), .activeSeconds = 30 * kMin, .everyMinutes = 3},
        // Not looked at all day: what went unseen is a break.
        {.at = monday(17, 30), .naturalBreak = true},
        {.at = monday(17, 51), .activeSeconds = 21 * kMin, .everyMinutes = 3},
        {.at = monday(18, 0)},
        {.at = on(kMonday.addDays(1), 9, 0)},
        {.at = on(kMonday.addDays(1), 9, 3), .activeSeconds = 3 * kMin},
    });
    // After Monday's end the next start is Tuesday 9:00; after Friday's end, the next start skips
    // the weekend to the following Monday.
    EXPECT_EQ(walk.lookAt(monday(18, 1)).next, on(kMonday.addDays(1), 9, 0));
    EXPECT_EQ(walk.lookAt(on(kMonday.addDays(4), 18, 0)).next, on(kMonday.addDays(7), 9, 0));
}

// With a thirty-minute session set for 13:00, the person is away from 12:59, so there is no offer
// at 13:02. The return at 13:04 ends a five-minute spell, a natural break, and brings the session
// offer with the count at zero.
TEST(WorkBreakCount, ThePreventionSessionIsOfferedOnceADayFromItsTimeWhenThePersonIsThere)
{
    WorkBreakSetting withPrevention = weekdays();
    withPrevention.preventionMinutes = 30;
    withPrevention.preventionAt = QTime(13, 0);
    const BreakOffer prevention{BreakOffer::Kind::Prevention, 30};
    Walk walk(withPrevention);
    walk.walk({
        {.at = monday(12, 30)},
        {.at = monday(12, 59), .activeSeconds = 29 * kMin, .everyMinutes = 1},
        // Away at 13:00: offered on coming back.
        {.at = monday(13, 2), .idleSeconds = 3 * kMin, .activeSeconds = 29 * kMin},
        {.at = monday(13, 4), .offer = prevention, .activeSeconds = 0, .naturalBreak = true},
        {.at = monday(13, 5), .answer = BreakAnswer::Start, .activeSeconds = 0},
        // Taken: not again today, and the relief break comes after fifty minutes.
        {.at = monday(13, 53), .activeSeconds = 48 * kMin, .everyMinutes = 3},
        {.at = monday(13, 55), .offer = kRelief5, .activeSeconds = 50 * kMin},
    });
    // The same count goes on into Tuesday: the session is offered at 13:00 itself, two active
    // minutes after the look at 12:58.
    walk.walk({
        {.at = on(kMonday.addDays(1), 12, 58)},
        {.at = on(kMonday.addDays(1), 13, 0), .offer = prevention, .activeSeconds = 2 * kMin},
    });
}

// Each look gives next, the moment of the following look, or awaitReturn when no timer should run
// until the person is back.
TEST(WorkBreakCount, LooksAtMostOnceAMinuteWhileCountingAndWaitsForTheReturnWhileAway)
{
    Walk walk(weekdays());
    struct Case {
        const char* what;
        QDateTime at;
        qint64 idleSeconds;
        bool away;
        QDateTime next;
        bool awaitReturn;
    };
    // At 9:02:30 with 150 s idle, the spell reaches three minutes at 9:03, only 30 s away, but
    // looks come at most once a minute, so the next is at 9:03:30.
    const Case cases[] = {
        {"typing: when a spell would reach three minutes", monday(9, 0), 0, false, monday(9, 3),
            false},
        {"idle 150 s: a minute on, not sooner", monday(9, 2, 30), 150, false, monday(9, 3, 30),
            false},
        {"the break due in a minute", monday(9, 49), 0, false, monday(9, 50), false},
        {"away: no timer", monday(9, 53), 180, false, QDateTime(), true},
        {"locked: no timer", monday(9, 54), 0, true, QDateTime(), true},
        {"outside the hours: the next start", monday(19, 0), 0, false, on(kMonday.addDays(1), 9),
            false},
    };
    for (const Case& c : cases) {
        // Before the 9:49 case the count is walked up to 48 minutes, so the break falls due one
        // minute after that look.
        if (c.at == monday(9, 49)) {
            walk.walk({{.at = monday(9, 48), .activeSeconds = 48 * kMin, .everyMinutes = 3}});
        }
        const WorkBreakLook seen = walk.lookAt(c.at, c.idleSeconds, c.away);
        EXPECT_EQ(seen.next, c.next) << c.what;
        EXPECT_EQ(seen.awaitReturn, c.awaitReturn) << c.what;
    }
    // Turned off, a look schedules nothing, waits for nothing and leaves the idle source's asked
    // count where it was.
    WorkBreakSetting off = weekdays();
    off.on = false;
    walk.count.setSetting(off);
    const int asked = walk.idle.asked;
    const WorkBreakLook seen = walk.lookAt(monday(10, 0));
    EXPECT_FALSE(seen.next.isValid());
    EXPECT_FALSE(seen.awaitReturn);
    EXPECT_EQ(walk.idle.asked, asked) << "turned off, the desktop is not asked";
}

// fridayNights sets only bit 4, which the cases show to be Friday. Its period runs from 22:00 to
// 6:00 Saturday, and 6:00 itself lies outside it.
TEST(WorkingPeriod, RunsPastMidnightAndFollowsTheClocksChanges)
{
    WorkBreakSetting fridayNights = weekdays();
    fridayNights.days = 1 << 4;
    fridayNights.from = QTime(22, 0);
    fridayNights.until = QTime(6, 0);
    WorkBreakSetting smallHours = weekdays();
    smallHours.days = ReminderSetting::kEveryDay;
    smallHours.from = QTime(1, 0);
    smallHours.until = QTime(4, 0);
    WorkBreakSetting skipped = smallHours;
    skipped.from = QTime(2, 30);
    const QDate friday = kMonday.addDays(4);
    // The days on which the Berlin clocks go forward and back by an hour.
    const QDate springForward(2026, 3, 29);
    const QDate fallBack(2026, 10, 25);
    struct Case {
        const char* what;
        WorkBreakSetting setting;
        QDateTime at;
        std::optional<WorkingPeriod> period;
    };
    const WorkingPeriod fridayNight{on(friday, 22), on(friday.addDays(1), 6)};
    // 2:30 does not exist on the spring night, so the period starts two and a half real hours
    // after midnight, which the clock shows as 3:30. On the autumn night, 1:00 plus three and a
    // half real hours reads 3:30.
    const Case cases[] = {
        {"Friday night", fridayNights, on(friday, 23), fridayNight},
        {"on into Saturday", fridayNights, on(friday.addDays(1), 5, 59), fridayNight},
        {"its end", fridayNights, on(friday.addDays(1), 6), std::nullopt},
        {"Saturday night is not chosen", fridayNights, on(friday.addDays(1), 23), std::nullopt},
        {"Thursday night is not chosen", fridayNights, on(friday.addDays(-1), 23), std::nullopt},
        {"the night the clocks go forward: two hours", smallHours, on(springForward, 3, 30),
            WorkingPeriod{on(springForward, 1), on(springForward, 4)}},
        {"a start the clocks skip: as long after midnight", skipped, on(springForward, 3, 45),
            WorkingPeriod{on(springForward, 3, 30), on(springForward, 4)}},
        {"the night the clocks go back: four hours", smallHours,
            on(fallBack, 1).addSecs(3 * 3600 + 1800),
            WorkingPeriod{on(fallBack, 1), on(fallBack, 4)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workingPeriodAt(c.setting, c.at), c.period) << c.what;
    }
    EXPECT_EQ(on(springForward, 1).secsTo(on(springForward, 4)), 2 * 3600);
    EXPECT_EQ(on(fallBack, 1).secsTo(on(fallBack, 4)), 4 * 3600);
    // From Saturday 7:00, after the Friday night has ended, the next start is the next Friday at
    // 22:00.
    EXPECT_EQ(nextWorkingStart(fridayNights, on(friday.addDays(1), 7)), on(friday.addDays(7), 22));
    // With no day set there is no next start, so an invalid moment comes back.
    WorkBreakSetting noDay = weekdays();
    noDay.days = 0;
    EXPECT_FALSE(nextWorkingStart(noDay, monday(8)).isValid());
}

TEST(WorkBreakCount, CountsRealTimeAcrossAChangeOfTheClocks)
{
    // The period runs from midnight to 6:00 every day, so the spring clock change falls inside it.
    WorkBreakSetting smallHours = weekdays();
    smallHours.days = ReminderSetting::kEveryDay;
    smallHours.from = QTime(0, 0);
    smallHours.until = QTime(6, 0);
    const QDate springForward(2026, 3, 29);
    Walk walk(smallHours);
    // 1:58 to 3:01 on the clock is three minutes: no gap of an hour, no sleep.
    walk.walk({
        {.at = on(springForward, 1, 55)},
        {.at = on(springForward, 1, 58), .activeSeconds = 3 * kMin},
        {.at = on(springForward, 3, 1), .activeSeconds = 6 * kMin},
    });
}

} // namespace
