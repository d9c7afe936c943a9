/*
 * Reads the primary screen through Qt on every call; with no screen the size is 0 twips, and a
 * missing or non-positive dpi or ratio becomes 96 or 1, so twipsPerPixel never divides by zero.
 */
#include "controls/DisplayMetrics.h"

#include <cmath>

#include <QGuiApplication>
#include <QScreen>

namespace {
const QScreen* primaryScreen()
{
    return QGuiApplication::primaryScreen();
}
} // namespace

int ScreenMetrics::widthTwips() const
{
    const QScreen* screen = primaryScreen();
    // Pixels become twips by the logical dpi and are rounded to the nearest: 1920 pixels at 96 dpi
    // give 1920 × 15 = 28800 twips.
    return screen ? static_cast<int>(std::lround(toTwips(screen->geometry().width()))) : 0;
}

int ScreenMetrics::heightTwips() const
{
    const QScreen* screen = primaryScreen();
    return screen ? static_cast<int>(std::lround(toTwips(screen->geometry().height()))) : 0;
}

double ScreenMetrics::logicalDpi() const
{
    const QScreen* screen = primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

double ScreenMetrics::devicePixelRatio() const
{
    const QScreen* screen = primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return ratio > 0 ? ratio : 1.0;
}
