#include "layout/FontTest.h"

#include <cmath>

#include "platform/DisplayMetrics.h"

int SystemFontHeight(double logicalDpi)
{
    return static_cast<int>(std::lround(16.0 * logicalDpi / 96.0));
}

bool IsSmallFonts(const DisplayMetrics& display)
{
    return SystemFontHeight(display.logicalDpi()) <= 16;
}
