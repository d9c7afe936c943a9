/*
 * Checks two layers. First, adaptScreen chooses which of a screen's layout functions run for a
 * given display; stub layouts record their runs in the shared list `ran`. Second, ScreenControls
 * reaches real Qt widgets built by DesignedControls from a design table. Those tests cover names
 * and kinds, twin lookup, single-precision twips turned into pixels, death on an unknown name,
 * captions, fonts, stacking and screen size.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "Fixtures.h"
#include "controls/DesignTable.h"
#include "controls/Twips.h"
#include "layout/ScreenAdaptation.h"
#include "layout/ScreenControls.h"
#include "support/Doubles.h"
#include "users/frmGeneralDetails.h"

namespace {

// The layouts that ran, in the order they ran.
QStringList ran;
// A stub layout that only records that it ran. `ran` is cleared before each case.
void smallDisplay(ControlSet&)
{
    ran << QStringLiteral("small display");
}
void largeFonts(ControlSet&)
{
    ran << QStringLiteral("large fonts");
}
// Stands in for a screen's fitsSmallDisplay test. When this test holds, as on the 7200 x 7200
// display, the small-display layout is skipped.
bool fitsSquares(int width, int height)
{
    return width == height;
}

// A screen takes the layouts the display calls for, in order, and nothing else.
TEST(ScreenAdaptation, RunsTheLayoutsTheDisplayCallsForInOrder)
{
    const ScreenLayouts smallOnly{.smallDisplay = smallDisplay};
    const ScreenLayouts both{.smallDisplay = smallDisplay, .largeFonts = largeFonts};
    const ScreenLayouts bothWithLargeFonts{
        .smallDisplay = smallDisplay, .smallDisplayWithLargeFonts = true, .largeFonts = largeFonts};
    const ScreenLayouts squareFits{.smallDisplay = smallDisplay, .fitsSmallDisplay = fitsSquares};
    const ScreenLayouts largeOnly{.largeFonts = largeFonts};
    // At 96 dpi a pixel is 15 twips, so this display is 640 x 480 pixels, and 12000 x 9000 is 800
    // x 600.
    const FixedMetrics smallFonts(9600, 7200, 96);
    const FixedMetrics largeFontsSmall(9600, 7200, 120);
    const FixedMetrics largeFontsLarge(12000, 9000, 120);
    const FixedMetrics highResolution(9600, 7200, 144);
    const FixedMetrics narrow(7200, 9000, 96);
    const FixedMetrics square(7200, 7200, 96);
    const FixedMetrics large(12000, 9000, 96);
    // Read together, the cases say this. The small-display layout runs only with small fonts, or
    // first when smallDisplayWithLargeFonts is set. Large-font layouts need large fonts at any
    // size. At 144 dpi a screen counts as having small fonts.
    const struct {
        const char* what;
        const ScreenLayouts& layouts;
        const DisplayMetrics& display;
        QStringList expected;
    } cases[] = {
        {"small display", smallOnly, smallFonts, {"small display"}},
        {"small display, 7200 high", smallOnly, narrow, {"small display"}},
        {"large display", smallOnly, large, {}},
        {"small display, large fonts", smallOnly, largeFontsSmall, {}},
        {"both, small fonts", both, smallFonts, {"small display"}},
        {"both, large fonts", both, largeFontsSmall, {"large fonts"}},
        {"both, large fonts, large display", both, largeFontsLarge, {"large fonts"}},
        {"both, 144 dpi", both, highResolution, {"small display"}},
        {"small display first with large fonts", bothWithLargeFonts, largeFontsSmall,
            {"small display", "large fonts"}},
        {"with large fonts, large display", bothWithLargeFonts, largeFontsLarge, {"large fonts"}},
        {"fits a square display", squareFits, square, {}},
        {"fits only a square display", squareFits, smallFonts, {"small display"}},
        {"large fonts only, small fonts", largeOnly, smallFonts, {}},
        {"large fonts only", largeOnly, largeFontsLarge, {"large fonts"}},
    };
    // Each case starts with an empty `ran` and a fresh empty control set, so earlier runs cannot
    // leak in.
    for (const auto& c : cases) {
        ran.clear();
        MemoryControls controls;
        adaptScreen(c.layouts, controls, c.display);
        EXPECT_EQ(ran, c.expected) << c.what;
    }
}

// With small fonts, Label10's small-display caption pads with 40 spaces. At 120 dpi that caption
// is not taken, so no double space may appear.
TEST(ScreenAdaptation, RegistrationCaptionsComeFromTheSmallDisplayOnlyWithSmallFonts)
{
    MemoryControls small = registrationScreen();
    adaptScreen(frmGeneralDetails::kLayouts, small, FixedMetrics(9600, 7200, 96));
    EXPECT_TRUE(small["Label10"].caption.contains(QString(40, ' ') + "Yoga Program"));
    MemoryControls large = registrationScreen();
    adaptScreen(frmGeneralDetails::kLayouts, large, FixedMetrics(9600, 7200, 120));
    EXPECT_FALSE(large["Label10"].caption.contains("  "));
}

using namespace designRows;
// Label2 is placed in Frame1's coordinates through .in("Frame1"). A pair row makes two pictures,
// the normal one and its hover twin.
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, 4800, 3600}, ""),
    frame("Frame1", {600, 600, 2400, 900}),
    label("Label2", {60, 50, 1200, 300}).in("Frame1"),
    line("Line1", {360, 1600, 3600, 15}),
    button("cmdGo", {600, 1800, 900, 300}, ""),
    pair("imghelp", "imgHelpOvr", {3000, 120, 780, 375}, "Help"),
};

// The members are initialised in declaration order. The window must exist before designed builds
// its widgets, and designed before controls wraps them.
class ScreenControlsTest : public ::testing::Test {
protected:
    FixedMetrics display{12000, 9000, 96};
    QWidget window;
    DesignedControls designed{&window, kDesign, display};
    ScreenControls controls{&window, designed, display};
};

TEST_F(ScreenControlsTest, WalksTheDesignInOrderAndKnowsPicturesAndLines)
{
    EXPECT_EQ(controls.names(),
        QStringList({"Image1", "Frame1", "Label2", "Line1", "cmdGo", "imghelp", "imgHelpOvr"}));
    const struct {
        const char* name;
        ControlSet::Kind kind;
    } cases[] = {
        {"Image1", ControlSet::Kind::Picture},
        {"imghelp", ControlSet::Kind::Picture},
        {"imgHelpOvr", ControlSet::Kind::Picture},
        {"Line1", ControlSet::Kind::Line},
        {"Label2", ControlSet::Kind::Other},
        {"Frame1", ControlSet::Kind::Other},
        {"cmdGo", ControlSet::Kind::Other},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(controls.kind(c.name), c.kind) << c.name;
    }
    EXPECT_EQ(controls.twinOf("imghelp"), "imgHelpOvr");
    EXPECT_EQ(controls.twinOf("imgHelpOvr"), "imghelp");
    EXPECT_EQ(controls.twinOf("cmdGo"), "");
}

// The left edge is stored as a float, 8650.89453125, and the top as float(1494.6). The widget is
// placed at 96 dpi: 8650.89 / 15 is about 576.7, giving 577. The top, 1494.6 / 15, is about 99.6,
// giving 100. The size is 1200 / 15 = 80 by 300 / 15 = 20.
TEST_F(ScreenControlsTest, HoldsSinglePrecisionTwipsAndPlacesTheWidgetInPixels)
{
    controls.setLeft("Label2", 8650.895);
    controls.setTop("Label2", 1590 - 1590 * 0.06);
    EXPECT_EQ(controls.geometry("Label2").left(), 8650.89453125);
    EXPECT_EQ(controls.geometry("Label2").top(), static_cast<float>(1494.6));
    EXPECT_EQ(designed.widget("Label2")->geometry(), QRect(577, 100, 80, 20));

    // Moving the pair by its normal name also moves the twin: 2500 / 15 is about 166.7, giving
    // 167.
    controls.setPairLeft({"imghelp"}, 2500);
    EXPECT_EQ(designed.widget("imgHelpOvr")->x(), 167);
}

TEST_F(ScreenControlsTest, ReachesOtherNamedControlsOfTheWindowAndStopsAtUnknownOnes)
{
    // A named child that the design table does not list can still be sized by name, but it never
    // appears in names().
    auto* browser = new QWidget(&window);
    browser->setObjectName("webshow");
    controls.setWidth("webshow", 7200);
    EXPECT_EQ(twips::geometry(browser, display).width(), 7200);
    EXPECT_FALSE(controls.names().contains("webshow"));

    window.setObjectName("frmProbe");
    // An unknown name ends the process. The message starts with the window's object name, which is
    // set just before.
    EXPECT_DEATH(
        controls.setLeft("imgNothing", 100), "frmProbe: a layout names no control imgNothing");
    EXPECT_DEATH(controls.setVisible("imghelpp", false), "names no control imghelpp");
}

TEST_F(ScreenControlsTest, SetsCaptionsFontsVisibilityAndStacking)
{
    controls.setCaption("Label2", "Do you");
    controls.setCaption("cmdGo", "Go");
    controls.setCaption("Frame1", "Question");
    EXPECT_EQ(designed.get<QLabel>("Label2")->text(), "Do you");
    EXPECT_EQ(designed.get<QPushButton>("cmdGo")->text(), "Go");
    EXPECT_EQ(designed.get<QGroupBox>("Frame1")->title(), "Question");

    controls.setFontSize("cmdGo", 8);
    EXPECT_EQ(designed.widget("cmdGo")->font().pointSizeF(), 8);

    controls.setVisible("Line1", false);
    EXPECT_TRUE(designed.widget("Line1")->isHidden());

    // Image1 lies under everything; brought to the front it covers the button.
    const QPoint onButton = designed.widget("cmdGo")->geometry().center();
    EXPECT_EQ(window.childAt(onButton), designed.widget("cmdGo"));
    controls.bringToFront("Image1");
    EXPECT_EQ(window.childAt(onButton), designed.widget("Image1"));
}

TEST_F(ScreenControlsTest, ScreenSizeIsTheWindowsTwipsPlusItsFrame)
{
    // 7680 x 6000 twips at 96 dpi is 512 x 400 pixels.
    twips::setWindowSize(&window, 7680, 6000, display);
    EXPECT_EQ(controls.screenSize(), QSizeF(7680, 6000));
    FixedMetrics large(12000, 9000, 120);
    QWidget other;
    // At 120 dpi, 7690 twips is 640.8 pixels, which converts back as neither 7680 nor 7692.
    // screenSize must return the twips as they were set.
    twips::setWindowSize(&other, 7690, 6000, large); // 640.8 pixels: the twips stand
    DesignedControls none(&other, {}, large);
    EXPECT_EQ(ScreenControls(&other, none, large).screenSize(), QSizeF(7690, 6000));
}

} // namespace
