#include "layout/ControlSet.h"
#include "layout/LargeFonts.h"
#include "playback/frmAsanaVideo.h"

namespace {
// The background fills the screen; the emblem comes to the front, larger, shown.
void largeFonts(ControlSet& controls)
{
    fitToScreen(controls, QStringLiteral("Image1"));
    const QString emblem = QStringLiteral("imgVideo");
    controls.bringToFront(emblem);
    controls.setWidth(emblem, 2860);
    controls.setHeight(emblem, 2860);
    controls.setVisible(emblem, true);
}
} // namespace

const ScreenLayouts frmAsanaVideo::kLayouts{.largeFonts = largeFonts};
