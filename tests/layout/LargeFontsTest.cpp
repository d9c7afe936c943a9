/*
 * Runs the screens' layout rules on in-memory fixture screens and checks where each control lands.
 * Each test builds a fixture such as loginScreen(), passes it with a screen's ScreenLayouts and a
 * FixedMetrics display to adaptScreen, and compares the named controls with exact twip places,
 * visibility, captions or font sizes. Two 120 dpi displays are used throughout: a small one of
 * 9600 x 7200 twips and a large one of 12000 x 9000. One test also runs keepApart after
 * adaptation, to check that the adapted layout survives it unchanged.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "app/frmSplash.h"
#include "home/frmWelcome.h"
#include "layout/KeepApart.h"
#include "layout/LargeFonts.h"
#include "layout/LeftTable.h"
#include "layout/ScreenAdaptation.h"
#include "medical/frmMedicalDetails.h"
#include "medical/frmSleep.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"

namespace {

// One control's expected place in twips; visible defaults to true, so only hidden controls need to
// say so.
struct Expected {
    const char* name;
    QRectF place;
    bool visible = true;
};

// Checks only the controls listed; any other control on the screen may be anywhere. Places must
// match exactly through expectPlace.
void expectControls(const MemoryControls& controls, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) {
        expectPlace(controls, e.name, e.place);
        EXPECT_EQ(controls[e.name].visible, e.visible) << e.name;
    }
}

// 800 x 600 pixels at 120 dpi, and a display large enough for every design.
const FixedMetrics kSmallLarge(9600, 7200, 120);
// At 120 dpi a pixel is 12 twips, so this display is 1000 x 750 pixels and the small one is 800 x
// 600.
const FixedMetrics kLargeLarge(12000, 9000, 120);

// scaledToEven multiplies the top by numerator / denominator and rounds exact halves to the even
// integer. For example, 25 * 86 / 100 = 21.5 gives 22, but 75 * 86 / 100 = 64.5 gives 64. Likewise
// 1185 * 9 / 10 = 1066.5 stays 1066 and 1195 * 9 / 10 = 1075.5 goes up to 1076. The
// single-precision 1494.6 gives about 1345.14, which rounds down to 1345.
TEST(LargeFonts, ScaledTopsRoundToTheEvenNeighbourAtAHalf)
{
    const struct {
        double top;
        int numerator;
        int denominator;
        double scaled;
    } cases[] = {
        {50, 86, 100, 43},
        {2280, 86, 100, 1961},
        {25, 86, 100, 22}, // 21.5
        {75, 86, 100, 64}, // 64.5
        {1185, 9, 10, 1066}, // 1066.5
        {1195, 9, 10, 1076}, // 1075.5
        {1590, 9, 10, 1431},
        {f(1494.6), 9, 10, 1345},
        {0, 9, 10, 0},
    };
    // The top is printed with a failing case, so it shows which row broke.
    for (const auto& c : cases) {
        EXPECT_EQ(scaledToEven(c.top, c.numerator, c.denominator), c.scaled) << c.top;
    }
}

// On the small display the background moves 400 twips left, to -400, and UserName moves with it
// from 5400 to 5000.
TEST(LargeFonts, LoginButtonColumnFollowsTheSmallDisplayMove)
{
    MemoryControls screen = loginScreen();
    adaptScreen(frmLogin::kLayouts, screen, kSmallLarge);
    // The value 8650.895 as a float holds it, the same value ScreenControlsTest reads back after
    // setLeft. Comparing with it exactly means any double-precision path would fail.
    const double column = 8650.89453125;
    expectControls(screen,
        {
            {"Image1", {-400, 0, 9600, 6900}},
            {"UserName", {5000, 1300, 3300, 330}},
            {"imgOK", {column, 1850, 540, 330}},
            {"imgOK1", {column, 1850, 540, 330}},
            {"imgEdit", {column, 1300, 540, 330}},
            {"imgEdit1", {column, 1300, 540, 330}},
            {"imgPlay", {column, 3300, 540, 330}},
            {"imgPlay1", {column, 3300, 540, 330}},
            {"imgExit", {6740, 5900, 1560, 420}},
            {"imgExitOvr", {6740, 5900, 1560, 420}},
        });

    // On the large display UserName keeps its 5400, yet imgPlay1 still stands in the same column
    // as on the small display.
    MemoryControls unmoved = loginScreen();
    adaptScreen(frmLogin::kLayouts, unmoved, kLargeLarge);
    expectPlace(unmoved, "imgPlay1", {column, 3300, 540, 330});
    expectPlace(unmoved, "UserName", {5400, 1300, 3300, 330});
}

// With kSmallLarge the home screen first takes its small-display rearrangement and then its
// large-font one. Each hover pair ends at one shared place, and lblTopImages ends hidden.
TEST(LargeFonts, HomeScreenTakesTheSmallDisplayLayoutThenItsOwn)
{
    MemoryControls screen = homeScreen();
    adaptScreen(frmWelcome::kLayouts, screen, kSmallLarge);
    expectControls(screen,
        {
            {"lblTopImages", {7120, 700, 3240, 240}, false},
            {"imgHome", {240, 1700, 1700, 450}},
            {"imgHomeOvr", {240, 1700, 1700, 450}},
            {"imgYoga", {240, 2600, 1700, 450}},
            {"imgYogaOvr", {240, 2600, 1700, 450}},
            {"imgPProgram", {240, 3500, 1700, 450}},
            {"imgPProgramOvr", {240, 3500, 1700, 450}},
            {"imgPracticeSession", {240, 4400, 1700, 450}},
            {"imgPracticeSessionOvr", {240, 4400, 1700, 450}},
            {"imghelp", {7120, 500, 1000, 400}},
            {"imgHelpOvr", {7120, 500, 1000, 400}},
            {"imgCredits", {8070, 500, 1000, 400}},
            {"imgCreditsOvr", {8070, 500, 1000, 400}},
            {"imgExit", {9120, 500, 1000, 400}},
            {"imgExitOvr", {9120, 500, 1000, 400}},
            {"imgCopyRight", {2600, 6800, 2100, 400}},
            {"imgCopyRightOv", {2600, 6800, 2100, 400}},
            {"webshow", {2000, 1100, 7500, 5500}},
            {"imgURL", {3800, 800, 3300, 280}},
            {"imgURLOvr", {3800, 800, 3300, 280}},
        });
}

// The home screen's own buttons and music controls stand below the designed column, which the
// large-font layout spreads over the place they were designed at; kept apart from them, the
// designed buttons would be squashed to slivers.
TEST(LargeFonts, HomeScreenAdditionsLeaveTheDesignedButtonsWhole)
{
    // Both 120 dpi displays are checked, since each one takes the large-font layout.
    for (const FixedMetrics& display : {kSmallLarge, kLargeLarge}) {
        MemoryControls screen = homeScreen();
        adaptScreen(frmWelcome::kLayouts, screen, display);
        // A value copy taken before keepApart, so each control's adapted place can be compared
        // with its place afterwards.
        const MemoryControls placed = screen;
        keepApart(screen);
        // The left column, designed buttons and additions alike.
        for (const QString& name : screen.names()) {
            // A right edge under 2000 twips selects the left column. Every control there, designed
            // or added, must come through keepApart unmoved.
            if (placed.geometry(name).right() < 2000) {
                expectPlace(screen, name, placed.geometry(name));
            }
        }
        expectControls(screen,
            {
                {"imgPProgram", {240, 3500, 1700, 450}},
                {"imgPracticeSession", {240, 4400, 1700, 450}},
                {"imgFurtherProgram", {240, 5000, 1700, 450}},
                {"imgProgress", {240, 5600, 1700, 450}},
                {"cmdMusicOn", {240, 6740, 800, 360}},
                {"cmdMusicOff", {1140, 6740, 800, 360}},
                {"lblVolume", {240, 7220, 1700, 240}},
            });
        // No control may reach below the bottom of the screen, in twips, on either display.
        for (const QString& name : screen.names()) {
            EXPECT_LE(screen.geometry(name).bottom(), screen.screenSize().height())
                << name.toStdString();
        }
    }
}

// The registration screen on the small 120 dpi display. The expected tops, such as 1431 and 3132,
// are scaled values rather than the design's own.
TEST(LargeFonts, RearrangesTheRegistrationScreen)
{
    MemoryControls screen = registrationScreen();
    adaptScreen(frmGeneralDetails::kLayouts, screen, kSmallLarge);
    expectControls(screen,
        {
            {"Image1", {0, 0, 10800, 7500}},
            {"imgHome", {6500, 108, 780, 375}},
            {"imgHomeOvr", {6500, 108, 780, 375}},
            {"imghelp", {7200, 108, 780, 375}},
            {"imgHelpOvr", {7200, 108, 780, 375}},
            {"imgCredits", {8060, 108, 780, 375}},
            {"imgCreditsOvr", {8060, 108, 780, 375}},
            {"imgExit", {8940, 108, 780, 375}},
            {"imgExitOvr", {8940, 108, 780, 375}},
            {"lblTopImages", {6960, 486, 3360, 240}, false},
            {"Label10", {80, 594, 9200, 480}},
            {"lblHeading", {230, 1026, 9600, 240}, false},
            {"Line1", {360, 1440, 10080, 15}, false},
            {"imgBullet1", {80, 1431, 240, 240}},
            {"Label1", {230, 1431, 1140, 300}},
            {"txtFirstName", {1400, 1404, 3360, 315}},
            {"UserName", {230, 2295, 1000, 300}},
            {"Label9", {2600, 2295, 1900, 300}},
            {"cmbDay", {2000, 3132, 540, 315}},
            {"Label3", {3400, 3159, 1900, 300}},
            {"Label8", {5200, 1066, 1200, 300}},
            {"Frame3", {5000, 2160, 4300, 720}},
            {"OptVehicle1", {1000, 297, 1140, 270}},
            {"OptVehicle2", {2100, 297, 1140, 270}},
            {"optNoVehicle", {3200, 297, 1140, 270}},
            {"Frame7", {5000, 3672, 4300, 720}},
            {"OptMentalStrain1", {80, 297, 720, 270}},
            {"OptMentalStrain2", {1900, 297, 900, 270}},
            {"Label7", {80, 5076, 9200, 480}},
            {"imgReset", {5040, 6240, 1200, 420}},
            {"imgResetOvr", {5040, 6240, 1200, 420}},
            {"imgNext", {7040, 6240, 1200, 420}},
            {"imgNextOvr", {7040, 6240, 1200, 420}},
        });
    // The exact caption is pinned, including its long run of spaces, so any change to the text or
    // its padding fails.
    EXPECT_EQ(screen["Label7"].caption,
        "Please go to  the Detailed Medical History Form to describe the severity of your "
        "problem. Depending upon the selection,                                       you will "
        "be given the personalized program of Yogasanas. ");
    EXPECT_EQ(screen["Label10"].caption,
        "We are going to provide you a personalized consultation for Stress Management and "
        "Performance Improvement Yoga Program,depending upon the personal information you fill.");
}

// The two headings are hidden before adaptation, and the expected places require them to stay
// hidden afterwards. The option tops of 43 and Frame7's top of 1961 are the results of the
// scaledToEven cases for 50 and 2280 at 86/100.
TEST(LargeFonts, RearrangesTheMedicalQuestionnaireInEightPointText)
{
    MemoryControls screen = questionnaireScreen();
    screen.setVisible("lblTopImages", false);
    screen.setVisible("lblHeading", false);
    adaptScreen(frmMedicalDetails::kLayouts, screen, kSmallLarge);
    expectControls(screen,
        {
            {"Image1", {0, 0, 11880, 7680}},
            {"lblHeading", {150, 413, 4650, 400}, false},
            {"lblTopImages", {6600, 464, 5040, 240}, false},
            {"Label1", {150, 774, 1200, 255}},
            {"Label18", {4850, 900, 4800, 255}},
            {"Frame1", {150, 1032, 4650, 660}},
            {"Label2", {60, 43, 1680, 560}},
            {"OptAngry1", {1700, 43, 1000, 300}},
            {"OptAngry2", {2680, 43, 1200, 300}},
            {"OptAngry3", {3900, 43, 1000, 300}},
            {"Frame7", {150, 1961, 4650, 660}},
            {"OptConcentrate1", {1900, 43, 1000, 300}},
            {"OptConcentrate2", {2980, 43, 1000, 300}},
            {"OptConcentrate3", {3800, 43, 1000, 300}},
            {"Frame9", {4850, 1032, 4800, 660}},
            {"OptSleep3", {1700, 43, 1000, 300}},
            {"cmdSleepDetails", {2750, 43, 720, 300}},
            {"Label19", {3400, 69, 1680, 255}},
            {"Label24", {3700, 64, 1200, 255}},
            {"Frame14", {4850, 4128, 4800, 660}},
            {"OptSurgery1", {1700, 43, 3480, 300}},
            {"OptSurgery2", {1700, 292, 1800, 300}},
            {"OptSurgery3", {3400, 292, 1680, 300}},
            {"Frame16", {4850, 5366, 4800, 660}},
            {"OptSchedule1", {1700, 43, 1080, 300}},
            {"OptSchedule2", {2800, 43, 1000, 300}},
            {"OptSchedule3", {3700, 43, 1200, 300}},
            {"imgBack", {8280, 6236, 1560, 420}},
            {"imgBackOvr", {8280, 6236, 1560, 420}},
            {"imgSave", {9960, 6236, 1560, 420}},
            {"imgSaveOvr", {9960, 6236, 1560, 420}},
            {"imgHome", {6500, 103, 1140, 360}},
            {"imgHomeOvr", {6500, 103, 1140, 360}},
            {"imghelp", {7200, 103, 1140, 360}},
            {"imgHelpOvr", {7200, 103, 1140, 360}},
            {"imgCredits", {7960, 103, 1140, 360}},
            {"imgCreditsOvr", {7960, 103, 1140, 360}},
            {"imgExit", {8840, 103, 1140, 360}},
            {"imgExitOvr", {8840, 103, 1140, 360}},
        });
    // Every non-picture control must end at 8 points. Pictures keep the fixture's default of 9, so
    // the font rule must skip them.
    for (const QString& name : screen.names()) {
        const bool picture = screen.kind(name) == ControlSet::Kind::Picture;
        EXPECT_EQ(screen[name].fontSize, picture ? 9 : 8) << name.toStdString();
    }
}

// The outer size is the picture screen's size in twips. The background must end exactly at the
// screen's full rectangle.
TEST(LargeFonts, PictureScreensFitTheirBackgroundToTheScreen)
{
    const QSizeF outer(7800, 6480);
    const QRectF fitted(0, 0, 7800, 6480);
    // The other detail forms and the quick tour request take the background's fit alone.
    const struct {
        const char* screen;
        const ScreenLayouts& layouts;
    } screens[] = {
        {"frmBackache", kBackgroundFitsTheScreen},
        {"frmSleep", frmSleep::kLayouts},
        {"frmAsanaVideo", frmAsanaVideo::kLayouts},
        {"frmSplash", frmSplash::kLayouts},
    };
    // Each screen gets a fresh fixture, with Image1 hidden first, so that only its own layouts
    // decide the background.
    for (const auto& [screen, layouts] : screens) {
        MemoryControls controls = pictureScreen(outer);
        controls.setVisible("Image1", false);
        adaptScreen(layouts, controls, kLargeLarge);
        SCOPED_TRACE(screen);
        expectPlace(controls, "Image1", fitted);
        // Only the splash shows its picture; the others leave it as their load step did.
        EXPECT_EQ(controls["Image1"].visible, QByteArray(screen) == "frmSplash");
        expectPlace(controls, "Label1", {4920, 240, 2000, 255});
        // frmSleep puts its OK pair 45 twips higher than the other screens do.
        const double okTop = QByteArray(screen) == "frmSleep" ? 5235 : 5280;
        expectPlace(controls, "imgOK", {5880, okTop, 1440, 420});
        expectPlace(controls, "imgOKOvr", {5880, okTop, 1440, 420});
        const bool player = QByteArray(screen) == "frmAsanaVideo";
        expectPlace(controls, "imgVideo",
            player ? QRectF(360, 240, 2860, 2860) : QRectF(360, 240, 1080, 1080));
        EXPECT_EQ(controls["imgVideo"].visible, player);
        // The last name in stacking() is the frontmost. The player must bring imgVideo to the
        // front; on the other screens Frame1 must remain frontmost.
        EXPECT_EQ(controls.stacking().last(), player ? "imgVideo" : "Frame1");
    }
}

} // namespace
