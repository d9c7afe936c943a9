#pragma once

class DisplayMetrics;

// The font test: small fonts when the reference system font is at most 16 pixels high.
//
// That font (the system font the screens were designed with) is 16 pixels high at 96 logical
// dots per inch and scales with the dpi, so its height here is 16 * dpi / 96 rounded to whole
// pixels: 96 dpi gives 16 (small fonts), 120 dpi gives 20 (large fonts), and any dpi from 99 up
// counts as large.
int SystemFontHeight(double logicalDpi);
bool IsSmallFonts(const DisplayMetrics& display);
