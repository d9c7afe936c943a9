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

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    frame("Frame1", {0, 0, 3000, 900}, "Gender"),
    option("OptSex1", {120, 300, 600, 300}, "M").in("Frame1"),
    option("OptSex2", {900, 300, 600, 300}, "F").in("Frame1"),
    comboBox("cmbMonth", {0, 1200, 900, 315}).spoken("Birth month"),
    comboBox("cmbCourse", {0, 1800, 900, 315}, "Regular Courses..."),
};
// clang-format on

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
