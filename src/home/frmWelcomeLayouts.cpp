#include "home/frmWelcome.h"
#include "layout/ControlSet.h"

namespace {
void smallDisplay(ControlSet& controls)
{
    controls.setVisible(QStringLiteral("lblTopImages"), true);
    controls.setLeft(QStringLiteral("lblTopImages"), 7120);
    const QString browser = QStringLiteral("webshow");
    controls.setWidth(browser, 7200);
    controls.setHeight(browser, 5500);
    controls.setLeft(browser, 2400);
    controls.setPairTop({"imgCopyRight", "imgCopyRightOv"}, 6960);
    controls.setPairLeft({"imgCopyRight", "imgCopyRightOv"}, 2600);
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7120);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 8070);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 9120);
}

// The home screen's own additions to the left column (Further Program, My Progress and the music
// controls) move below the column's last designed button, which the layout above moves down
// over them: the designed buttons keep their places and sizes.
void moveAdditions(ControlSet& controls)
{
    // Practice Sessions ends at 4850; the additions follow on the design's rhythm of 600.
    controls.setPairTop({"imgFurtherProgram", "imgFurtherProgramOvr"}, 5000);
    controls.setPairTop({"imgProgress", "imgProgressOvr"}, 5600);
    // The music controls keep their design spacing below My Progress.
    constexpr double kMusicDown = 1040;
    for (const char* name :
        {"imgMusicOn", "imgMusicOff", "cmdMusicOn", "cmdMusicOff", "lblVolume", "sldVolume"}) {
        const QString control = QString::fromLatin1(name);
        controls.setTop(control, controls.geometry(control).top() + kMusicDown);
    }
}

// Runs after the small display's layout and overrides it where both set the same property.
void largeFonts(ControlSet& controls)
{
    controls.setVisible(QStringLiteral("lblTopImages"), false);
    controls.setPairTop({"imgHome", "imgHomeOvr"}, 1700);
    controls.setPairTop({"imgYoga", "imgYogaOvr"}, 2600);
    controls.setPairTop({"imgPProgram", "imgPProgramOvr"}, 3500);
    controls.setPairTop({"imgPracticeSession", "imgPracticeSessionOvr"}, 4400);
    controls.setPairTop(
        {"imghelp", "imgHelpOvr", "imgCredits", "imgCreditsOvr", "imgExit", "imgExitOvr"}, 500);
    controls.setPairTop({"imgCopyRight", "imgCopyRightOv"}, 6800);
    const QString browser = QStringLiteral("webshow");
    controls.setTop(browser, 1100);
    controls.setLeft(browser, 2000);
    controls.setWidth(browser, 7500);
    controls.setPairTop({"imgURL", "imgURLOvr"}, 800);
    controls.setPairLeft({"imgURL", "imgURLOvr"}, 3800);
    moveAdditions(controls);
}
} // namespace

const ScreenLayouts frmWelcome::kLayouts{
    .smallDisplay = smallDisplay, .smallDisplayWithLargeFonts = true, .largeFonts = largeFonts};
