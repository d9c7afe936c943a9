/*
 * Drives the program screen frmPProgram through a TestRig that registers it along with the home
 * screen and two screens that only record what they are given. The session starts with
 * FreshPrescription set and code 200 on every technique slot of UserAsanaRow. Tests show the
 * screen, then click buttons, hover, drag column edges, and click or key through the schedule, and
 * check what reached the rig: the playlist, the player screen, printed sheets, dialogs and browser
 * navigations. A schedule name opens its page in the home screen's browser and closes the program
 * screen, while labels leave it open. A timing test loads and unloads the screen 15 times and
 * checks the median.
 */
#include <algorithm>
#include <chrono>
#include <functional>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/TechniquePlayer.h"
#include "grids/CellGrid.h"
#include "home/frmWelcome.h"
#include "playback/frmAsanaVideo.h"
#include "program/frmPProgram.h"
#include "support/Doubles.h"

namespace {

// Stand-ins for the screens the program hands over to, reached as the real ones are.
class PlayerStandIn : public Screen, public TechniquePlayer {
    Q_OBJECT
public:
    // Registered under the player's own name, so the forms look this screen up wherever the
    // program asks for the player.
    static constexpr const char* kName = TechniquePlayer::kName;
    PlayerStandIn(Forms& forms, Services& services)
        : Screen(forms, kName), session_(services.session)
    {
    }

    void PlayAsana() override
    {
        // With every slot at 200, entries 1 and 15 are the opening and closing Omkar.
        playedCaptions << session_.PlaylistCaptions[1] << session_.PlaylistCaptions[15];
    }

    QStringList playedCaptions;
    int shownModal = 0;

protected:
    void createControls(QWidget*) override { }
    void Form_Load() override
    {
        // The player is shown modally; the user leaves it at once.
        ++shownModal;
        // Unloading on the next event-loop turn lets the modal show return to the program screen.
        QTimer::singleShot(0, this, [this] { unload(); });
    }

private:
    Session& session_;
};

class PracticeStandIn : public Screen {
    Q_OBJECT
public:
    static constexpr const char* kName = "frmPracticeSession";
    PracticeStandIn(Forms& forms, Services&) : Screen(forms, kName) { }

protected:
    void createControls(QWidget*) override { }
};

constexpr int kSlots[13] = {9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21};

class ProgramScreenTest : public ::testing::Test {
protected:
    ProgramScreenTest()
    {
        // AppPath is put in front of every page and media path the screen opens.
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.session.CurrentUserName = QStringLiteral("Asha");
        // On load, a fresh prescription is copied from UserAsanaRow into ProgramRecord and the
        // flag is cleared.
        rig.session.FreshPrescription = true;
        for (int slot : kSlots) {
            rig.session.UserAsanaRow[slot] = 200;
        }
        rig.addScreen<frmPProgram>();
        rig.addScreen<frmWelcome>();
        rig.addScreen<PlayerStandIn>();
        rig.addScreen<PracticeStandIn>();
    }
    frmPProgram& screen() { return rig.forms.get<frmPProgram>(); }
    CellGrid* grid(const char* name)
    {
        return screen().control<CellGrid>(QString::fromLatin1(name));
    }
    QAbstractButton* button(const char* name)
    {
        return screen().control<QAbstractButton>(QString::fromLatin1(name));
    }
    // The place of the schedule cell whose text is `text`.
    QRect scheduleCell(const QString& text)
    {
        CellGrid* schedule = grid("flexSchedule");
        for (int row = 0; row < schedule->rows(); ++row) {
            for (int col = 0; col < schedule->cols(); ++col) {
                // The first cell whose text matches exactly, searched row by row; if none matches,
                // the test fails and an empty rect is returned.
                if (schedule->cellText(row, col) == text) {
                    return schedule->visualRect(schedule->model()->index(row, col));
                }
            }
        }
        ADD_FAILURE() << "no schedule cell " << text.toStdString();
        return {};
    }
    void clickSchedule(const QString& text)
    {
        // Clicks 4 pixels right of the cell's centre.
        QTest::mouseClick(grid("flexSchedule")->viewport(), Qt::LeftButton, {},
            scheduleCell(text).center() + QPoint(4, 0));
    }

