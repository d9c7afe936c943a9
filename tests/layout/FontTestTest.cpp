#include <gtest/gtest.h>

#include "layout/FontTest.h"
#include "support/Doubles.h"

namespace {

TEST(FontTest, ReadsTheSystemFontHeightFromTheDpi)
{
    const struct {
        double dpi;
        int fontHeight;
        bool small;
    } cases[] = {
        {72, 12, true},
        {96, 16, true},
        {98, 16, true},
        {99, 17, false},
        {120, 20, false},
        {144, 24, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SystemFontHeight(c.dpi), c.fontHeight) << c.dpi;
        EXPECT_EQ(IsSmallFonts(FixedMetrics(12000, 9000, c.dpi)), c.small) << c.dpi;
    }
}

} // namespace
