#pragma once

class DisplayMetrics;

// The font test: small fonts when the reference system font is at most 16 pixels high.
//
// That font (the system font the screens were designed with) is 16 pixels high at 96 dots per
// inch and scales with the dpi the desktop draws its fonts at, so its height here is
// 16 * dpi / 96 rounded to whole pixels: 96 dpi gives 16 (small fonts), 120 dpi gives 20 (large
// fonts), and any dpi from 99 up counts as large. That dpi is the display's font dpi: a desktop
// that scales the program (a device pixel ratio of 1.25 at a logical 96 dpi) has large fonts as
// one that reports 120 dpi does, while the display's size in twips is the same either way.
int systemFontHeight(double fontDpi);
bool IsSmallFonts(const DisplayMetrics& display);

// Whether the screens take their large-font layouts: with large fonts of up to 143 dpi, those
// the layouts were made for (about 120). From 144 dpi on (a desktop at 150 % or more) the
// display is a high-resolution one: Qt scales the whole program to it (a device pixel ratio of
// 1.5 or 2), as a desktop scales a program made for small fonts, and the screens keep their
// design layout, scaled whole.
bool takesLargeFontLayouts(const DisplayMetrics& display);
