/*
 * Decides from the display's font dpi whether fonts are small and whether large-font layouts
 * apply.
 */
#include "layout/FontTest.h"

#include <cmath>

#include "controls/DisplayMetrics.h"

int systemFontHeight(double fontDpi)
{
    return static_cast<int>(std::lround(16.0 * fontDpi / 96.0));
}

bool IsSmallFonts(const DisplayMetrics& display)
{
    return systemFontHeight(display.fontDpi()) <= 16;
}

bool takesLargeFontLayouts(const DisplayMetrics& display)
{
    constexpr double kHighResolutionDpi = 144;
    // At 120 dpi this is true; at 96 or 144 dpi, false.
    return !IsSmallFonts(display) && display.fontDpi() < kHighResolutionDpi;
}
