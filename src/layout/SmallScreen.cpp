/*
 * Tells a small display by either side and moves a control up a little.
 */
#include "layout/SmallScreen.h"

#include "layout/ControlSet.h"

bool isSmallDisplay(int widthTwips, int heightTwips)
{
    constexpr int kSmallSide = 7200;
    return widthTwips == kSmallSide || heightTwips == kSmallSide;
}

void shrinkTop(ControlSet& controls, const QString& name)
{
    const double top = controls.geometry(name).top();
    // For example, a Top of 1500 becomes 1410.
    controls.setTop(name, top - top * 0.06);
}
