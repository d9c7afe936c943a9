/*
 * Tests that a design table becomes named widgets in table order, and that each picture pair
 * behaves as one button. For a pair, mouse-over shows the twin, and a mouse move over the
 * background picture hides it again. Every press arrives as exactly one click on the twin, whether
 * it comes from the mouse, a key or an accessibility action. Each test first calls build with a
 * Hover mode, which decides whether the normal picture stays visible beside its twin or is swapped
 * out. The hover and moveOverBackground helpers send the raw events that drive those changes.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "controls/DesignTable.h"
#include "controls/Picture.h"
#include "support/Doubles.h"

namespace {

using namespace designRows;
// clang-format off
constexpr ControlDesign kDesign[] = {
    picture("Image1", {0, 0, 6000, 4000}, ""),
    pair("imgNext", "imgNextOvr", {600, 600, 1500, 450}, "Next").tip("Click Here For Medical Form."),
    pair("imgHome", "imgHomeOvr", {2400, 600, 1500, 450}, "Home"),
    frame("Frame1", {600, 1500, 3000, 900}, "Gender"),
    option("OptSex1", {120, 300, 600, 300}, "M").in("Frame1"),
    textBox("txtPassWord", {600, 2700, 1500, 300}, 8).password().spoken("Password"),
};
// clang-format on

class HoverButtonTest : public ::testing::Test {
protected:
    // Must run before any other helper, since controls stays empty until then. Showing the window
    // is what lets isVisible report true for the pictures inside it.
    void build(HoverPair::Hover hover)
    {
        controls = DesignedControls(&window, kDesign, metrics, hover);
        window.show();
    }
    QAbstractButton* button(const char* name)
    {
        return controls.get<QAbstractButton>(QString::fromLatin1(name));
    }
    void hover(QWidget* widget)
    {
        // An enter event at local point (5, 5) stands for the pointer arriving over the widget,
        // without moving the real cursor.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(widget, &enter);
    }
    void moveOverBackground()
    {
        QWidget* background = controls.widget(QStringLiteral("Image1"));
        // A move with no buttons held over Image1, the full-size picture behind everything, is
        // what these tests use to end a hover.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), background->mapToGlobal(QPointF(3, 3)),
            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(background, &move);
    }

    // Declared before controls, so metrics and window are built first and destroyed after it;
    // build passes both of them to it.
    FixedMetrics metrics;
    QWidget window;
    DesignedControls controls;
};

TEST_F(HoverButtonTest, BuildsEveryControlByNameInTheScreensOrder)
{
    build(HoverPair::Hover::ShowTwin);
    QStringList names;
    for (QWidget* widget : controls.inOrder()) {
        names << widget->objectName();
    }
    EXPECT_EQ(names,
        (QStringList{"Image1", "imgNext", "imgNextOvr", "imgHome", "imgHomeOvr", "Frame1",
            "OptSex1", "txtPassWord"}));
    EXPECT_EQ(controls.widget(QStringLiteral("OptSex1"))->parentWidget(),
        controls.widget(QStringLiteral("Frame1")));
    // Default FixedMetrics gives 15 twips per pixel, and the option's twips are relative to
    // Frame1: 120, 300, 600, 300 divided by 15 give 8, 20, 40, 20.
    EXPECT_EQ(controls.widget(QStringLiteral("OptSex1"))->geometry(), QRect(8, 20, 40, 20));
    // One pair for each pair row in kDesign.
    EXPECT_EQ(controls.pairs().size(), 2);
    // pairOf also answers for the twin, and the pair it returns gives back the normal picture.
    EXPECT_EQ(controls.pairOf(button("imgHomeOvr"))->normal(), button("imgHome"));
}

TEST_F(HoverButtonTest, MouseOverTheNormalPictureShowsTheTwinAndTheBackgroundHidesIt)
{
    build(HoverPair::Hover::ShowTwin);
    // A twin starts hidden until its normal picture is hovered.
    EXPECT_FALSE(button("imgNextOvr")->isVisible());
    hover(button("imgNext"));
    EXPECT_TRUE(button("imgNextOvr")->isVisible());
    EXPECT_TRUE(button("imgNext")->isVisible());
    EXPECT_FALSE(button("imgHomeOvr")->isVisible());
    hover(button("imgHome"));
    // Two twins are showing at this point, and the single background move hides both of them.
    moveOverBackground();
    EXPECT_FALSE(button("imgNextOvr")->isVisible());
    EXPECT_FALSE(button("imgHomeOvr")->isVisible());
}

TEST_F(HoverButtonTest, SwappingScreensHideTheNormalPictureWhileTheTwinShows)
{
    build(HoverPair::Hover::SwapPictures);
    hover(button("imgNext"));
    // In SwapPictures mode the twin replaces the normal picture instead of appearing beside it.
    EXPECT_FALSE(button("imgNext")->isVisible());
    EXPECT_TRUE(button("imgNextOvr")->isVisible());
    moveOverBackground();
    EXPECT_TRUE(button("imgNext")->isVisible());
    EXPECT_FALSE(button("imgNextOvr")->isVisible());
}

TEST_F(HoverButtonTest, EveryWayOfPressingEndsInOneClickOfTheTwin)
{
    build(HoverPair::Hover::ShowTwin);
    // The spy watches the twin, because presses on the normal picture are expected to surface as
    // the twin's clicked signal.
    QSignalSpy action(button("imgNextOvr"), &QAbstractButton::clicked);

    QTest::mouseClick(button("imgNext"), Qt::LeftButton);
    EXPECT_EQ(action.count(), 1);

    button("imgNext")->setFocus();
    // Space and Return each count as one press while imgNext has focus, so the count goes up by
    // one per key.
    QTest::keyClick(button("imgNext"), Qt::Key_Space);
    EXPECT_EQ(action.count(), 2);
    QTest::keyClick(button("imgNext"), Qt::Key_Return);
    EXPECT_EQ(action.count(), 3);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button("imgNext"));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    // imgNext has a tip, and that tip becomes its accessible name, in place of the action word.
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Click Here For Medical Form."));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Assistive technology presses the way a user does: the click follows a short animation.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&] { return action.count() == 4; }, 2000));
}

TEST_F(HoverButtonTest, AccessibleNamesComeFromTheNameTheTooltipOrTheActionWord)
{
    build(HoverPair::Hover::ShowTwin);
    // With no tip the name is the action word from the pair row, and the twin carries the same
    // name.
    EXPECT_EQ(button("imgHome")->accessibleName(), QStringLiteral("Home"));
    EXPECT_EQ(button("imgHomeOvr")->accessibleName(), QStringLiteral("Home"));
    EXPECT_EQ(button("imgNextOvr")->toolTip(), QStringLiteral("Click Here For Medical Form."));
    EXPECT_EQ(controls.widget(QStringLiteral("txtPassWord"))->accessibleName(),
        QStringLiteral("Password"));
    // spoken sets only the accessible name; no tooltip is made from it.
    EXPECT_TRUE(controls.widget(QStringLiteral("txtPassWord"))->toolTip().isEmpty());
}

TEST_F(HoverButtonTest, ADisabledButtonNeitherHighlightsNorActs)
{
    build(HoverPair::Hover::ShowTwin);
    QSignalSpy action(button("imgNextOvr"), &QAbstractButton::clicked);
    // Only the normal picture is disabled, which is enough to stop both the hover and the click
    // from reaching the twin.
    button("imgNext")->setEnabled(false);
    hover(button("imgNext"));
    EXPECT_FALSE(button("imgNextOvr")->isVisible());
    QTest::mouseClick(button("imgNext"), Qt::LeftButton);
    EXPECT_EQ(action.count(), 0);
}

} // namespace
