// What a screen reader meets on a designed screen: an option it toggles is clicked, as the
// screens record options only when clicked, and a combo box tells what it is for through a
// label that points at it (Qt names a combo box by its value).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include "controls/DesignTable.h"
#include "controls/OptionButton.h"
#include "support/Doubles.h"

namespace {

using K = ControlDesign::Kind;
constexpr ControlDesign kDesign[] = {
    {.name = "Frame1",
        .kind = K::Frame,
        .left = 0,
        .top = 0,
        .width = 3000,
        .height = 900,
        .text = "Gender"},
    {.name = "OptSex1",
        .kind = K::Option,
        .left = 120,
        .top = 300,
        .width = 600,
        .height = 300,
        .text = "M",
        .container = "Frame1"},
    {.name = "OptSex2",
        .kind = K::Option,
        .left = 900,
        .top = 300,
        .width = 600,
        .height = 300,
        .text = "F",
        .container = "Frame1"},
    {.name = "cmbMonth",
        .kind = K::ComboBox,
        .left = 0,
        .top = 1200,
        .width = 900,
        .height = 315,
        .accessibleName = "Birth month"},
    {.name = "cmbCourse",
        .kind = K::ComboBox,
        .left = 0,
        .top = 1800,
        .width = 900,
        .height = 315,
        .text = "Regular Courses..."},
};

class ScreenReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls = DesignedControls(&window, kDesign, metrics);
        window.show();
    }

    QAccessibleInterface* accessible(const char* name)
    {
        return QAccessible::queryAccessibleInterface(controls.widget(QString::fromLatin1(name)));
    }

    FixedMetrics metrics;
    QWidget window;
    DesignedControls controls;
};

TEST_F(ScreenReaderTest, ToggleClicksTheOptionSoTheScreenRecordsIt)
{
    auto* option = controls.get<OptionButton>(QStringLiteral("OptSex2"));
    ASSERT_NE(option, nullptr);
    QSignalSpy clicks(option, &QAbstractButton::clicked);
    QAccessibleInterface* reader = accessible("OptSex2");
    ASSERT_NE(reader->actionInterface(), nullptr);
    EXPECT_EQ(reader->role(), QAccessible::RadioButton);
    EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("F"));
    EXPECT_FALSE(reader->state().checked);

    reader->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    ASSERT_TRUE(clicks.wait(1000));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(option->isChecked());
    EXPECT_TRUE(reader->state().checked);
    EXPECT_TRUE(reader->state().checkable);
}

TEST_F(ScreenReaderTest, ADisabledOptionIgnoresTheReader)
{
    auto* option = controls.get<OptionButton>(QStringLiteral("OptSex1"));
    option->setEnabled(false);
    QSignalSpy clicks(option, &QAbstractButton::clicked);
    accessible("OptSex1")->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QTest::qWait(50);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(option->isChecked());
}

TEST_F(ScreenReaderTest, ANamedComboBoxIsLabelledByItsName)
{
    const auto labels = accessible("cmbMonth")->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), QStringLiteral("Birth month"));
    EXPECT_TRUE(accessible("cmbCourse")->relations(QAccessible::Label).isEmpty());
}

} // namespace
