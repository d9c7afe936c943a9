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
                largeFontsLogin(controls);
            } else {
                largeFontsHome(controls);
                largeFontsHomeAdditions(controls);
            }
        }
        return;
    }
    if (screen == QLatin1String("frmGeneralDetails") ||
        screen == QLatin1String("frmMedicalDetails")) {
        if (smallFonts) {
            AdjustForScreen(screen, controls, display);
        } else if (screen == QLatin1String("frmGeneralDetails")) {
            largeFontsRegistration(controls);
        } else {
            largeFontsQuestionnaire(controls);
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
        {"frmBackache", largeFontsBackgroundFit},
        {"frmHeadache", largeFontsBackgroundFit},
        {"frmHeart", largeFontsBackgroundFit},
        {"frmHypertension", largeFontsBackgroundFit},
        {"frmQTRequest", largeFontsBackgroundFit},
        {"frmSleep", largeFontsSleep},
        {"frmAsanaVideo", largeFontsAsanaVideo},
        {"frmSplash", largeFontsSplash},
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
