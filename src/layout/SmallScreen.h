#pragma once

#include <QString>

class ControlSet;

// A small display: 7200 twips wide or high (640 x 480 pixels with small fonts, 800 x 600 with
// large ones). The screens are designed for 800 x 600 pixels or more with small fonts; on a small
// display the screens whose layouts say so are rearranged to fit (see ScreenLayouts), and any
// other screen is left as designed.
bool isSmallDisplay(int widthTwips, int heightTwips);

// A control's Top shrinks to 0.94 of itself: its Top less 0.06 of it, not rounded.
void shrinkTop(ControlSet& controls, const QString& name);
