/*
 * Tests reminder settings per user. setReminder accepts only existing users and a valid time,
 * reminder() reads back one user's setting or a default one, and remindedUsers lists only users
 * whose reminders are on. A rename moves the setting, and replacing a user from a user file clears
 * it.
 */
#include <gtest/gtest.h>

#include "store/StoreFiles.h"

namespace {

class ReminderStoreTest : public StoreFileTest { };

TEST_F(ReminderStoreTest, RemindersAreKeptPerUserAndFollowARename)
{
    auto store = open();
    ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
    ASSERT_EQ(store->accounts.addUser(someone("RAVI"), "pw", "12/13/2026"), SaveOutcome::Saved);
    const ReminderSetting evening{true, ReminderSetting::kEveryDay, QTime(18, 45, 30)};
    EXPECT_TRUE(store->reminderSettings.setReminder("ASHA", evening));
    // A valid setting that is switched off is still stored.
    EXPECT_TRUE(
        store->reminderSettings.setReminder("RAVI", ReminderSetting{false, 1, QTime(6, 0)}));
    // Nobody else gets a reminder, and a setting without a time is refused.
    EXPECT_FALSE(store->reminderSettings.setReminder("NOBODY", evening));
    // A null QTime is not a valid time, so the whole setting is refused.
    EXPECT_FALSE(store->reminderSettings.setReminder("ASHA", ReminderSetting{true, 1, QTime()}));
    EXPECT_EQ(store->reminderSettings.reminder("ASHA"), evening);
    EXPECT_EQ(store->reminderSettings.reminder("RAVI"), (ReminderSetting{false, 1, QTime(6, 0)}));
    // The second user's reminder is off, so only the first is listed.
    EXPECT_EQ(store->reminderSettings.remindedUsers(), (QList<UserReminder>{{"ASHA", evening}}));

    UserRecord renamed = someone("ASHA R");
    ASSERT_EQ(store->accounts.updateUser("ASHA", renamed, "pw"), SaveOutcome::Saved);
    EXPECT_EQ(store->reminderSettings.remindedUsers(), (QList<UserReminder>{{"ASHA R", evening}}));
    // The old name reads back as a default-constructed setting.
    EXPECT_EQ(store->reminderSettings.reminder("ASHA"), ReminderSetting{});

    // A user replaced from a user file starts without reminders.
    std::optional<UserArchive> file = store->userFiles.archive("ASHA R");
    ASSERT_TRUE(file);
    // Restoring with true replaces the existing account of that name, and its reminder goes with
    // it.
    EXPECT_EQ(store->userFiles.restore(*file, true), SaveOutcome::Saved);
    EXPECT_EQ(store->reminderSettings.remindedUsers(), QList<UserReminder>{});
}

} // namespace
