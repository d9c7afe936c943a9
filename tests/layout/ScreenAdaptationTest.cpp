#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "Fixtures.h"
#include "controls/DesignTable.h"
#include "controls/Twips.h"
#include "layout/LargeFonts.h"
#include "layout/ScreenAdaptation.h"
#include "layout/ScreenControls.h"
#include "layout/SmallScreen.h"
#include "support/Doubles.h"

namespace {

using Layout = void (*)(ControlSet&);

// Each screen takes the adjustments of its row, in that order, and nothing else.
TEST(ScreenAdaptation, EachScreenTakesItsAdjustmentsInOrder)
{
    const FixedMetrics smallFonts(9600, 7200, 96);
    const FixedMetrics largeFonts(9600, 7200, 120);
    const struct {
        const char* screen;
        MemoryControls (*design)();
        const DisplayMetrics& display;
        std::vector<Layout> layouts;
    } cases[] = {
        {"frmLogin", loginScreen, smallFonts, {smallScreenLogin}},
        {"frmLogin", loginScreen, largeFonts, {smallScreenLogin, largeFontsLogin}},
        {"frmGeneralDetails", registrationScreen, largeFonts, {largeFontsRegistration}},
        {"frmMedicalDetails", questionnaireScreen, largeFonts, {largeFontsQuestionnaire}},
        {"frmMedicalDetails", questionnaireScreen, smallFonts, {smallScreenQuestionnaire}},
        {"frmWelcome", homeScreen, smallFonts, {smallScreenHome}},
        {"frmWelcome", homeScreen, largeFonts,
            {smallScreenHome, largeFontsHome, largeFontsHomeAdditions}},
        {"frmSleep",
            [] {
                return pictureScreen({7800, 6480});
            },
            smallFonts, {}},
        {"frmSleep",
            [] {
                return pictureScreen({7800, 6480});
            },
            largeFonts, {largeFontsSleep}},
        {"frmPProgram", registrationScreen, largeFonts, {}},
        {"frmPracticeSession", homeScreen, largeFonts, {}},
        {"frmDisclaimer", registrationScreen, largeFonts, {}},
        {"frmPTour1", registrationScreen, largeFonts, {}},
        {"frmAbout", questionnaireScreen, largeFonts, {}},
    };
    for (const auto& c : cases) {
        MemoryControls adapted = c.design();
        adaptScreen(c.screen, adapted, c.display);
        MemoryControls expected = c.design();
        for (Layout layout : c.layouts) {
            layout(expected);
        }
        SCOPED_TRACE(c.screen);
        expectSameControls(adapted, expected);
    }
}

TEST(ScreenAdaptation, RegistrationCaptionsComeFromTheSmallDisplayOnlyWithSmallFonts)
{
    MemoryControls small = registrationScreen();
    adaptScreen("frmGeneralDetails", small, FixedMetrics(9600, 7200, 96));
    EXPECT_TRUE(small["Label10"].caption.contains(QString(40, ' ') + "Yoga Program"));
    MemoryControls large = registrationScreen();
    adaptScreen("frmGeneralDetails", large, FixedMetrics(9600, 7200, 120));
    EXPECT_FALSE(large["Label10"].caption.contains("  "));
}

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "Image1", .kind = K::Picture, .left = 0, .top = 0, .width = 4800, .height = 3600},
    {.name = "Frame1", .kind = K::Frame, .left = 600, .top = 600, .width = 2400, .height = 900},
    {.name = "Label2",
        .kind = K::Label,
        .left = 60,
        .top = 50,
        .width = 1200,
        .height = 300,
        .container = "Frame1"},
    {.name = "Line1", .kind = K::Line, .left = 360, .top = 1600, .width = 3600, .height = 15},
    {.name = "cmdGo", .kind = K::Button, .left = 600, .top = 1800, .width = 900, .height = 300},
    {.name = "imghelp",
        .kind = K::HoverPair,
        .left = 3000,
        .top = 120,
        .width = 780,
        .height = 375,
        .text = "Help",
        .twin = "imgHelpOvr"},
};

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

TEST_F(ScreenControlsTest, HoldsSinglePrecisionTwipsAndPlacesTheWidgetInPixels)
{
    controls.setLeft("Label2", 8650.895);
    controls.setTop("Label2", 1590 - 1590 * 0.06);
    EXPECT_EQ(controls.geometry("Label2").left(), 8650.89453125);
    EXPECT_EQ(controls.geometry("Label2").top(), static_cast<float>(1494.6));
    EXPECT_EQ(designed.widget("Label2")->geometry(), QRect(577, 100, 80, 20));

    controls.setPairLeft({"imghelp"}, 2500);
    EXPECT_EQ(designed.widget("imgHelpOvr")->x(), 167);
}

TEST_F(ScreenControlsTest, ReachesOtherNamedControlsOfTheWindowAndPassesOverUnknownOnes)
{
    auto* browser = new QWidget(&window);
    browser->setObjectName("webshow");
    controls.setWidth("webshow", 7200);
    EXPECT_EQ(twips::geometry(browser, display).width(), 7200);
    EXPECT_FALSE(controls.names().contains("webshow"));

    controls.setLeft("imgNothing", 100);
    controls.setVisible("imgNothing", false);
    EXPECT_EQ(controls.geometry("imgNothing"), QRectF());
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
    twips::setWindowSize(&window, 7680, 6000, display);
    EXPECT_EQ(controls.screenSize(), QSizeF(7680, 6000));
    FixedMetrics large(12000, 9000, 120);
    QWidget other;
    twips::setWindowSize(&other, 7690, 6000, large); // 640.8 pixels: the twips stand
    DesignedControls none(&other, {}, large);
    EXPECT_EQ(ScreenControls(&other, none, large).screenSize(), QSizeF(7690, 6000));
}

} // namespace