    TestRig rig;
};

TEST_F(ProgramScreenTest, LoadShowsTheProgramAndTheScheduleOfTheLatestPrescription)
{
    screen().show();
    EXPECT_EQ(screen().window()->windowTitle(), QStringLiteral("Personalised Program"));
    EXPECT_EQ(screen().control<QLabel>(QStringLiteral("Label18"))->text(), QStringLiteral("Asha"));
    // Loading cleared the flag and copied UserAsanaRow's code 200 into slot 21.
    EXPECT_FALSE(rig.session.FreshPrescription);
    EXPECT_EQ(rig.session.ProgramRecord[21], QVariant(200));
    EXPECT_EQ(grid("flex")->cellText(23, 1).trimmed(), QStringLiteral("Omkar (5 Times)"));
    EXPECT_EQ(grid("flex")->cellText(1, 2), QStringLiteral("Total Time=36 Min."));
    EXPECT_EQ(grid("flex")->cellText(2, 2), QStringLiteral("As of Dec 13, 2026   "));
    // Day 6 at row 17, as in the six-day learning schedule.
    EXPECT_EQ(grid("flexSchedule")->cellText(17, 1), QStringLiteral("Day 6"));
    EXPECT_EQ(grid("flex")->rows(), 30);
    EXPECT_EQ(grid("flex")->cols(), 10);
    EXPECT_EQ(grid("flexSchedule")->cols(), 6);
    EXPECT_EQ(rig.session.PlaylistCaptions[15], QStringLiteral("Omkar Chanting"));
}

TEST_F(ProgramScreenTest, ControlsCarryTheirTooltips)
{
    screen().show();
    // An empty tip means the control has no tooltip.
    const std::pair<const char*, const char*> tips[] = {
        {"flexSchedule", "Click the Yoga technique name to learn."},
        {"imgPlay", "Click Here To  Play The Entire Program."},
        {"imgPlayOvr", "This will play the entire Personal Program."},
        {"imgPrint", "Click To Print Personal Program."},
        {"imgPrintOvr", "This will print the Personal Program."},
        {"imgNext", ""},
        {"imgNextOvr", "Click to see your Practice Sessions"},
        {"imgCancel", "Click Here To Exit From Personalised Program."},
        {"imgCancelOvr", ""},
        {"imgExit", ""},
        {"imgExitOvr", ""},
        {"flex", ""},
    };
    for (auto [name, tip] : tips) {
        EXPECT_EQ(screen().control(QString::fromLatin1(name))->toolTip(), QString::fromLatin1(tip))
            << name;
    }
    for (const char* hidden : {"imgWallpaper", "imgArrow1", "imgArrow2", "imgArrow3", "imgClear"}) {
        EXPECT_FALSE(screen().control(QString::fromLatin1(hidden))->isVisible()) << hidden;
    }
}

TEST_F(ProgramScreenTest, PlayHandsThePlaylistToThePlayerAndShowsItModally)
{
    screen().show();
    button("imgPlayOvr")->click();
    auto& player = rig.forms.get<PlayerStandIn>();
    // The player got both Omkar captions, was shown modally once and has already unloaded itself.
    EXPECT_EQ(player.playedCaptions, QStringList({"Omkar Chanting", "Omkar Chanting"}));
    EXPECT_EQ(player.shownModal, 1);
    EXPECT_FALSE(player.isLoaded());
}

TEST_F(ProgramScreenTest, EveryPlayPlaysTheProgramShownFromItsFirstItem)
{
    // Registering the real player replaces the recording one under the same name.
    rig.addScreen<frmAsanaVideo>(); // the real player in place of the stand-in
    for (int slot : kSlots) {
        // Code 100 bars every technique, so only the two Omkar chantings are played.
        rig.session.UserAsanaRow[slot] = 100; // only the two Omkar chantings
    }
    screen().show();
    auto& player = rig.forms.get<frmAsanaVideo>();
    const auto playToTheEnd = [&] {
        // Finishes the newest media object at most 20 times, so a player that never ends cannot
        // hang the test.
        for (int item = 0; item < 20 && player.isLoaded(); ++item) {
            rig.media.made.last()->finish();
        }
        if (player.isLoaded()) {
            ADD_FAILURE() << "the program never ended";
            player.unload();
        }
    };
    const struct {
        const char* leaving;
        std::function<void()> leave;
    } plays[] = {
        {"played to its end", playToTheEnd},
        {"closed by the window's close button", [&] { player.window()->close(); }},
        {"played to its end again", playToTheEnd},
    };
    for (const auto& play : plays) {
        SCOPED_TRACE(play.leaving);
        rig.dialogs.shown.clear();
        QStringList opened;
        QString caption;
        // Runs inside the player's modal loop: it records the first file opened and the caption
        // shown, then leaves the way the case says.
        QTimer::singleShot(0, [&] {
            opened = rig.media.made.last()->opened;
            caption = player.control<QLabel>(QStringLiteral("lblDetails"))->text();
            play.leave();
        });
        button("imgPlayOvr")->click();
        // AppPath is joined to the relative path with no separator added.
        EXPECT_EQ(opened,
            QStringList{
                QStringLiteral("/opt/pravanta\\Courses\\Course7\\om_chanting\\OM_Learn.wma")});
        EXPECT_EQ(caption, QStringLiteral("Omkar Chanting"));
        EXPECT_FALSE(player.isLoaded());
        EXPECT_TRUE(screen().isVisible());
        // Lets the player's deferred unload finish before the next play starts.
        processEvents();
    }
    // Dialogs are cleared at the start of every play, so this checks only the last one, played to
    // its end, which shows one message.
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QStringLiteral("Now your pesonal program is over."));
}

