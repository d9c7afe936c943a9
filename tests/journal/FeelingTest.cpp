/*
 * Checks the feeling helpers: whether a user is asked to rate a practice, kept per user in fake
 * accounts, and the trend of past ratings with its text form.
 */
#include <gtest/gtest.h>

#include "journal/Feeling.h"
#include "support/FakeUserStores.h"

namespace {

JournalEntry rated(int day, int before, int after)
{
    JournalEntry entry;
    entry.startedAt = QDateTime(QDate(2026, 12, day), QTime(7, 0));
    entry.feelBefore = before;
    entry.feelAfter = after;
    return entry;
}

TEST(FeelingTest, AskedOfAPractisingUserUntilTheyTurnItOff)
{
    FakeUserStores users;
    // An empty name is never asked. Any other user is asked until setAsked turns it off for that
    // user alone.
    EXPECT_FALSE(feeling::asked(users.accounts, QString()));
    EXPECT_TRUE(feeling::asked(users.accounts, "ASHA"));
    feeling::setAsked(users.accounts, "ASHA", false);
    EXPECT_FALSE(feeling::asked(users.accounts, "ASHA"));
    EXPECT_TRUE(feeling::asked(users.accounts, "RAVI"));
    feeling::setAsked(users.accounts, "ASHA", true);
    EXPECT_TRUE(feeling::asked(users.accounts, "ASHA"));
}

// Every answer shows as it came: before, after or both; a value no rating has is no answer.
TEST(FeelingTest, TheTrendHoldsEveryAnswerOldestFirstAndReadsAsText)
{
    EXPECT_TRUE(feeling::trend({}).isEmpty());
    EXPECT_EQ(feeling::trendText({}), "No ratings yet.");
    // From seven entries given newest first, the trend holds the first five in reverse. Dec 8,
    // with no answer, is absent, and Dec 9's before value of 9 shows as no answer, leaving "1
    // after".
    const QList<JournalEntry> newestFirst = {rated(13, 4, 2), rated(12, 5, 0), rated(11, 0, 1),
        rated(10, 3, 3), rated(9, 9, 1), rated(8, 0, 0), rated(7, 6, -1)};
    const QList<JournalEntry> trend = feeling::trend(newestFirst);
    ASSERT_EQ(trend.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(trend[i], newestFirst[4 - i]);
    }
    EXPECT_EQ(feeling::trendText(trend),
        "Dec 9: 1 after\nDec 10: 3 before, 3 after\nDec 11: 1 after\nDec 12: 5 before\n"
        "Dec 13: 4 before, 2 after");
    EXPECT_EQ(feeling::trendText(feeling::trend({rated(12, 5, 0)})), "Dec 12: 5 before");
}

} // namespace
