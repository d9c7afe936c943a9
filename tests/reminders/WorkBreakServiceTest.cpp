/*
 * Runs WorkBreakService end to end with a fixed clock, a fake idle source, recorded notifications
 * and callbacks that record each started session and each noted event. The fixture builds the
 * service last, from its own members. workUntil moves the clock forward in three-minute looks, and
 * answers arrive by calling a recorded notification's answered with a choice key. The tests then
 * check what the service asks, starts, notes and schedules.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "reminders/WorkBreakService.h"
#include "support/Doubles.h"
#include "support/FakeIdleSource.h"
#include "support/RecordedNotifications.h"

namespace {

// Monday 14 December 2026.
QDateTime monday(int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 12, 14), QTime(hour, minute));
}

WorkBreakSetting weekdays()
{
    WorkBreakSetting setting;
    setting.on = true;
    return setting;
}

class WorkBreakServiceTest : public ::testing::Test {
protected:
    // The quiet callback reads the fixture's quiet field at each call, so changing it between
    // looks takes effect at once; the last two callbacks record each started session and each
    // noted event with its user.
    WorkBreakService::Parts parts()
    {
        return {clock, idle, notifications, [this] { return quiet; },
            [this](const QString& user, const BreakOffer& offer) {
                started.append({user, offer});
            },
            [this](const QString& user, const WorkBreakEvent& event) {
                noted.append({user, event});
            }};
    }

    // Looks every three minutes from the clock's moment up to `until`, the person at work.
    void workUntil(const QDateTime& until)
    {
        // Includes until: from 9:00 to 9:48 it looks at 9:00, 9:03 and on up to 9:48, seventeen
        // looks.
        for (QDateTime at = clock.now(); at <= until; at = at.addSecs(180)) {
            clock.set(at);
            service.look();
        }
    }

    FixedClock clock;
    FakeIdleSource idle;
    RecordedNotifications notifications;
    Quiet quiet;
    QList<std::pair<QString, BreakOffer>> started;
    QList<std::pair<QString, WorkBreakEvent>> noted;
    // Declared last, so parts() refers only to members that are already constructed.
    WorkBreakService service{parts()};
};

// Fifty active minutes from 9:00 bring the offer at 9:50; Start restarts the count there, so the
// next offer comes at 10:40.
TEST_F(WorkBreakServiceTest, OffersTheBreakDueWithItsSessionAndStartPlaysIt)
{
    service.setUsers({{"ASHA", weekdays()}});
    clock.set(monday(9));
    workUntil(monday(9, 48));
    EXPECT_TRUE(notifications.asked.isEmpty());
    clock.set(monday(9, 50));
    service.look();
    ASSERT_EQ(notifications.asked.size(), 1);
    const RecordedNotifications::Asked& asked = notifications.asked[0];
    EXPECT_EQ(asked.summary, "Time for a 5-minute break, ASHA");
    EXPECT_EQ(asked.body, "Office - Relief in 5 Minutes (Audio Only)\nRelaxation 5 Mins.");
    ASSERT_EQ(asked.choices.size(), 3);
    EXPECT_EQ(asked.choices[0].label, "Start");
    EXPECT_EQ(asked.choices[1].label, "In 10 minutes");
    EXPECT_EQ(asked.choices[2].label, "Skip");

    asked.answered(asked.choices[0].key);
    const QList<std::pair<QString, BreakOffer>> relief{{"ASHA", {BreakOffer::Kind::Relief, 5}}};
    EXPECT_EQ(started, relief);
    EXPECT_EQ(WorkBreakService::offerHeading(started[0].second),
        "Office - Relief in 5 Minutes (Audio Only)");
    // The count starts again from the start of the break.
    workUntil(monday(10, 38));
    EXPECT_EQ(notifications.asked.size(), 1);
    clock.set(monday(10, 40));
    service.look();
    EXPECT_EQ(notifications.asked.size(), 2);
}

// Later at 9:51 brings the offer back after ten more active minutes, at the 10:02 look. The close
// without an answer does the same at 10:12. Skip there restarts the count, so nothing more comes
// by 11:00.
TEST_F(WorkBreakServiceTest, LaterSkipAndAClosedOfferAreTakenAsTheirRulesSay)
{
    service.setUsers({{"ASHA", weekdays()}});
    clock.set(monday(9));
    workUntil(monday(9, 51));
    ASSERT_EQ(notifications.asked.size(), 1);
    notifications.asked[0].answered("later");
    workUntil(monday(10, 0));
    EXPECT_EQ(notifications.asked.size(), 1);
    clock.set(monday(10, 2));
    service.look();
    ASSERT_EQ(notifications.asked.size(), 2);
    // Closed without an answer: as In 10 minutes.
    notifications.asked[1].answered(QString());
    workUntil(monday(10, 11));
    EXPECT_EQ(notifications.asked.size(), 2);
    clock.set(monday(10, 12));
    service.look();
    ASSERT_EQ(notifications.asked.size(), 3);
    notifications.asked[2].answered("skip");
    workUntil(monday(11, 0));
    EXPECT_EQ(notifications.asked.size(), 3);
    EXPECT_TRUE(started.isEmpty());
}

// Held back by full screen from 12:30 to 13:30, nothing is offered, yet a next look stays
// scheduled; with quiet cleared, the same 13:30 look offers the thirty-minute session.
TEST_F(WorkBreakServiceTest, QuietWhileHeldBackAndNoTimerWhileAway)
{
    WorkBreakSetting withPrevention = weekdays();
    withPrevention.preventionMinutes = 30;
    service.setUsers({{"ASHA", withPrevention}});
    quiet.fullScreen = true;
    clock.set(monday(12, 30));
    workUntil(monday(13, 30));
    EXPECT_TRUE(notifications.asked.isEmpty());
    EXPECT_TRUE(service.nextLook().isValid());
    quiet = {};
    service.look();
    ASSERT_EQ(notifications.asked.size(), 1);
    EXPECT_EQ(notifications.asked[0].summary, "Time for a 30-minute break, ASHA");
    EXPECT_EQ(notifications.asked[0].body,
        "Office - Prevention 30 Minutes (Audio Only)\nRelaxation 5 Mins. + Omkar Chanting 5 Mins. "
        "+ Deep Breathing 5 Mins. + Quiet Breathing 5 Mins. + Prana Dharana  ");

    // Away: the service schedules no look and emits awaitingReturn once.
    QSignalSpy awaiting(&service, &WorkBreakService::awaitingReturn);
    idle.said = Presence{0, true};
    clock.set(monday(13, 33));
    service.look();
    EXPECT_FALSE(service.nextLook().isValid());
    EXPECT_EQ(awaiting.count(), 1);
    // Outside the working hours: the next start.
    clock.set(monday(19));
    service.look();
    EXPECT_EQ(service.nextLook(), QDateTime(QDate(2026, 12, 15), QTime(9, 0)));
}

// Offered at 9:51 and skipped 30 s later, the count restarts at 9:51:30, so the second offer comes
// at the 10:42:30 look. The Later answer adds no event, and Start is noted at the third offer's
// moment, since the clock has not moved.
TEST_F(WorkBreakServiceTest, EachOfferSkipStartAndNaturalBreakIsNotedWhenItHappens)
{
    service.setUsers({{"ASHA", weekdays()}});
    clock.set(monday(9));
    workUntil(monday(9, 51));
    ASSERT_EQ(notifications.asked.size(), 1);
    const QDateTime firstOffer = clock.now();
    clock.set(firstOffer.addSecs(30));
    notifications.asked[0].answered("skip");
    workUntil(monday(10, 45));
    ASSERT_EQ(notifications.asked.size(), 2);
    const QDateTime secondOffer = clock.now();
    notifications.asked[1].answered("later");
    workUntil(secondOffer.addSecs(12 * 60));
    ASSERT_EQ(notifications.asked.size(), 3);
    const QDateTime thirdOffer = clock.now();
    notifications.asked[2].answered("start");
    // Away at the next look for ten minutes, longer than the break: a natural break on the
    // return.
    const QDateTime away = thirdOffer.addSecs(180);
    idle.said = Presence{0, true};
    clock.set(away);
    service.look();
    idle.said = Presence{0, false};
    clock.set(away.addSecs(600));
    service.look();

    using Noted = std::pair<QString, WorkBreakEvent>;
    const QList<Noted> expected{{"ASHA", {firstOffer, BreakKind::Offered}},
        {"ASHA", {firstOffer.addSecs(30), BreakKind::Skipped}},
        {"ASHA", {secondOffer, BreakKind::Offered}},
        {"ASHA", {thirdOffer, BreakKind::Offered}},
        {"ASHA", {thirdOffer, BreakKind::Taken}},
        {"ASHA", {away.addSecs(600), BreakKind::Natural}}};
    EXPECT_EQ(noted, expected);
}

// RAVI is dropped and ASHA's limit becomes twenty minutes, which the minutes already counted reach
// at the 9:20 look.
TEST_F(WorkBreakServiceTest, ChangedSettingsCountAtOnceAndAUserTurnedOffIsNotOffered)
{
    service.setUsers({{"ASHA", weekdays()}, {"RAVI", weekdays()}});
    clock.set(monday(9));
    workUntil(monday(9, 18));
    WorkBreakSetting sooner = weekdays();
    sooner.minutes = 20;
    service.setUsers({{"ASHA", sooner}});
    clock.set(monday(9, 20));
    service.look();
    ASSERT_EQ(notifications.asked.size(), 1);
    EXPECT_EQ(notifications.asked[0].summary, "Time for a 5-minute break, ASHA");
    // An answer that comes after its user turned work breaks off does nothing.
    service.setUsers({});
    notifications.asked[0].answered("start");
    EXPECT_TRUE(started.isEmpty());
    // With no users nothing is offered up to 11:00, and no look is scheduled.
    workUntil(monday(11, 0));
    EXPECT_EQ(notifications.asked.size(), 1);
    EXPECT_FALSE(service.nextLook().isValid());
}

} // namespace