TEST_F(ProgramScreenTest, PrintSendsTheTableAsShownOrSaysWhyNot)
{
    screen().show();
    button("imgPrintOvr")->click();
    ASSERT_EQ(rig.printing.printed.size(), 1);
    EXPECT_EQ(rig.printing.printed[0].at(1, 2).text, QStringLiteral("Total Time=36 Min."));
    // The printer is given the screen's window as its owner.
    EXPECT_EQ(rig.printing.lastOwner, screen().window());
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    // A cancelled print adds no sheet and shows no message.
    rig.printing.outcome = Printing::Outcome::Cancelled;
    button("imgPrintOvr")->click();
    EXPECT_EQ(rig.printing.printed.size(), 1);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    rig.printing.outcome = Printing::Outcome::Failed;
    button("imgPrintOvr")->click();
    rig.printing.outcome = Printing::Outcome::Unavailable;
    button("imgPrintOvr")->click();
    // Failed and Unavailable each show their own message, and the screen stays loaded.
    ASSERT_EQ(rig.dialogs.shown.size(), 2);
    EXPECT_EQ(
        rig.dialogs.shown[0].text, QStringLiteral("The Personal Program could not be printed."));
    EXPECT_EQ(rig.dialogs.shown[1].text,
        QStringLiteral("The Personal Program cannot be printed: printing is not installed."));
    EXPECT_TRUE(screen().isLoaded());
}

TEST_F(ProgramScreenTest, NextGoesToThePracticeSessionsAndCancelAndExitClose)
{
    screen().show();
    // Next unloads this screen and shows the practice sessions screen.
    button("imgNextOvr")->click();
    EXPECT_FALSE(screen().isLoaded());
    EXPECT_TRUE(rig.forms.get<PracticeStandIn>().isVisible());

    for (const char* close : {"imgCancelOvr", "imgExitOvr"}) {
        screen().show();
        button(close)->click();
        EXPECT_FALSE(screen().isLoaded()) << close;
    }
}

TEST_F(ProgramScreenTest, HoveringShowsTheTwinAndTheBackgroundHidesIt)
{
    screen().show();
    // Entering imgPrint shows its twin imgPrintOvr; moving over Image1 behind them hides the twin
    // again.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button("imgPrint")->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(button("imgPrint"), &enter);
    EXPECT_TRUE(button("imgPrintOvr")->isVisible());
    EXPECT_TRUE(button("imgPrint")->isVisible());
    QTest::mouseMove(screen().control(QStringLiteral("Image1")), QPoint(5, 5));
    EXPECT_FALSE(button("imgPrintOvr")->isVisible());
}

