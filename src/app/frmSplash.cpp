/*
 * Builds the splash screen from a one-row design table: the picture Image1 draws the "splash"
 * artwork over the whole 7200 by 4800 twip area, in a frameless splash window. showAtOnce shows
 * the screen and does not return until the window has been painted.
 */
#include "app/frmSplash.h"

#include "app/Services.h"
#include "controls/AfterPaint.h"
#include "controls/DesignTable.h"
#include "controls/Twips.h"
#include "layout/ControlSet.h"
#include "layout/LargeFonts.h"

namespace {
// In twips, like every place in the design table; the single picture row covers exactly this area.
constexpr double kWidth = 7200;
constexpr double kHeight = 4800;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "splash"),
};
// clang-format on

constexpr ScreenDesign kScreen{.name = frmSplash::kName,
    .title = QT_TRANSLATE_NOOP("frmSplash", "Pravanta"),
    .width = kWidth,
    .height = kHeight,
    .rows = kDesign,
    .layouts = &frmSplash::kLayouts,
    .windowFlags = Qt::SplashScreen | Qt::FramelessWindowHint};

// The splash window has no background of its own: the artwork is Image1 alone.
void largeFonts(ControlSet& controls)
{
    const QString background = QStringLiteral("Image1");
    controls.setVisible(background, true);
    fitToScreen(controls, background);
}
} // namespace

const ScreenLayouts frmSplash::kLayouts{.largeFonts = largeFonts, .onEveryResize = true};

std::span<const ControlDesign> frmSplash::design()
{
    return kDesign;
}

QSizeF frmSplash::designSize()
{
    return {kWidth, kHeight};
}

frmSplash::frmSplash(Forms& forms, Services& services)
    : DesignedScreen(forms, services, kScreen) { }

void frmSplash::Form_Resize()
{
    layOut();
}

void frmSplash::showAtOnce()
{
    show();
    // showPainted waits up to its default 300 ms for the window system to expose the window, then
    // repaints it.
    if (QWidget* w = window()) {
        showPainted(w);
    }
}
