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
