#include "layout/ScreenAdaptation.h"

#include "layout/ControlSet.h"
#include "layout/FontTest.h"
#include "layout/KeepApart.h"
#include "layout/LargeFonts.h"
#include "layout/ScreenControls.h"
#include "layout/SmallScreen.h"

void adaptScreen(const QString& screen, ControlSet& controls, const DisplayMetrics& display)
{
    const bool smallFonts = IsSmallFonts(display);
    if (screen == QLatin1String("frmLogin") || screen == QLatin1String("frmWelcome")) {
        AdjustForScreen(screen, controls, display);
        if (!smallFonts) {
            if (screen == QLatin1String("frmLogin")) {
                LargeFontsLogin(controls);
            } else {
                LargeFontsHome(controls);
            }
        }
        return;
    }
    if (screen == QLatin1String("frmGeneralDetails") ||
        screen == QLatin1String("frmMedicalDetails")) {
        if (smallFonts) {
            AdjustForScreen(screen, controls, display);
        } else if (screen == QLatin1String("frmGeneralDetails")) {
            LargeFontsRegistration(controls);
        } else {
            LargeFontsQuestionnaire(controls);
        }
        return;
    }
    if (smallFonts) {
        return;
    }
    const struct {
        const char* screen;
        void (*layout)(ControlSet&);
    } largeFontOnly[] = {
        {"frmBackache", LargeFontsBackgroundFit},
        {"frmHeadache", LargeFontsBackgroundFit},
        {"frmHeart", LargeFontsBackgroundFit},
        {"frmHypertension", LargeFontsBackgroundFit},
        {"frmQTRequest", LargeFontsBackgroundFit},
        {"frmSleep", LargeFontsSleep},
        {"frmAsanaVideo", LargeFontsAsanaVideo},
        {"frmSplash", LargeFontsSplash},
    };
    for (const auto& entry : largeFontOnly) {
        if (screen == QLatin1String(entry.screen)) {
            entry.layout(controls);
        }
    }
}

void adaptScreen(const QString& screen, QWidget* window, const DesignedControls& controls,
    const DisplayMetrics& display)
{
    ScreenControls screenControls(window, controls, display);
    adaptScreen(screen, screenControls, display);
    KeepApart(screenControls);
}