TEST_F(ProgramScreenTest, TheMouseOverATableRowMakesColumnEightOfThatRowCurrent)
{
    screen().show();
    CellGrid* flex = grid("flex");
    // Hovering over row 7 makes the cell in row 7, column 8 current.
    const QRect cell = flex->visualRect(flex->model()->index(7, 1));
    QTest::mouseMove(flex->viewport(), cell.center());
    EXPECT_EQ(flex->mouseRow(), 7);
    EXPECT_EQ(flex->row(), 7);
    EXPECT_EQ(flex->col(), 8);

    flex->select(2, 2);
    QTest::mouseMove(flex->viewport(), cell.center() + QPoint(2, 0));
    // Still row 7: the current cell stays where it was put.
    EXPECT_EQ(flex->row(), 2);
}

TEST_F(ProgramScreenTest, HoveringNeverScrollsEitherGrid)
{
    screen().show();
    CellGrid* flex = grid("flex");
    CellGrid* schedule = grid("flexSchedule");
    // Both grids are taller than their place and the table is wider: either could scroll.
    ASSERT_GT(flex->verticalScrollBar()->maximum(), 0);
    ASSERT_GT(flex->horizontalScrollBar()->maximum(), 0);
    ASSERT_GT(schedule->verticalScrollBar()->maximum(), 0);
    const auto atTheTop = [&](const char* when) {
        for (CellGrid* each : {flex, schedule}) {
            EXPECT_EQ(each->verticalScrollBar()->value(), 0) << when;
            EXPECT_EQ(each->horizontalScrollBar()->value(), 0) << when;
        }
    };
    atTheTop("shown");
    for (CellGrid* hovered : {flex, schedule}) {
        QWidget* area = hovered->viewport();
        // Sweeps down each viewport every 3 pixels.
        for (int y = 1; y < area->height(); y += 3) {
            QTest::mouseMove(area, QPoint(area->width() / 3, y));
        }
        atTheTop(hovered == flex ? "over the table" : "over the schedule");
    }
    // Row 1 still sits at the top of the table.
    EXPECT_EQ(flex->rowAt(flex->rowViewportPosition(1) + 1), 1);
    EXPECT_EQ(flex->cellText(1, 1), QStringLiteral("Asana Program"));
}

TEST_F(ProgramScreenTest, OnlyADragThatChangesAColumnsWidthTellsOfTheNextUpdate)
{
    const struct {
        const char* what;
        QList<int> moves; // pointer positions after the press, from the edge
        bool resized;
    } cases[] = {
        {"a plain click", {}, false},
        {"a click with a tremble", {1, 0, 1}, false},
        {"a drag out and back", {20, 0}, false},
        {"a drag", {20}, true},
        {"a drag to the left", {-12}, true},
    };
    screen().show();
    CellGrid* flex = grid("flex");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rig.dialogs.shown.clear();
        const double width = flex->colWidth(1);
        // The right edge of column 1, where a press grabs the column for resizing.
        const int edge = flex->columnViewportPosition(1) + flex->columnWidth(1);
        const int y = flex->rowViewportPosition(5) + 2;
        QTest::mousePress(flex->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
        int x = edge;
        for (int move : c.moves) {
            x = edge + move;
            QTest::mouseMove(flex->viewport(), QPoint(x, y));
        }
        QTest::mouseRelease(flex->viewport(), Qt::LeftButton, {}, QPoint(x, y));
        // A release back at the edge, or no move at all, leaves the width as it was and shows
        // nothing.
        if (!c.resized) {
            EXPECT_TRUE(rig.dialogs.shown.isEmpty());
            EXPECT_EQ(flex->colWidth(1), width);
            continue;
        }
        EXPECT_NE(flex->colWidth(1), width);
        ASSERT_EQ(rig.dialogs.shown.size(), 1);
        const Dialogs::Message& message = rig.dialogs.shown[0];
        // A real width change shows a single information message with an OK button.
        EXPECT_EQ(message.text, QStringLiteral("The next update is scheduled for March 12, 2002"));
        EXPECT_EQ(message.title, QStringLiteral("Pravanta"));
        EXPECT_EQ(message.icon, Dialogs::Icon::Information);
        EXPECT_EQ(message.buttons, Dialogs::Buttons::Ok);
    }
}

