#include "layout/ScreenAdaptation.h"

#include "core/ScreenNames.h"
#include "layout/ControlSet.h"
#include "layout/FontTest.h"
#include "layout/KeepApart.h"
#include "layout/LargeFonts.h"
#include "layout/ScreenControls.h"
#include "layout/SmallScreen.h"

void adaptScreen(const QString& screen, ControlSet& controls, const DisplayMetrics& display)
{
    const bool smallFonts = !takesLargeFontLayouts(display);
    if (screen == screens::frmLogin || screen == screens::frmWelcome) {
        AdjustForScreen(screen, controls, display);
        if (!smallFonts) {
            if (screen == screens::frmLogin) {
                largeFontsLogin(controls);
            } else {
                largeFontsHome(controls);
                largeFontsHomeAdditions(controls);
            }
        }
        return;
    }
    if (screen == screens::frmGeneralDetails || screen == screens::frmMedicalDetails) {
        if (smallFonts) {
            AdjustForScreen(screen, controls, display);
        } else if (screen == screens::frmGeneralDetails) {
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
        QLatin1StringView screen;
        void (*layout)(ControlSet&);
    } largeFontOnly[] = {
        {screens::frmBackache, largeFontsBackgroundFit},
        {screens::frmHeadache, largeFontsBackgroundFit},
        {screens::frmHeart, largeFontsBackgroundFit},
        {screens::frmHypertension, largeFontsBackgroundFit},
        {screens::frmQTRequest, largeFontsBackgroundFit},
        {screens::frmSleep, largeFontsSleep},
        {screens::frmAsanaVideo, largeFontsAsanaVideo},
        {screens::frmSplash, largeFontsSplash},
    };
    for (const auto& entry : largeFontOnly) {
        if (screen == entry.screen) {
            entry.layout(controls);
        }
    }
}

void adaptScreen(const QString& screen, QWidget* window, const DesignedControls& controls,
    const DisplayMetrics& display)
{
    ScreenControls screenControls(window, controls, display);
    adaptScreen(screen, screenControls, display);
    keepApart(screenControls);
}
