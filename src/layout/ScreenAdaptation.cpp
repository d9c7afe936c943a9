/*
 * Chooses which of a screen's layouts the display calls for and runs them, the small-display one
 * before the large-font one, then keeps a real window's controls apart.
 */
#include "layout/ScreenAdaptation.h"

#include "controls/DisplayMetrics.h"
#include "layout/ControlSet.h"
#include "layout/FontTest.h"
#include "layout/KeepApart.h"
#include "layout/ScreenControls.h"
#include "layout/SmallScreen.h"

void adaptScreen(const ScreenLayouts& layouts, ControlSet& controls, const DisplayMetrics& display)
{
    const bool largeFonts = takesLargeFontLayouts(display);
    const int width = display.widthTwips();
    const int height = display.heightTwips();
    // Skipped with large fonts unless the screen asks for it, and when the screen says it fits
    // this small display as designed.
    if (layouts.smallDisplay && (!largeFonts || layouts.smallDisplayWithLargeFonts) &&
        isSmallDisplay(width, height) &&
        !(layouts.fitsSmallDisplay && layouts.fitsSmallDisplay(width, height))) {
        layouts.smallDisplay(controls);
    }
    if (largeFonts && layouts.largeFonts) {
        layouts.largeFonts(controls);
    }
}

void adaptScreen(const ScreenLayouts& layouts, QWidget* window, const DesignedControls& controls,
    const DisplayMetrics& display)
{
    ScreenControls screenControls(window, controls, display);
    adaptScreen(layouts, screenControls, display);
    keepApart(screenControls);
}
