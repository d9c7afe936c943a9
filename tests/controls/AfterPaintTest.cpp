#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "controls/AfterPaint.h"

namespace {

// A window that counts its paints, and the work each paint leaves for the next turn of the
// event loop (as a probe that notes when the paint went out does).
class Canvas : public QWidget {
public:
    int paints = 0;
    int followUps = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QTimer::singleShot(0, this, [this] { ++followUps; });
    }
};

TEST(AfterPaintTest, TheStepWaitsUntilTheWindowsJustShownHaveBeenPainted)
{
    Canvas first;
    Canvas second;
    first.show();
    second.show();
    QObject context;
    int paintsSeen = -1;
    int followUpsSeen = -1;
    afterPendingPaints(&context, [&] {
        paintsSeen = first.paints + second.paints * 100;
        followUpsSeen = first.followUps + second.followUps * 100;
    });
    EXPECT_EQ(paintsSeen, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsSeen != -1; }, 2000));
    EXPECT_GT(first.paints, 0);
    EXPECT_GT(second.paints, 0);
    EXPECT_EQ(paintsSeen, first.paints + second.paints * 100);
    // What the paints posted went first.
    EXPECT_EQ(followUpsSeen, paintsSeen);
}

TEST(AfterPaintTest, AWindowHiddenBeforeItsPaintDoesNotHoldTheStepUp)
{
    Canvas window;
    window.show();
    QObject context;
    bool ran = false;
    // A patience longer than the wait below: only the hide can let the step go.
    afterPendingPaints(
        &context, [&] { ran = true; }, std::chrono::milliseconds(60000));
    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
}

TEST(AfterPaintTest, WithNothingToPaintTheStepRunsOnTheNextTurn)
{
    QObject context;
    bool ran = false;
    afterPendingPaints(&context, [&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
}

TEST(AfterPaintTest, TheStepIsDroppedWhenItsContextGoesFirst)
{
    bool ran = false;
    {
        QObject context;
        afterPendingPaints(&context, [&] { ran = true; });
    }
    QTest::qWait(50);
    EXPECT_FALSE(ran);
}

} // namespace
