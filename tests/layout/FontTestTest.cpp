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
        EXPECT_EQ(systemFontHeight(c.dpi), c.fontHeight) << c.dpi;
        EXPECT_EQ(IsSmallFonts(FixedMetrics(12000, 9000, c.dpi)), c.small) << c.dpi;
    }
}

TEST(FontTest, ADesktopThatScalesTheProgramHasTheFontsOfItsScaledDpi)
{
    // The logical dpi stays 96 while the desktop scales by its font setting (Xft.dpi / 96).
    const struct {
        double ratio;
        bool small;
    } cases[] = {{1.0, true}, {1.02, true}, {1.25, false}, {1.5, false}, {2.0, false}};
    for (const auto& c : cases) {
        const FixedMetrics scaled(15360, 12288, 96, c.ratio);
        EXPECT_DOUBLE_EQ(scaled.fontDpi(), 96 * c.ratio);
        EXPECT_EQ(IsSmallFonts(scaled), c.small) << c.ratio;
        EXPECT_DOUBLE_EQ(scaled.twipsPerPixel(), 15.0) << "sizes stay in logical pixels";
    }
}

// The large-font layouts were made for about 120 dpi; from 144 dpi on the desktop scales the
// design layout whole, whether it does so by a device pixel ratio or by its logical dpi.
TEST(FontTest, LargeFontLayoutsUpTo143DpiAndTheDesignScaledWholeFrom144)
{
    const struct {
        double dpi;
        bool large;
    } cases[] = {
        {96, false}, {98, false}, {99, true}, {120, true}, {143, true}, {144, false}, {192, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(takesLargeFontLayouts(FixedMetrics(12000, 9000, c.dpi)), c.large) << c.dpi;
        EXPECT_EQ(takesLargeFontLayouts(FixedMetrics(12000, 9000, 96, c.dpi / 96)), c.large)
            << c.dpi << " as a device pixel ratio";
    }
}

} // namespace
