#pragma once

class ControlSet;
class DesignedControls;
class DisplayMetrics;
class QWidget;

// A layout: moves, resizes, shows or hides a screen's controls, named as the screen names them.
using Layout = void (*)(ControlSet& controls);

// A screen's own layouts, declared beside the screen. The screens are designed for a display of
// 800 x 600 pixels or more with small fonts; a screen that needs more than its design elsewhere
// says what here, and the rules below choose when each runs.
struct ScreenLayouts {
    // On a display 7200 twips wide or high (640 x 480 pixels with small fonts, 800 x 600 with
    // large ones), with small fonts, and with large fonts too when `smallDisplayWithLargeFonts`
    // (then before the large-font layout, which overrides it where both set the same property).
    Layout smallDisplay = nullptr;
    bool smallDisplayWithLargeFonts = false;
    // A small display that the screen fits as designed all the same; null for none.
    bool (*fitsSmallDisplay)(int widthTwips, int heightTwips) = nullptr;
    // With large fonts of up to 143 dpi (see takesLargeFontLayouts), where a twip is fewer
    // pixels and text takes more room.
    Layout largeFonts = nullptr;
    // The layouts run on every resize of the window instead of once at the end of each load (a
    // window the desktop sizes itself, as the splash's).
    bool onEveryResize = false;

    bool any() const { return smallDisplay || largeFonts; }
};

// The background picture Image1 takes the screen's outer size with large fonts.
void fitBackground(ControlSet& controls);
inline constexpr ScreenLayouts kBackgroundFitsTheScreen{.largeFonts = fitBackground};

// Fits a screen to the display it is shown on: runs the screen's layouts that the display
// calls for, in order. A desktop of 144 dpi or more is treated as small fonts scaled whole (see
// takesLargeFontLayouts).
void adaptScreen(const ScreenLayouts& layouts, ControlSet& controls, const DisplayMetrics& display);

// The same for a loaded screen's window and the controls built from its design table; then
// controls that the rules brought together are kept apart (see keepApart).
void adaptScreen(const ScreenLayouts& layouts, QWidget* window, const DesignedControls& controls,
    const DisplayMetrics& display);
