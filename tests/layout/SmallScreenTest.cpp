/*
 * Checks adaptScreen, which takes a screen's layout table, its controls held in memory and the
 * display's metrics, and then moves, resizes, shows or hides those controls and may rewrite their
 * captions. Each test builds a fresh design from a fixture function and adapts it with
 * FixedMetrics of a given width and height. It then compares the result either with another fresh
 * copy of the same design or with a list of expected rectangles and visibility. The design
 * functions are called again for every comparison, so each check measures against the unadapted
 * design and not against state left by an earlier case.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "home/frmWelcome.h"
#include "layout/ScreenAdaptation.h"
#include "medical/frmMedicalDetails.h"
#include "support/Doubles.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"

namespace {

// One expected control: its name, its rectangle after adaptation, and whether it must be visible;
// an entry that gives no third value expects the control shown.
struct Expected {
    const char* name;
    QRectF place;
    bool visible = true;
};

// Checks only the controls named in the list, place first through expectPlace and then visibility,
// and tags each failure with the name; a control the list leaves out is not checked at all.
void expectControls(const MemoryControls& controls, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected) {
        expectPlace(controls, e.name, e.place);
        EXPECT_EQ(controls[e.name].visible, e.visible) << e.name;
    }
}

TEST(AdjustForScreen, MovesTheLoginScreenOnlyOnTheSmallDisplaysItDoesNotFit)
{
    // Each row is a display width and height and whether the login screen must move. Only the rows
    // marked true move it: 9600 x 7200, 7200 x 9000, 12000 x 7200 and 7215 x 7200. The rows 10800
    // x 7200, 7200 x 7200 and 12000 x 9000 leave it as designed.
    const struct {
        int width;
        int height;
        bool moved;
    } cases[] = {
        {12000, 9000, false},
        {9600, 7200, true},
        {10800, 7200, false},
        {7200, 7200, false},
        {7200, 9000, true},
        {12000, 7200, true},
        {7215, 7200, true},
    };
    for (const auto& c : cases) {
        MemoryControls login = loginScreen();
        adaptScreen(frmLogin::kLayouts, login, FixedMetrics(c.width, c.height));
        // A moved screen shifts every control 400 to the left and none vertically; at 9600 x 7200
        // a control designed with left 1000 must end at 600 with its top unchanged.
        const double shift = c.moved ? -400 : 0;
        // Only each control's left and top are compared, against a fresh loginScreen(); width and
        // height are not checked here.
        for (const QString& name : login.names()) {
            EXPECT_EQ(login.geometry(name).left(), loginScreen().geometry(name).left() + shift)
                << name.toStdString() << " at " << c.width << " x " << c.height;
            EXPECT_EQ(login.geometry(name).top(), loginScreen().geometry(name).top());
        }
    }
}

TEST(AdjustForScreen, LeavesEveryScreenAsDesignedOnALargeDisplay)
{
    // Every row shares this one large display, so all four screens must come through adaptScreen
    // unchanged.
    const FixedMetrics large(12000, 9000);
    const struct {
        const char* screen;
        const ScreenLayouts& layouts;
        MemoryControls (*design)();
        const DisplayMetrics& display;
    } cases[] = {
        {"frmLogin", frmLogin::kLayouts, loginScreen, large},
        {"frmGeneralDetails", frmGeneralDetails::kLayouts, registrationScreen, large},
        {"frmMedicalDetails", frmMedicalDetails::kLayouts, questionnaireScreen, large},
        {"frmWelcome", frmWelcome::kLayouts, homeScreen, large},
    };
    for (const auto& c : cases) {
        MemoryControls controls = c.design();
        adaptScreen(c.layouts, controls, c.display);
        // SCOPED_TRACE names the screen in any failure from expectSameControls, which compares
        // against a second fresh design.
        SCOPED_TRACE(c.screen);
        expectSameControls(controls, c.design());
    }
}

TEST(AdjustForScreen, RearrangesTheRegistrationScreen)
{
    // Both sizes must give the same arrangement, although 10800 x 7200 leaves the login screen as
    // designed in the first test.
    for (const FixedMetrics& display : {FixedMetrics(9600, 7200), FixedMetrics(10800, 7200)}) {
        MemoryControls screen = registrationScreen();
        // With these two labels hidden here, the default visible = true of their entries below
        // means adaptScreen must show them again.
        screen.setVisible("lblTopImages", false);
        screen.setVisible("lblHeading", false);
        adaptScreen(frmGeneralDetails::kLayouts, screen, display);
        // Line1 is the only control in this list that must end hidden; every other entry takes the
        // default and must be visible.
        expectControls(screen,
            {
                {"Image1", {0, 0, 10800, 7500}},
                {"imgHome", {6100, f(112.8), 780, 375}},
                {"imgHomeOvr", {6100, f(112.8), 780, 375}},
                {"imghelp", {7000, f(112.8), 780, 375}},
                {"imgHelpOvr", {7000, f(112.8), 780, 375}},
                {"imgCredits", {7960, f(112.8), 780, 375}},
                {"imgCreditsOvr", {7960, f(112.8), 780, 375}},
                {"imgExit", {9040, f(112.8), 780, 375}},
                {"imgExitOvr", {9040, f(112.8), 780, 375}},
                {"lblTopImages", {6100, f(507.6), 3360, 240}},
                {"Label10", {360, f(620.4), 10080, 480}},
                {"lblHeading", {250, f(1071.6), 9600, 240}},
                {"Line1", {360, 1440, 10080, 15}, false},
                {"imgBullet1", {10, f(1494.6), 240, 240}},
                {"Label1", {250, f(1494.6), 1140, 300}},
                {"txtFirstName", {1600, f(1466.4), 3360, 315}},
                {"UserName", {250, f(2397), 1140, 300}},
                {"Label9", {3000, f(2397), 1800, 300}},
                {"cmbDay", {2400, f(3271.2), 540, 315}},
                {"Label3", {3960, f(3299.4), 1900, 300}},
                {"Label8", {5200, f(1113.9), 1200, 300}},
                {"Frame3", {5000, f(2256), 4800, 720}},
                {"OptVehicle1", {1000, f(310.2), 1140, 270}},
                {"OptVehicle2", {2200, f(310.2), 1140, 270}},
                {"optNoVehicle", {3300, f(310.2), 1140, 270}},
                {"Frame7", {5000, f(3835.2), 4800, 720}},
                {"OptMentalStrain1", {360, f(310.2), 720, 270}},
                {"OptMentalStrain2", {1900, f(310.2), 900, 270}},
                {"Label7", {360, f(5301.6), 10080, 480}},
                {"imgReset", {6200, 6500, 1200, 420}},
                {"imgResetOvr", {6200, 6500, 1200, 420}},
                {"imgNext", {7560, 6500, 1200, 420}},
                {"imgNextOvr", {7560, 6500, 1200, 420}},
            });
        // The adapted captions are compared exactly, including the doubled space after "go to" and
        // the long runs of spaces inside each sentence.
        EXPECT_EQ(screen["Label7"].caption,
            "Please go to  the Detailed Medical History Form to describe the severity of your "
            "problem. Depending upon the                                      selection, you will "
            "be given the personalized program of Yogasanas. ");
        EXPECT_EQ(screen["Label10"].caption,
            "We are going to provide you a personalized consultation for Stress Management and "
            "Performance Improvement                                        Yoga Program,depending "
            "upon the personal information you fill.");
    }
}

TEST(AdjustForScreen, RearrangesTheMedicalQuestionnaire)
{
    MemoryControls screen = questionnaireScreen();
    // As in the registration test, hiding these first makes the default visibility in the
    // expectations require adaptScreen to show them.
    screen.setVisible("lblTopImages", false);
    screen.setVisible("lblHeading", false);
    adaptScreen(frmMedicalDetails::kLayouts, screen, FixedMetrics(9600, 7200));
    // Each rollover image whose name ends in Ovr must take exactly the rectangle of the image it
    // pairs with, here 1140 x 360 on the top row.
    expectControls(screen,
        {
            {"Image1", {0, 0, 11880, 7680}},
            {"lblHeading", {150, f(451.2), 4650, 400}},
            {"lblTopImages", {6100, f(507.6), 5040, 240}},
            {"Label1", {150, f(846), 1200, 255}},
            {"Label18", {4850, 900, 4800, 255}},
            {"Frame1", {150, f(1128), 4650, 660}},
            {"Label2", {60, f(47), 1680, 560}},
            {"OptAngry1", {1600, f(47), 1000, 300}},
            {"OptAngry2", {2580, f(47), 1200, 300}},
            {"OptAngry3", {3800, f(47), 1000, 300}},
            {"Frame7", {150, f(2143.2), 4650, 660}},
            {"OptConcentrate1", {1900, f(47), 1000, 300}},
            {"OptConcentrate2", {2980, f(47), 1000, 300}},
            {"OptConcentrate3", {3800, f(47), 1000, 300}},
            {"Frame9", {4850, f(1128), 4800, 660}},
            {"OptSleep3", {1600, f(47), 1000, 300}},
            {"cmdSleepDetails", {2750, f(47), 720, 300}},
            {"Label19", {3400, f(75.2), 1680, 255}},
            {"Label24", {3700, f(70.5), 1200, 255}},
            {"Frame14", {4850, f(4512), 4800, 660}},
            {"OptSurgery1", {1700, f(47), 3480, 300}},
            {"OptSurgery2", {1600, f(319.6), 1800, 300}},
            {"OptSurgery3", {3400, f(319.6), 1680, 300}},
            {"OptSchedule1", {1700, f(47), 1080, 300}},
            {"OptSchedule2", {2800, f(47), 1000, 300}},
            {"OptSchedule3", {3700, f(47), 1200, 300}},
            {"imgBack", {8280, 6675, 1560, 420}},
            {"imgBackOvr", {8280, 6675, 1560, 420}},
            {"imgSave", {9960, 6675, 1560, 420}},
            {"imgSaveOvr", {9960, 6675, 1560, 420}},
            {"imgHome", {6100, f(112.8), 1140, 360}},
            {"imgHomeOvr", {6100, f(112.8), 1140, 360}},
            {"imghelp", {7000, f(112.8), 1140, 360}},
            {"imgHelpOvr", {7000, f(112.8), 1140, 360}},
            {"imgCredits", {7960, f(112.8), 1140, 360}},
            {"imgCreditsOvr", {7960, f(112.8), 1140, 360}},
            {"imgExit", {9040, f(112.8), 1140, 360}},
            {"imgExitOvr", {9040, f(112.8), 1140, 360}},
        });
}

TEST(AdjustForScreen, RearrangesTheHomeScreen)
{
    MemoryControls screen = homeScreen();
    // Nothing is hidden before adapting, so every listed control simply has to end visible at its
    // rectangle.
    adaptScreen(frmWelcome::kLayouts, screen, FixedMetrics(10800, 7200));
    expectControls(screen,
        {
            {"lblTopImages", {7120, 700, 3240, 240}},
            {"webshow", {2400, 960, 7200, 5500}},
            {"imgCopyRight", {2600, 6960, 2100, 400}},
            {"imgCopyRightOv", {2600, 6960, 2100, 400}},
            {"imghelp", {7120, 240, 1000, 400}},
            {"imgHelpOvr", {7120, 240, 1000, 400}},
            {"imgCredits", {8070, 240, 1000, 400}},
            {"imgCreditsOvr", {8070, 240, 1000, 400}},
            {"imgExit", {9120, 240, 1000, 400}},
            {"imgExitOvr", {9120, 240, 1000, 400}},
            {"imgHome", {240, 1200, 1700, 450}},
            {"imgURL", {2520, 7620, 3300, 280}},
        });
}

} // namespace
