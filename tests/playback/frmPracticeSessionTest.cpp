/*
 * Tests the practice session screen, whose Relief and Prevention titles open menus of ten session
 * items in chain order, each paired with a highlighted twin, and whose Timer1 closes those menus
 * after a hover interval. Items are played in the asana video player and the schedule grid opens
 * course pages in a browser. The fixture shows the home screen first and waits up to five seconds
 * for a browser to be made, so webshow() returns that first browser. visible() turns the ten items
 * or twins into a string of 0 and 1 for compact comparison.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "controls/HoverButton.h"
#include "controls/Picture.h"
#include "grids/CellGrid.h"
#include "home/frmWelcome.h"
#include "playback/frmAsanaVideo.h"
#include "playback/frmPracticeSession.h"
#include "support/Doubles.h"

namespace {

class ProgramScreen : public Screen {
public:
    // The name tests use to show this screen or check that it became visible.
    static constexpr const char* kName = "frmPProgram";
    // The services are not needed, because this screen builds nothing.
    ProgramScreen(Forms& forms, Services&) : Screen(forms, QString::fromLatin1(kName)) { }

protected:
    // No controls: only whether this screen is loaded or visible is checked.
    void createControls(QWidget*) override { }
};

// The menu items in chain order, and their highlighted twins.
const char* const kItems[] = {"imgRH10", "Image3", "Image4", "Image5", "Image6", "Image7", "Image8",
    "Image9", "Image10", "Image11"};
// Index for index with the items: Image4 at index 2 has Image16, so positions in visible(kTwins)
// match those in visible(kItems).
const char* const kTwins[] = {"imgRH10Ovr", "Image15", "Image16", "Image17", "Image18", "Image19",
    "Image20", "Image21", "Image22", "Image23"};

class PracticeSessionTest : public ::testing::Test {
protected:
    PracticeSessionTest()
    {
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.session.CurrentUserName = QStringLiteral("asha");
        rig.addScreen<frmPracticeSession>();
        rig.addScreen<frmAsanaVideo>();
        rig.addScreen<frmWelcome>();
        rig.addScreen<ProgramScreen>();
        // The practice screen is opened from the home screen, which stays open behind it.
        rig.forms.show(QStringLiteral("frmWelcome"));
        // Its browser comes once it has been drawn.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !rig.browsers.made.isEmpty(); }, 5000));
    }
    ~PracticeSessionTest() override { processEvents(); }

    // The first browser made, the one made while the home screen was shown.
    FakeBrowser& webshow() { return *rig.browsers.made.at(0); }

    frmPracticeSession& practice() { return rig.forms.get<frmPracticeSession>(); }
    QWidget* widget(const char* name) { return practice().control(QString::fromLatin1(name)); }
    PictureButton* button(const char* name)
    {
        return practice().control<PictureButton>(QString::fromLatin1(name));
    }
    bool shown(const char* name) { return widget(name)->isVisible(); }
    // The timer is found by object name on the practice window, so its interval and activity can
    // be checked.
    QTimer* timer() { return practice().window()->findChild<QTimer*>(QStringLiteral("Timer1")); }
    CellGrid* flex() { return practice().control<CellGrid>(QStringLiteral("flex")); }
    // Selecting first makes the clicked cell current, and the grid's click notification then acts
    // as a user click there.
    void clickCell(int row, int col)
    {
        flex()->select(row, col);
        flex()->notify.click();
    }
    // Which of the ten items, or of their twins, are visible, as a string of 0 and 1.
    std::string visible(const char* const (&names)[10])
    {
        // One character per name in array order: "1111110000" means the first six are visible.
        std::string result;
        for (const char* name : names) {
            result += shown(name) ? '1' : '0';
        }
        return result;
    }
    // Shows all twins again so the next hover reveals exactly which twins it hides.
    void showEveryTwin()
    {
        for (const char* twin : kTwins) {
            widget(twin)->show();
        }
    }

    TestRig rig;
};

TEST_F(PracticeSessionTest, LoadTakesTheProgramRecordAndStartsWithTheMenusClosed)
{
    // UserAsanaRow[9] must be copied into ProgramRecord[9] on load, and the fresh prescription
    // flag cleared.
    rig.session.UserAsanaRow[9] = 300;
    rig.session.FreshPrescription = true;
    practice().show();
    EXPECT_EQ(practice().window()->windowTitle(), QStringLiteral("Practice Sessions"));
    EXPECT_EQ(practice().control<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("asha"));
    EXPECT_EQ(rig.session.ProgramRecord[9], QVariant(300));
    EXPECT_FALSE(rig.session.FreshPrescription);
    EXPECT_EQ(flex()->cellText(0, 1), QStringLiteral("Learning Schedule"));
    EXPECT_EQ(flex()->cellText(4, 3), QStringLiteral("Yoga Nidra"));
    EXPECT_EQ(flex()->toolTip(), QStringLiteral("Click the Yoga technique name to learn."));

    EXPECT_EQ(visible(kItems), "0000000000");
    EXPECT_EQ(visible(kTwins), "0000000000");
    for (const char* name : {"imgRelief", "imgPrevention", "imgBack", "imgCancel", "imgExit"}) {
        EXPECT_TRUE(shown(name)) << name;
    }
    EXPECT_FALSE(timer()->isActive());
}

// Only "True" gives the female figure; "False" and an empty string both give the male one.
TEST_F(PracticeSessionTest, TheFigureFollowsTheUsersGender)
{
    const struct {
        const char* isFemale;
        bool female;
    } cases[] = {{"True", true}, {"False", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isFemale);
        rig.session.UserIsFemale = QString::fromLatin1(c.isFemale);
        practice().show();
        EXPECT_EQ(shown("imgFemale"), c.female);
        EXPECT_EQ(shown("imgMale"), !c.female);
        // Unloading and processing events lets the next case load the screen afresh with the new
        // value.
        practice().unload();
        processEvents();
    }
}

// Relief opens the first six items and Prevention the last four, with Timer1 running at 4000 ms.
TEST_F(PracticeSessionTest, HoveringTheTitlesOpensBothMenusForFourSeconds)
{
    practice().show();
    emit button("imgRelief")->hovered();
    EXPECT_EQ(visible(kItems), "1111110000");
    EXPECT_TRUE(shown("imgReliefOvr"));
    EXPECT_TRUE(timer()->isActive());
    EXPECT_EQ(timer()->interval(), frmPracticeSession::kTitleHoverMs);
    EXPECT_EQ(frmPracticeSession::kTitleHoverMs, 4000);

    emit button("imgPrevention")->hovered();
    EXPECT_EQ(visible(kItems), "1111111111");
    EXPECT_EQ(visible(kTwins), "0000000000");
}

TEST_F(PracticeSessionTest, HoveringAnItemHighlightsItAndUnhighlightsOnlyItsNeighbours)
{
    practice().show();
    emit button("imgRelief")->hovered();
    emit button("imgPrevention")->hovered();
    showEveryTwin();

    // Hovering index 2 hides the twins at indexes 1 and 3 and leaves its own shown, giving
    // "1010111111", and switches the timer to 5000 ms.
    emit button("Image4")->hovered(); // RH-30
    EXPECT_EQ(visible(kTwins), "1010111111");
    EXPECT_EQ(timer()->interval(), frmPracticeSession::kItemHoverMs);
    EXPECT_EQ(frmPracticeSession::kItemHoverMs, 5000);
    EXPECT_TRUE(timer()->isActive());

    showEveryTwin();
    // Image7 is index 5, so indexes 4 and 6 lose their twins, and index 6 is the first Prevention
    // item.
    emit button("Image7")->hovered(); // RH-60: the chain runs on into PH-15
    EXPECT_EQ(visible(kTwins), "1111010111");

    showEveryTwin();
    // The first item hides only index 1, and hovering an item leaves every item visible.
    emit button("imgRH10")->hovered(); // the first item has one neighbour
    EXPECT_EQ(visible(kTwins), "1011111111");
    EXPECT_EQ(visible(kItems), "1111111111");
}

TEST_F(PracticeSessionTest, TheTimerHidesEveryItemButNotTheTitlesHighlights)
{
    practice().show();
    emit button("imgRelief")->hovered();
    emit button("imgPrevention")->hovered();
    emit button("Image9")->hovered();
    // Calling the tick directly hides all items and twins but leaves both title highlights and
    // keeps the timer running.
    practice().Timer1_Timer();
    EXPECT_EQ(visible(kItems), "0000000000");
    EXPECT_EQ(visible(kTwins), "0000000000");
    EXPECT_TRUE(shown("imgReliefOvr"));
    EXPECT_TRUE(shown("imgPreventionOvr"));
    EXPECT_TRUE(timer()->isActive());

    // The running timer is what closes the menus.
    emit button("imgRelief")->hovered();
    // A 1 ms start and a 30 ms wait let the real timeout run, showing that the timer's signal is
    // what closes the menus.
    timer()->start(1);
    QTest::qWait(30);
    EXPECT_EQ(visible(kItems), "0000000000");
}

TEST_F(PracticeSessionTest, TheBackgroundHidesTheButtonHighlightsButLeavesTheMenu)
{
    practice().show();
    emit button("imgRelief")->hovered();
    emit button("Image3")->hovered();
    emit button("imgBack")->hovered();
    emit button("imgExit")->hovered();
    ASSERT_TRUE(shown("imgBackOvr"));
    // Moving over Image1 hides the title and button highlights but leaves the open Relief items
    // and Image3's twin Image15.
    emit practice().control<Picture>(QStringLiteral("Image1"))->mouseMoved();
    for (const char* twin :
        {"imgReliefOvr", "imgPreventionOvr", "imgBackOvr", "imgCancelOvr", "imgExitOvr"}) {
        EXPECT_FALSE(shown(twin)) << twin;
    }
    EXPECT_EQ(visible(kItems), "1111110000");
    EXPECT_TRUE(shown("Image15"));
}

TEST_F(PracticeSessionTest, MenuTitlesStayHighlightedWhenTheMouseLeavesThem)
{
    const struct {
        const char* normal;
        const char* twin;
        bool stays;
    } cases[] = {
        {"imgRelief", "imgReliefOvr", true},
        {"imgPrevention", "imgPreventionOvr", true},
        {"imgBack", "imgBackOvr", false},
        {"imgExit", "imgExitOvr", false},
    };
    practice().show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normal);
        // An enter event on the normal button shows its twin; a leave on the twin hides it for
        // Back and Exit only.
        QEnterEvent enter(
            QPointF(5, 5), QPointF(5, 5), widget(c.normal)->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget(c.normal), &enter);
        ASSERT_TRUE(shown(c.twin));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget(c.twin), &leave);
        EXPECT_EQ(shown(c.twin), c.stays);
    }
    // A timer tick keeps the title highlights; only moving over the background clears them.
    practice().Timer1_Timer();
    EXPECT_TRUE(shown("imgReliefOvr"));
    EXPECT_TRUE(shown("imgPreventionOvr"));
    emit practice().control<Picture>(QStringLiteral("Image1"))->mouseMoved();
    EXPECT_FALSE(shown("imgReliefOvr"));
    EXPECT_FALSE(shown("imgPreventionOvr"));
}

TEST_F(PracticeSessionTest, TheTimerLeavesOpenTheMenuThatHoldsTheKeyboardFocus)
{
    const struct {
        const char* focus;
        const char* itemsLeft;
    } cases[] = {
        {"Image4", "1111110000"}, // RH-30
        {"Image10", "0000001111"}, // PH-45
        {"imgPrevention", "0000000000"}, // a title is not in its menu
        {"imgBack", "0000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        practice().show();
        // The window is made active so that setFocus takes effect.
        QApplication::setActiveWindow(practice().window());
        emit button("imgRelief")->hovered();
        emit button("imgPrevention")->hovered();
        widget(c.focus)->setFocus(Qt::TabFocusReason);
        // A focused item keeps its own menu open through the tick; a focused title or Back closes
        // both menus, and the tick never moves the focus.
        practice().Timer1_Timer();
        EXPECT_EQ(visible(kItems), c.itemsLeft);
        EXPECT_EQ(practice().window()->focusWidget(), widget(c.focus));
        practice().unload();
        processEvents();
    }
    // Once the focus has left the menu, the next tick of the timer closes it.
    practice().show();
    emit button("imgRelief")->hovered();
    widget("Image3")->setFocus(Qt::TabFocusReason);
    practice().Timer1_Timer();
    ASSERT_EQ(visible(kItems), "1111110000");
    // Once the focus moves to the grid, the next tick closes the menu it had kept open.
    flex()->setFocus(Qt::TabFocusReason);
    practice().Timer1_Timer();
    EXPECT_EQ(visible(kItems), "0000000000");
}

TEST_F(PracticeSessionTest, ClickingAnItemPlaysItsSessionAndClosesWhenThePlayerCloses)
{
    const struct {
        const char* twin;
        const char* heading;
    } cases[] = {
        {"Image17", "Home - Relief in 40 Minutes (Audio Only)"},
        {"Image21", "Prevention-Home in 30 Minutes (Audio Only)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twin);
        practice().show();
        emit button("imgRelief")->hovered();
        emit button("imgPrevention")->hovered();
        bool openDuringPlay = false;
        QString heading;
        // The zero-delay callback runs before the click returns, since its results are checked
        // right after. It records that both screens are open, reads the heading and unloads the
        // player, after which the practice screen must be closed too.
        QTimer::singleShot(0, [&] {
            auto& player = rig.forms.get<frmAsanaVideo>();
            openDuringPlay = practice().isLoaded() && player.isVisible();
            heading = player.control<QLabel>(QStringLiteral("lblHeading"))->text();
            player.unload();
        });
        button(c.twin)->click();
        EXPECT_TRUE(openDuringPlay);
        EXPECT_EQ(heading, QString::fromLatin1(c.heading));
        EXPECT_FALSE(practice().isLoaded());
        processEvents();
    }
}

TEST_F(PracticeSessionTest, TheKeyboardOpensAMenuAndPlaysAnItem)
{
    practice().show();
    // Clicking the Prevention title opens only its four items.
    button("imgPrevention")->click();
    EXPECT_EQ(visible(kItems), "0000001111");
    QFocusEvent focusIn(QEvent::FocusIn);
    // A focus-in on an item highlights its twin and sets the item interval, as a hover does.
    QApplication::sendEvent(button("Image10"), &focusIn);
    EXPECT_TRUE(shown("Image22"));
    EXPECT_EQ(timer()->interval(), frmPracticeSession::kItemHoverMs);

    QString heading;
    QTimer::singleShot(0, [&] {
        auto& player = rig.forms.get<frmAsanaVideo>();
        heading = player.control<QLabel>(QStringLiteral("lblHeading"))->text();
        player.unload();
    });
    button("Image10")->click();
    EXPECT_EQ(heading, QStringLiteral("Home - Prevention 45 Minutes (Audio Only)"));
    EXPECT_FALSE(practice().isLoaded());
}

TEST_F(PracticeSessionTest, ClicksOnTheScheduleLabelsAndEmptyCellsDoNothing)
{
    practice().show();
    // Day labels, the title row and an empty cell must neither close the screen nor add a
    // navigation.
    clickCell(4, 1); // Day 3
    clickCell(0, 1); // the title
    clickCell(10, 4); // empty
    EXPECT_TRUE(practice().isLoaded());
    EXPECT_EQ(webshow().navigations.size(), 1);
}

TEST_F(PracticeSessionTest, ClickingAPracticeShowsItsPageAtHomeAndCloses)
{
    practice().show();
    // Row 4, column 3 holds "Yoga Nidra": its course page opens in the home screen's browser and
    // the practice screen closes.
    clickCell(4, 3);
    EXPECT_EQ(webshow().navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\course7\\yoganidra\\index.htm"));
    EXPECT_FALSE(practice().isLoaded());
}

TEST_F(PracticeSessionTest, TheToolTipChangesOnlyWhenColumnFiveIsCurrent)
{
    practice().show();
    // A mouse move while column 5 is not current keeps the default tooltip; once row 3, column 5
    // is current it changes.
    flex()->notify.mouseMove(Qt::NoButton, Qt::NoModifier, 100, 100);
    EXPECT_EQ(flex()->toolTip(), QStringLiteral("Click the Yoga technique name to learn."));
    flex()->select(3, 5);
    flex()->notify.mouseMove(Qt::NoButton, Qt::NoModifier, 100, 100);
    EXPECT_EQ(flex()->toolTip(), QStringLiteral("Double Click The Technique To See The Details."));
}

TEST_F(PracticeSessionTest, BackReturnsToTheProgramAndCancelAndExitClose)
{
    practice().show();
    // Back closes the practice screen and shows the program screen.
    button("imgBackOvr")->click();
    EXPECT_FALSE(practice().isLoaded());
    EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmPProgram")).isVisible());

    // Cancel and Exit each close the screen; events are processed between them so the next show
    // loads it afresh.
    for (const char* close : {"imgCancelOvr", "imgExitOvr"}) {
        practice().show();
        button(close)->click();
        EXPECT_FALSE(practice().isLoaded()) << close;
        processEvents();
    }
}

} // namespace