TEST_F(ProgramScreenTest, AClickOnANameCloseToAColumnEdgeOpensItsPage)
{
    // Pixels from the left edge (positive) or the right edge (negative) of the name's cell.
    for (int offset : {0, 1, 2, -1, -2, -3}) {
        SCOPED_TRACE(offset);
        screen().show();
        CellGrid* schedule = grid("flexSchedule");
        const QRect cell = scheduleCell(QStringLiteral("Tadasana"));
        // Negative offsets count from the right: right() + 1 is one pixel past the cell, so -1 is
        // its last pixel.
        const int x = offset >= 0 ? cell.left() + offset : cell.right() + 1 + offset;
        QTest::mouseClick(schedule->viewport(), Qt::LeftButton, {}, QPoint(x, cell.center().y()));
        // The click closes the screen and opens the page, with no message.
        EXPECT_FALSE(screen().isLoaded());
        ASSERT_FALSE(rig.browsers.made.isEmpty());
        EXPECT_EQ(rig.browsers.made.last()->navigations.last(),
            QStringLiteral("/opt/pravanta\\Courses\\course7\\yogasana\\ses2_1.htm"));
        EXPECT_TRUE(rig.dialogs.shown.isEmpty());
        // Lets the screen's closing finish before the next offset shows it again.
        processEvents();
    }
}

TEST_F(ProgramScreenTest, AScheduleNameOpensItsPageInTheHomeScreenAndCloses)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Tadasana", "\\Courses\\course7\\yogasana\\ses2_1.htm"},
        {"Group 3", "\\Courses\\course7\\yogasana\\ses2_ind.htm"},
    };
    for (auto [name, page] : cases) {
        screen().show();
        clickSchedule(QString::fromLatin1(name));
        EXPECT_FALSE(screen().isLoaded()) << name;
        auto& home = rig.forms.get<frmWelcome>();
        EXPECT_TRUE(home.isVisible());
        ASSERT_FALSE(rig.browsers.made.isEmpty());
        EXPECT_EQ(rig.browsers.made.last()->navigations.last(),
            QStringLiteral("/opt/pravanta") + QString::fromLatin1(page));
    }
}

TEST_F(ProgramScreenTest, LabelsOpenNothingAndAnUnknownNameOnlyCloses)
{
    screen().show();
    for (const char* label : {"Learning Schedule", "Day 1", "Day 6"}) {
        clickSchedule(QString::fromLatin1(label));
        // A label click keeps the screen open and never loads the home screen.
        EXPECT_TRUE(screen().isLoaded()) << label;
    }
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmWelcome")));

    // A name with no page, written into row 25; clicking it closes the screen but opens nothing.
    grid("flexSchedule")->setCell(Grid::Property::Text, 25, 3, QStringLiteral("Surya Namaskar"));
    clickSchedule(QStringLiteral("Surya Namaskar"));
    EXPECT_FALSE(screen().isLoaded());
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmWelcome")));
}

TEST_F(ProgramScreenTest, TabEntersAndLeavesEachGrid)
{
    screen().show();
    // Keys reach the focus widget only in the active window.
    QApplication::setActiveWindow(screen().window());
    QWidget* start = button("imgPlay");
    const struct {
        Qt::Key key;
        QList<QWidget*> order; // where the focus goes, press by press, back to the start
    } cases[] = {
        {Qt::Key_Tab,
            {button("imgPrint"), button("imgNext"), button("imgCancel"), button("imgExit"),
                grid("flex"), grid("flexSchedule"), start}},
        {Qt::Key_Backtab,
            {grid("flexSchedule"), grid("flex"), button("imgExit"), button("imgCancel"),
                button("imgNext"), button("imgPrint"), start}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> visited;
        // As many presses as the expected order is long, so the last press must bring the focus
        // back to the start.
        for (qsizetype press = 0; press < c.order.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), c.key);
            visited << QApplication::focusWidget();
        }
        EXPECT_EQ(visited, c.order);
    }
}

