#include "app/frmSplash.h"

#include "app/Services.h"
#include "controls/AfterPaint.h"
#include "controls/DesignTable.h"
#include "controls/Twips.h"
#include "layout/ScreenAdaptation.h"

namespace {
constexpr double kWidth = 7200;
constexpr double kHeight = 4800;

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, kWidth, kHeight}, "splash"),
};
// clang-format on
} // namespace

std::span<const ControlDesign> frmSplash::design()
{
    return kDesign;
}

QSizeF frmSplash::designSize()
{
    return {kWidth, kHeight};
}

frmSplash::frmSplash(Forms& forms, Services& services)
    : Screen(forms, QString::fromLatin1(kName)), services_(services)
{
}

void frmSplash::createControls(QWidget* window)
{
    window->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    window->setWindowTitle(QStringLiteral("Pravanta"));
    twips::setWindowSize(window, kWidth, kHeight, services_.display);
    controls_ = DesignedControls(window, kDesign, services_.display);
}

void frmSplash::Form_Resize()
{
    adaptScreen(name(), window(), controls_, services_.display);
}

void frmSplash::showAtOnce()
{
    show();
    if (QWidget* w = window()) {
        showPainted(w);
    }
}
