// A screen takes its controls once, by name and type, right after its design table made them;
// a name or type that does not match stops the program with a message that says where.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/DesignTable.h"
#include "support/Doubles.h"

namespace {

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "lblUser", .kind = K::Label, .left = 0, .top = 0, .width = 1500, .height = 300},
    {.name = "txtUserName",
        .kind = K::TextBox,
        .left = 0,
        .top = 600,
        .width = 1500,
        .height = 300},
};

TEST(DesignedControlsTest, RequireGivesTheControlOfThatNameAndType)
{
    FixedMetrics metrics;
    QWidget window;
    window.setObjectName(QStringLiteral("frmSample"));
    const DesignedControls controls(&window, kDesign, metrics);

    QLineEdit* edit = controls.require<QLineEdit>("txtUserName");
    EXPECT_EQ(edit, window.findChild<QLineEdit*>(QStringLiteral("txtUserName")));
    // A control is taken by any type it is.
    EXPECT_EQ(controls.require<QWidget>("lblUser"), window.findChild<QLabel*>());
}

// The check holds in every build: the program stops with a message naming screen, control and
// the type asked for.
void requireLineEdit(const char* name)
{
    FixedMetrics metrics;
    QWidget window;
    window.setObjectName(QStringLiteral("frmSample"));
    const DesignedControls controls(&window, kDesign, metrics);
    controls.require<QLineEdit>(name);
}

TEST(DesignedControlsDeathTest, AControlNotMadeStopsTheProgramNamingScreenAndControl)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(requireLineEdit("txtUserNmae"),
        "frmSample: no control named txtUserNmae \\(a QLineEdit\\)");
}

TEST(DesignedControlsDeathTest, AControlOfAnotherTypeStopsTheProgramNamingBothTypes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        requireLineEdit("lblUser"), "frmSample: the control lblUser is a QLabel, not a QLineEdit");
}

} // namespace