TEST_F(ProgramScreenTest, TheArrowsWalkTheNamesAndEnterOrSpaceOpensOne)
{
    const struct {
        QList<Qt::Key> walk; // from the cell the Tab key lands on
        QString reached;
        Qt::Key press;
        const char* page; // empty: a label, nothing opens
    } cases[] = {
        {{}, "Learning Schedule", Qt::Key_Return, ""},
        {{Qt::Key_Down, Qt::Key_Right}, "Group 2", Qt::Key_Return,
            "\\Courses\\course7\\yogasana\\ses4_ind.htm"},
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, "Janu Sanchalana Type II", Qt::Key_Enter,
            "\\Courses\\course7\\yogasana\\ses4_1.htm"},
        {{Qt::Key_End}, "Vajrasana (Chain)", Qt::Key_Return,
            "\\Courses\\course7\\yogasana\\ses3_1.htm"},
        {{Qt::Key_End, Qt::Key_Up}, "Group 4", Qt::Key_Space,
            "\\Courses\\course7\\yogasana\\ses3_ind.htm"},
        {{Qt::Key_End, Qt::Key_Up, Qt::Key_Left}, "Day 6", Qt::Key_Space, ""},
    };
    // Another screen stays open, so the run goes on while this one comes and goes.
    rig.forms.show(QStringLiteral("frmPracticeSession"));
    // Counts every navigation of every browser made so far.
    const auto pagesShown = [&] {
        qsizetype pages = 0;
        for (const FakeBrowser* browser : std::as_const(rig.browsers.made)) {
            pages += browser->navigations.size();
        }
        return pages;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reached.toStdString());
        screen().show();
        QApplication::setActiveWindow(screen().window());
        // Focus on the table, then Tab moves it into the schedule, landing on the title cell.
        grid("flex")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(grid("flex"), Qt::Key_Tab);
        CellGrid* schedule = grid("flexSchedule");
        ASSERT_EQ(QApplication::focusWidget(), schedule);
        for (Qt::Key key : c.walk) {
            QTest::keyClick(schedule, key);
        }
        // The text of the schedule's current cell.
        EXPECT_EQ(schedule->text(), c.reached);
        const qsizetype pagesBefore = pagesShown();
        QTest::keyClick(schedule, c.press);
        // A label opens nothing and leaves the screen loaded, so it is unloaded here for the next
        // case.
        if (!*c.page) {
            EXPECT_TRUE(screen().isLoaded());
            EXPECT_EQ(pagesShown(), pagesBefore);
            screen().unload();
        } else {
            EXPECT_FALSE(screen().isLoaded());
            ASSERT_FALSE(rig.browsers.made.isEmpty());
            EXPECT_EQ(rig.browsers.made.last()->navigations.last(),
                QStringLiteral("/opt/pravanta") + QString::fromLatin1(c.page));
        }
        processEvents();
    }
}

TEST_F(ProgramScreenTest, LoadingIsNotFelt)
{
    // Another screen stays in front, so the run goes on while this one comes and goes.
    rig.forms.show(QStringLiteral("frmPracticeSession"));
    std::vector<double> ms;
    // 15 timed loads, each followed by an unload and processEvents so every run starts alike.
    for (int run = 0; run < 15; ++run) {
        const auto start = std::chrono::steady_clock::now();
        screen().load();
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        screen().unload();
        processEvents();
    }
    std::sort(ms.begin(), ms.end());
    // With 15 sorted runs, index 7 is the median.
    const double median = ms[ms.size() / 2];
    RecordProperty("load_median_ms", std::to_string(median));
    std::printf("program screen load: median %.2f ms\n", median);
    // The median must stay under 50 ms.
    EXPECT_LT(median, 50.0);
}

} // namespace

#include "frmPProgramTest.moc"
