#include <gtest/gtest.h>

#include <QString>

#include "app/IndexedArray.h"

namespace {

TEST(IndexedArrayTest, IndexesFromItsFirstToItsLastSlot)
{
    OneBased<QString, 3> names;
    names[1] = QStringLiteral("first");
    names[3] = QStringLiteral("last");
    EXPECT_EQ(names[1], "first");
    EXPECT_EQ(names[2], "");
    EXPECT_EQ(names[3], "last");
    EXPECT_FALSE(names.contains(0));
    EXPECT_FALSE(names.contains(4));
}

// The check stays on in the builds users run, so a wrong index stops at once instead of
// reading or writing a neighbour's memory.
TEST(IndexedArrayDeathTest, AnIndexOutsideTheListStopsTheProgramNamingIt)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    OneBased<int, 19> levels;
    ZeroBased<int, 17> row;
    EXPECT_DEATH(levels[0] = 1, "Index 0 is outside the list 1..19");
    EXPECT_DEATH(levels[20] = 1, "Index 20 is outside the list 1..19");
    const ZeroBased<int, 17>& readOnly = row;
    EXPECT_DEATH(static_cast<void>(readOnly[18]), "Index 18 is outside the list 0..17");
}

} // namespace
