#include <gtest/gtest.h>

#include "journal/Feeling.h"
#include "support/Doubles.h"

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
    FakeUserStore users;
    EXPECT_FALSE(feeling::asked(users, QString()));
    EXPECT_TRUE(feeling::asked(users, "ASHA"));
    feeling::setAsked(users, "ASHA", false);
    EXPECT_FALSE(feeling::asked(users, "ASHA"));
    EXPECT_TRUE(feeling::asked(users, "RAVI"));
    feeling::setAsked(users, "ASHA", true);
    EXPECT_TRUE(feeling::asked(users, "ASHA"));
}

TEST(FeelingTest, TheAnswerIsARatingFromOneToFiveOrNothing)
{
    FakeUserStore users;
    ScriptedDialogs dialogs;
    // Esc, a rating, and a number the rating has no place for.
    dialogs.choices = {0, 3, 6, 5};
    const auto ask = [&] {
        return feeling::ask(users, dialogs, "ASHA", feeling::When::Before, nullptr);
    };
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(ask(), 3);
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(dialogs.questions.size(), 3);
    // Turned off, or nobody practising: not asked at all.
    feeling::setAsked(users, "ASHA", false);
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(feeling::ask(users, dialogs, QString(), feeling::When::After, nullptr), 0);
    EXPECT_EQ(dialogs.questions.size(), 3);
    EXPECT_EQ(dialogs.choices, QList<int>{5});
    EXPECT_EQ(feeling::names().size(), feeling::kMostStressed);
    EXPECT_EQ(feeling::tips().size(), feeling::kMostStressed);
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
