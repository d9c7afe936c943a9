/*
 * Checks how the medical screens place their controls for two display setups, one with a third
 * FixedMetrics argument of 96 and one with 120, which the tests call large fonts. Each test builds
 * a fresh TestRig around fixed metrics, registers the screen, loads it without showing it, and
 * reads control rectangles back in twips through twips::geometry. The 120 case also requires that
 * no control is left on any listed column and that every non-picture control uses an 8-point font.
 * The detail-form test repeats its checks once for each setting.
 */
#include <gtest/gtest.h>

#include "controls/Picture.h"
#include "controls/Twips.h"
#include "medical/frmHeart.h"
#include "medical/frmMedicalDetails.h"
#include "medical/frmSleep.h"
#include "support/Doubles.h"

namespace {

// Turns an expected coordinate into the nearest float and widens it back, so exact EXPECT_EQ
// checks can match values that went through single precision: f(846) stays 846, but f(319.6)
// becomes the float nearest 319.6, which is not the double 319.6.
double f(double twips)
{
    return static_cast<float>(twips);
}

// One row of expected placement, in twips: the control's object name, its left and top edges and
// its width.
struct Expected {
    const char* name;
    double left;
    double top;
    double width;
};

// Looks up each named control and compares its left, top and width exactly, with the control's
// name attached to every failure.
void expectPlaces(
    const Screen& screen, const DisplayMetrics& display, std::initializer_list<Expected> rows)
{
    for (const Expected& e : rows) {
        const QWidget* control = screen.control(QString::fromLatin1(e.name));
        // ASSERT_NE returns only from this helper, so a missing control skips the rows after it
        // while the test goes on.
        ASSERT_NE(control, nullptr) << e.name;
        const QRectF at = twips::geometry(control, display);
        EXPECT_EQ(at.left(), e.left) << e.name;
        EXPECT_EQ(at.top(), e.top) << e.name;
        EXPECT_EQ(at.width(), e.width) << e.name;
    }
}

// Every control of the screen built from its design, with its name.
QList<QWidget*> controlsOf(const Screen& screen)
{
    QList<QWidget*> all;
    // findChildren searches recursively, so controls nested in frames are included too.
    for (QWidget* child : screen.window()->findChildren<QWidget*>()) {
        // Unnamed widgets and children whose names start with "qt_" are left out, so only the
        // screen's designed controls are checked.
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            all.append(child);
        }
    }
    return all;
}

// Controls that the layout brings up against a neighbour or a frame's edge end short of it
// (keepApart).
TEST(QuestionnaireAdaptation, SmallDisplayLayout)
{
    // A fresh rig for each layout keeps the metrics from leaking into the other tests.
    TestRig rig(FixedMetrics(9600, 7200, 96));
    rig.addScreen<frmMedicalDetails>();
    auto& screen = rig.forms.get<frmMedicalDetails>();
    screen.load();
    expectPlaces(screen, rig.display,
        {
            {"Label1", 150, f(846), 1200},
            {"Label18", 4850, 780, 4800},
            {"Frame1", 150, f(1128), 4650},
            {"Frame9", 4850, f(1128), 4800},
            {"OptAngry1", 1600, f(47), 965}, // short of OptAngry2
            {"OptAngry2", 2580, f(47), 1200},
            {"OptConcentrate3", 3800, f(47), 850}, // inside Frame7
            {"cmdSleepDetails", 2750, f(47), 635},
            {"OptSurgery1", 1700, f(47), 3100},
            {"OptSurgery3", 3400, f(319.6), 1400},
            {"OptSchedule2", 2800, f(47), 885},
            {"imgSave", 9960, 6675, 1560},
            {"imgBackOvr", 8280, 6675, 1560},
            {"imghelp", 7000, f(112.8), 945}, // short of imgCredits
            {"imgHelpOvr", 7000, f(112.8), 945},
            {"lblTopImages", 6100, f(507.6), 5040},
        });
    // isHidden reports an explicit hide even though the screen is never shown; isVisible would be
    // false here anyway.
    EXPECT_FALSE(screen.control("lblTopImages")->isHidden());
    EXPECT_FALSE(screen.control("lblHeading")->isHidden());
}

// The questionnaire's columns are those its large-font layout moves: none is left standing in
// one, and every text is at 8 points.
TEST(QuestionnaireAdaptation, LargeFontLayout)
{
    TestRig rig(FixedMetrics(9600, 7200, 120));
    rig.addScreen<frmMedicalDetails>();
    auto& screen = rig.forms.get<frmMedicalDetails>();
    screen.load();
    expectPlaces(screen, rig.display,
        {
            {"Label1", 150, 774, 1200},
            {"Label18", 4850, 780, 4800},
            {"Frame1", 150, 1032, 4650},
            {"Frame9", 4850, 1032, 4800},
            {"Label2", 60, 43, 1625}, // short of OptAngry1
            {"OptAngry1", 1700, 43, 965},
            {"OptAngry3", 3900, 43, 750}, // inside Frame1
            {"OptSurgery2", 1700, 292, 1685},
            {"imgSave", 9960, 6236, 1560},
            {"imgSaveOvr", 9960, 6236, 1560},
            {"imgExit", 8840, 103, 1140},
            {"imgExitOvr", 8840, 103, 1140},
        });
    // With the 120 setting the top-images label is explicitly hidden, while the 96 case above
    // keeps it.
    EXPECT_TRUE(screen.control("lblTopImages")->isHidden());
    for (const QWidget* control : controlsOf(screen)) {
        const std::string name = control->objectName().toStdString();
        const double left = twips::geometry(control, rig.display).left();
        // Checked for every named control: none may start at any of these lefts.
        for (double column : {720, 6240, 1800, 2880, 4080, 2040, 3120, 4200, 3000, 3720, 3960}) {
            EXPECT_NE(left, column) << name;
        }
        // Pictures and picture buttons carry no text, so they are exempt from the 8-point rule.
        if (!qobject_cast<const Picture*>(control) &&
            !qobject_cast<const PictureButton*>(control)) {
            EXPECT_EQ(control->font().pointSizeF(), 8) << name;
        }
    }
}

TEST(DetailFormAdaptation, SleepOkMovesUpWithLargeFontsOnly)
{
    // Each setting gets its own rig, so both forms are built again from scratch for it.
    for (const double dpi : {96.0, 120.0}) {
        TestRig rig(FixedMetrics(12000, 9000, dpi));
        rig.addScreen<frmSleep>();
        rig.addScreen<frmHeart>();
        auto& sleep = rig.forms.get<frmSleep>();
        sleep.load();
        // OK and its hover image sit at 5280 with the 96 setting and move up to 5235 with 120.
        const double top = dpi == 120 ? 5235 : 5280;
        for (const char* name : {"imgOK", "imgOKOvr"}) {
            EXPECT_EQ(twips::geometry(sleep.control(name), rig.display).top(), top) << name;
        }
        // The background fills the window, which without a frame is the screen's outer size.
        auto& heart = rig.forms.get<frmHeart>();
        heart.load();
        const QSize window = heart.window()->size();
        EXPECT_EQ(heart.control("Image1")->size(), window) << dpi;
    }
}

} // namespace
