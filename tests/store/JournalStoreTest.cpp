/*
 * Tests the practice journal and the per-user preferences kept beside accounts. beginEntry returns
 * an increasing row id, or 0 when it writes nothing, and completeEntry later adds seconds and an
 * outcome. An entry never completed reads back as Stopped with zero seconds. The store is reopened
 * to show that entries and preferences last and follow a rename, then queried by time window,
 * newest first and by ended items.
 */
#include <gtest/gtest.h>

#include "store/StoreFiles.h"

namespace {

class JournalStoreTest : public StoreFileTest { };

TEST_F(JournalStoreTest, TheJournalKeepsEachEntryStoppedUntilItIsCompleted)
{
    const QDateTime nine(QDate(2026, 12, 13), QTime(9, 0));
    {
        auto store = open();
        ASSERT_EQ(store->accounts.addUser(someone("ASHA"), "pw", "12/13/2026"), SaveOutcome::Saved);
        ASSERT_EQ(store->accounts.addUser(unanswered(), "pw", "12/13/2026"), SaveOutcome::Saved);
        const qint64 program =
            store->journal.beginEntry("ASHA", practice(JournalEntry::Kind::Program, "", nine));
        const qint64 technique = store->journal.beginEntry(
            "ASHA", practice(JournalEntry::Kind::Technique, "Tadasana", nine.addSecs(1)));
        const qint64 other = store->journal.beginEntry(
            "RAVI", practice(JournalEntry::Kind::Relief, "RH-10", nine.addSecs(2)));
        // Ids increase in the order entries are begun, even across users.
        ASSERT_GT(program, 0);
        ASSERT_GT(technique, program);
        ASSERT_GT(other, technique);
        EXPECT_TRUE(store->journal.completeEntry(technique, 118, JournalEntry::Outcome::Ended));
        // An id past the last one completes nothing and returns false.
        EXPECT_FALSE(store->journal.completeEntry(other + 1, 5, JournalEntry::Outcome::Ended));
        // An empty user name writes nothing and gets 0.
        EXPECT_EQ(
            store->journal.beginEntry("", practice(JournalEntry::Kind::Relief, "RH-10", nine)), 0);
        // A preference never set reads back as a null QString.
        EXPECT_EQ(store->accounts.preference("ASHA", "ShowStreak"), QString());
        EXPECT_TRUE(store->accounts.setPreference("ASHA", "ShowStreak", "True"));
        // Setting it again replaces the earlier value.
        EXPECT_TRUE(store->accounts.setPreference("ASHA", "ShowStreak", "False"));
        EXPECT_FALSE(store->accounts.setPreference("", "ShowStreak", "True"));
        // A rename takes the journal and the preferences along.
        ASSERT_EQ(store->accounts.updateUser("ASHA", someone("ASHA R"), "pw"), SaveOutcome::Saved);
    }
    auto store = open();
    // The window runs from one second before nine to a day after, so it takes both entries of the
    // renamed user.
    const QList<JournalEntry> day =
        store->journal.journal("ASHA R", nine.addSecs(-1), nine.addDays(1));
    ASSERT_EQ(day.size(), 2);
    EXPECT_EQ(day[0].kind, JournalEntry::Kind::Program);
    EXPECT_EQ(day[0].startedAt, nine);
    // The program entry was never completed, so it stays Stopped with zero seconds.
    EXPECT_EQ(day[0].outcome, JournalEntry::Outcome::Stopped);
    EXPECT_EQ(day[0].seconds, 0);
    EXPECT_EQ(day[1].item, "Tadasana");
    EXPECT_EQ(day[1].outcome, JournalEntry::Outcome::Ended);
    EXPECT_EQ(day[1].seconds, 118);
    // From is included, to is not.
    EXPECT_EQ(store->journal.journal("ASHA R", nine.addSecs(1), nine.addDays(1)).size(), 1);
    EXPECT_EQ(store->journal.journal("ASHA R", nine.addSecs(-60), nine).size(), 0);
    // Nothing is left under the old name after the rename.
    EXPECT_TRUE(store->journal.journal("ASHA", nine.addSecs(-1), nine.addDays(1)).isEmpty());
    EXPECT_EQ(store->journal.journal("RAVI", nine, nine.addDays(1)).size(), 1);
    const QList<JournalEntry> latest = store->journal.latestEntries("ASHA R", 5);
    ASSERT_EQ(latest.size(), 2);
    // Newest first: the technique began one second after the program, so it leads, and a limit of
    // 1 keeps only it.
    EXPECT_EQ(latest[0], day[1]);
    EXPECT_EQ(store->journal.latestEntries("ASHA R", 1), QList<JournalEntry>{day[1]});
    EXPECT_EQ(store->journal.endedItems("ASHA R", JournalEntry::Kind::Technique),
        QStringList{"Tadasana"});
    // Only entries that ended count, so the stopped program gives none.
    EXPECT_TRUE(store->journal.endedItems("ASHA R", JournalEntry::Kind::Program).isEmpty());
}

} // namespace
