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
    EXPECT_FALSE(feeling::asked(users.accounts, QString()));
    EXPECT_TRUE(feeling::asked(users.accounts, "ASHA"));
    feeling::setAsked(users.accounts, "ASHA", false);
    EXPECT_FALSE(feeling::asked(users.accounts, "ASHA"));
    EXPECT_TRUE(feeling::asked(users.accounts, "RAVI"));
    feeling::setAsked(users.accounts, "ASHA", true);
    EXPECT_TRUE(feeling::asked(users.accounts, "ASHA"));
}

TEST(FeelingTest, TheTrendHoldsOnlyWholePairsOldestFirstAndReadsAsText)
{
    EXPECT_TRUE(feeling::trend({}).isEmpty());
    EXPECT_EQ(feeling::trendText({}), "No ratings yet.");
    const QList<JournalEntry> newestFirst = {
        rated(13, 4, 2), rated(12, 5, 0), rated(11, 0, 1), rated(10, 3, 3), rated(9, 9, 1)};
    const QList<JournalEntry> trend = feeling::trend(newestFirst);
    ASSERT_EQ(trend.size(), 2);
    EXPECT_EQ(trend[0], newestFirst[3]);
    EXPECT_EQ(trend[1], newestFirst[0]);
    EXPECT_EQ(feeling::trendText(trend), "Dec 10: 3 before, 3 after\nDec 13: 4 before, 2 after");
}

} // namespace
