/*
 * Tests of the My Progress screen, run in a TestRig whose session user is ASHA and whose today is
 * Sunday 13 December 2026. Each test records practices through the journal of the rig's fake
 * stores with practise and rated, shows frmProgress, and reads its labels, its table of latest
 * practices, the accessible descriptions of its charts, and the grid it prints. DrawnRecord and
 * RecordingPage catch what a chart paints, as texts and pen and brush colours, without any pixels.
 * HeldProgressTest runs the screen over stores kept on a real file, while a HeldStore holds that
 * file from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include "controls/Palette.h"
#include "home/frmWelcome.h"
#include "journal/CalendarView.h"
#include "journal/UserFile.h"
#include "journal/frmProgress.h"
#include "medical/AsanaNames.h"
#include "store/HeldStore.h"
#include "store/UserStores.h"
#include "support/Doubles.h"
#include "support/LookCheck.h"

namespace {

using Kind = JournalEntry::Kind;
using Outcome = JournalEntry::Outcome;

// What a control draws, as a page it is rendered on records it: its texts, the colours of the
// edges of the shapes drawn with one, and the colours the shapes are filled with.
class DrawnRecord : public QPaintEngine {
public:
    // Claims every feature, so QPainter hands shapes and text to this engine as they are instead
    // of turning them into other calls.
    DrawnRecord() : QPaintEngine(QPaintEngine::AllFeatures) { }
    // Painting may always start and end; there is no surface behind it.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    // Only the pen and brush are kept, each when the painter marks it changed, so every shape
    // drawn later is recorded with the ones in force.
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen) {
            pen_ = state.pen();
        }
        if (state.state() & QPaintEngine::DirtyBrush) {
            brush_ = state.brush();
        }
    }
    // Pictures are ignored; only texts and shapes are of interest.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    // Each run of text as drawn, so a number drawn twice is counted twice.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    void drawPath(const QPainterPath&) override { edged(); }
    // One entry per rectangle, so a day drawn as one square counts once.
    void drawRects(const QRectF*, int count) override
    {
        for (int i = 0; i < count; ++i) {
            edged();
        }
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { edged(); }

    // Drawn texts in the order they came.
    QStringList texts;
    // The pen colour of every shape drawn with a pen.
    QList<QColor> edges;
    // The brush colour of every shape filled, so shades of days can be counted.
    QList<QColor> fills;

private:
    // A shape drawn with both pen and brush adds one colour to each list; one with neither adds
    // nothing.
    void edged()
    {
        if (pen_.style() != Qt::NoPen) {
            edges << pen_.color();
        }
        if (brush_.style() != Qt::NoBrush) {
            fills << brush_.color();
        }
    }
    QPen pen_;
    QBrush brush_;
};

// A page of a given size that draws into nothing and records everything painted on it.
class RecordingPage : public QPaintDevice {
public:
    explicit RecordingPage(QSize size) : size_(size) { }
    // The same engine for every painter, so all that render() paints lands in one record.
    QPaintEngine* paintEngine() const override { return &record; }
    // Mutable because paintEngine() is const and hands out a writable engine.
    mutable DrawnRecord record;

protected:
    // A screen-like page: its size in pixels, 96 dots per inch, 32 bits and a pixel ratio of 1;
    // anything else answers 0.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
};

// Renders the control onto a fresh page of its size and returns that page's record.
const DrawnRecord& drawnBy(QWidget* control)
{
    // Kept alive after the return, so the record can be read; each call replaces the page, so a
    // reference from the previous call is not to be used after the next.
    static std::unique_ptr<RecordingPage> page;
    page = std::make_unique<RecordingPage>(control->size());
    control->render(page.get());
    return page->record;
}

// Shows frmProgress for ASHA, with frmWelcome registered as the screen it is opened from.
class ProgressScreenTest : public ::testing::Test {
protected:
    ProgressScreenTest()
    {
        // The help file is looked for under this path, as the F1 test checks.
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        rig.session.CurrentUserName = QStringLiteral("ASHA");
        // Rows 3 to 21, one per k from 1 to 19.
        for (int k = 1; k <= 19; ++k) {
            rig.session.UserAsanaRow[2 + k] = 200; // every technique allowed
        }
        // Both screens are registered so each can be shown by name and closing one can go back to
        // the other.
        rig.addScreen<frmProgress>();
        rig.addScreen<frmWelcome>();
    }
    // Pending events run before the rig goes, so nothing queued by a closed screen outlives it.
    ~ProgressScreenTest() override { processEvents(); }

    // Begins the practice and completes it at once with its length and outcome, as a finished
    // practice is recorded.
    void practise(Kind kind, const QString& item, const QDateTime& at, int seconds,
        Outcome outcome = Outcome::Ended, const QString& user = QStringLiteral("ASHA"))
    {
        JournalEntry entry;
        entry.kind = kind;
        entry.item = item;
        entry.startedAt = at;
        // The journal numbers each entry; completing needs that number.
        const qint64 entryNo = rig.users.journal.beginEntry(user, entry);
        rig.users.journal.completeEntry(entryNo, seconds, outcome);
    }
    // A practice of ASHA's on a day of December at 7:00, rated `before` and `after` (0: not
    // answered).
    void rated(Kind kind, const QString& item, int day, int before, int after)
    {
        // Begun with its before rating and given an after rating, but never completed, so it adds
        // ratings and no length.
        JournalEntry entry;
        entry.kind = kind;
        entry.item = item;
        entry.startedAt = QDateTime(QDate(2026, 12, day), QTime(7, 0));
        entry.feelBefore = before;
        const qint64 entryNo = rig.users.journal.beginEntry("ASHA", entry);
        rig.users.journal.setFeelAfter(entryNo, after);
    }
    // The screen as the rig holds it; showing builds it again after an unload.
    frmProgress& progress() { return rig.forms.get<frmProgress>(); }
    // Prints the progress: the rows of the report, each without its empty cells at the end.
    QList<QStringList> printedReport()
    {
        // The number printed before the click, so exactly one new print is expected.
        const qsizetype before = rig.printing.printed.size();
        progress().control<QAbstractButton>(QStringLiteral("cmdPrint"))->click();
        EXPECT_EQ(rig.printing.printed.size(), before + 1);
        QList<QStringList> rows;
        // Nothing new was printed: an empty report, rather than reading the previous one.
        if (rig.printing.printed.size() == before) {
            return rows;
        }
        const GridContents& sheet = rig.printing.printed.last();
        for (int r = 0; r < sheet.rows(); ++r) {
            QStringList texts;
            for (int c = 0; c < sheet.cols(); ++c) {
                texts << sheet.at(r, c).text;
            }
            // Trailing empty cells are dropped, so a row compares equal to a short list of what it
            // shows.
            while (!texts.isEmpty() && texts.last().isEmpty()) {
                texts.removeLast();
            }
            rows << texts;
        }
        return rows;
    }
    // The text of the label with that object name.
    QString label(const char* name)
    {
        return progress().control<QLabel>(QString::fromLatin1(name))->text();
    }

    TestRig rig; // today is Sunday 13 December 2026
};

// Three days of practice this week and one the week before, and RAVI's hour on Friday, which never
// counts for ASHA.
TEST_F(ProgressScreenTest, ShowsTheDaysTheWeeksTheScheduleDayAndTheLatestPractices)
{
    // Three days of practice: a whole program on Friday, a session on Saturday and one today.
    const QDateTime friday(QDate(2026, 12, 11), QTime(7, 0));
    // 600 seconds, the 10 minutes Friday shows; the two techniques inside it do not add to the
    // week's sessions.
    practise(Kind::Program, {}, friday, 600);
    practise(Kind::Technique, "Janusanchalana Type III", friday, 180);
    practise(Kind::Technique, "Chakrasana Type III", friday.addSecs(180), 100, Outcome::Stopped);
    // Started at 23:50 on Saturday and running 15 minutes into Sunday, it counts wholly for
    // Saturday, the day it began.
    practise(Kind::Prevention, "PH-15", QDateTime(QDate(2026, 12, 12), QTime(23, 50)), 900);
    practise(
        Kind::Relief, "RH-10", QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 300, Outcome::Stopped);
    practise(Kind::Relief, "RH-20", QDateTime(QDate(2026, 12, 1), QTime(6, 0)), 1200);
    practise(Kind::Relief, "RH-60", friday, 3600, Outcome::Ended, "RAVI");

    progress().show();
    auto* calendar = progress().control<CalendarView>(QStringLiteral("picCalendar"));
    ASSERT_TRUE(calendar);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(calendar);
    ASSERT_TRUE(reader);
    // The calendar is read as a chart, its description one line per week.
    EXPECT_EQ(reader->role(), QAccessible::Chart);
    EXPECT_EQ(reader->text(QAccessible::Name), "Practice calendar, last 12 weeks");
    EXPECT_EQ(reader->text(QAccessible::Description), calendar->accessibleDescription());
    const QStringList weeks = calendar->accessibleDescription().split(u'\n');
    ASSERT_EQ(weeks.size(), 12);
    // The newest week is last: 10 + 15 + 5 = 30 minutes, each day with its own minutes.
    EXPECT_EQ(weeks[11],
        "Week of 7 Dec 2026: 30 minutes; Fri 11 Dec 10 min, Sat 12 Dec 15 min, "
        "Sun 13 Dec 5 min");
    EXPECT_EQ(weeks[10], "Week of 30 Nov 2026: 20 minutes; Tue 1 Dec 20 min");
    // Three sessions: the program, PH-15 and RH-10; techniques are not counted as sessions.
    EXPECT_EQ(label("lblThisWeek"), "This week: 30 min in 3 sessions");
    EXPECT_EQ(label("lblLastWeek"), "Last week: 20 min in 1 session");
    EXPECT_EQ(label("lblScheduleDay"), "Learning schedule: Day 2 of 6");
    EXPECT_EQ(label("lblNext"),
        "Next to learn: Chakrasana Type I, Chakrasana Type II, Chakrasana Type III");

    auto* latest = progress().control<QTableWidget>(QStringLiteral("tblLatest"));
    // All six of ASHA's practices, techniques included; RAVI's is not there.
    ASSERT_EQ(latest->rowCount(), 6);
    // Newest first, with the seconds shown as minutes and seconds and the outcome in words.
    EXPECT_EQ(latest->item(0, 0)->text(), "Sun 13 Dec 2026 06:00");
    EXPECT_EQ(latest->item(0, 1)->text(), "Relief session RH-10");
    EXPECT_EQ(latest->item(0, 2)->text(), "5:00");
    EXPECT_EQ(latest->item(0, 3)->text(), "Stopped");
    EXPECT_EQ(latest->item(1, 1)->text(), "Prevention session PH-15");
    EXPECT_EQ(latest->item(1, 3)->text(), "Played to the end");
}

// 30 days of practice, of which the table keeps only the newest kLatest.
TEST_F(ProgressScreenTest, OnlyTheLatestTwentyPracticesAreListed)
{
    for (int day = 0; day < 30; ++day) {
        practise(Kind::Relief, QStringLiteral("RH-10"),
            QDateTime(QDate(2026, 12, 13).addDays(-day), QTime(6, 0)), 600);
    }
    progress().show();
    auto* latest = progress().control<QTableWidget>(QStringLiteral("tblLatest"));
    ASSERT_EQ(latest->rowCount(), frmProgress::kLatest);
    // Newest first: the twentieth row is 13 December minus 19 days, Tuesday 24 November.
    EXPECT_EQ(latest->item(0, 0)->text(), "Sun 13 Dec 2026 06:00");
    EXPECT_EQ(latest->item(19, 0)->text(), "Tue 24 Nov 2026 06:00");
}

// Whoever works by keyboard alone reaches every control with Tab, past a full table; Enter
// presses the button that has the focus, and Esc closes the screen.
TEST_F(ProgressScreenTest, F1OpensTheHelpOnThisScreen)
{
    // F1 asks for the help file under the application path and this screen's topic, owned by its
    // window.
    progress().show();
    QTest::keyClick(progress().window(), Qt::Key_F1);
    ASSERT_EQ(rig.help.requests.size(), 1);
    // The path is joined with a backslash.
    EXPECT_EQ(rig.help.requests[0].file, "/opt/pravanta\\help.chm");
    EXPECT_EQ(rig.help.requests[0].topic, "progress.htm");
    EXPECT_EQ(rig.help.requests[0].owner, progress().window());
}

// 30 days of practice fill the table, so Tab must get past a full table to the controls after it.
TEST_F(ProgressScreenTest, TabReachesEveryControlEnterPressesAndEscCloses)
{
    for (int day = 0; day < 30; ++day) {
        practise(Kind::Relief, QStringLiteral("RH-10"),
            QDateTime(QDate(2026, 12, 13).addDays(-day), QTime(6, 0)), 600);
    }
    // The screen is opened over the home screen, as it is in use.
    rig.forms.show(QStringLiteral("frmWelcome")); // where My Progress is opened from
    progress().show();
    QWidget* window = progress().window();
    window->activateWindow();
    // Keys go to the focus widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    progress().control(QStringLiteral("tblLatest"))->setFocus();
    QSet<QString> reached;
    // Twelve presses, more than the seven controls listed below, so each is reached however the
    // order begins.
    for (int tab = 0; tab < 12; ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->objectName();
    }
    for (const char* name : {"tblLatest", "chkStreak", "chkAskFeeling", "cmdPrint", "cmdExport",
             "cmdReminders", "cmdClose"}) {
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    }

    auto* close = progress().control<QAbstractButton>(QStringLiteral("cmdClose"));
    close->setFocus();
    // Return presses the button that has the focus, and Close unloads the screen.
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_FALSE(progress().isLoaded());
    processEvents();

    // Shown again to check Esc from a checkbox, where Return would not close it.
    progress().show();
    progress().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress().window()));
    progress().control(QStringLiteral("chkStreak"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(progress().isLoaded());
}

// A screen reader reads each button and option by what it shows.
TEST_F(ProgressScreenTest, ScreenReadersReadTheControlsByTheirVisibleLabels)
{
    // Every button and checkbox of the window is read by its own text.
    progress().show();
    const QList<QAbstractButton*> buttons = progress().window()->findChildren<QAbstractButton*>();
    // At least six, so an empty search cannot pass.
    ASSERT_GE(buttons.size(), 6);
    for (QAbstractButton* button : buttons) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(button);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->text(QAccessible::Name), button->text())
            << button->objectName().toStdString();
    }
}

// The screen has the program's backdrop and picture buttons, and cannot be made so small that
// its buttons are cut off.
TEST_F(ProgressScreenTest, HasTheProgramsLookAndKeepsItsButtonsWhole)
{
    // lookDiffers returns an empty string when the window looks as the program's screens do.
    progress().show();
    QWidget* window = progress().window();
    EXPECT_EQ(
        lookDiffers(window, progress().control<QAbstractButton>(QStringLiteral("cmdClose"))), "");
    // The size the screen is laid out for.
    const QSize designed = window->size();
    // Asked to shrink by half, the window stays at its designed size.
    window->resize(designed / 2);
    EXPECT_EQ(window->size(), designed);
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // Each button lies wholly inside the window.
        EXPECT_TRUE(window->rect().contains(button->geometry())) << button->text().toStdString();
    }
}

// Every day of the twelve weeks is drawn with an edge that stands out from the calendar's card,
// practised or not; the feeling trend shows each rating, each day and an axis of ratings.
TEST_F(ProgressScreenTest, TheCalendarShowsEveryDayAndTheTrendItsRatingsAndDays)
{
    // Ratings before and after on 1, 4 and 11 December: 4 then 2, 5 then 3, 3 then 1.
    rated(Kind::Program, {}, 1, 4, 2);
    rated(Kind::Program, {}, 4, 5, 3);
    rated(Kind::Program, {}, 11, 3, 1);
    progress().show();

    // Read before drawnBy is called again below.
    const DrawnRecord& calendar = drawnBy(progress().control(QStringLiteral("picCalendar")));
    const QColor card = palette::kPaper;
    // An edge stands out when its lightness differs from the card's by 40 or more.
    const auto standsOut = [&card](const QColor& edge) {
        return qAbs(edge.lightness() - card.lightness()) >= 40;
    };
    EXPECT_GE(std::count_if(calendar.edges.begin(), calendar.edges.end(), standsOut),
        7 * PracticeCalendar::kWeeks - 6); // this week's days to come are not drawn

    // The day labels of the three rated days are drawn.
    const QStringList texts = drawnBy(progress().control(QStringLiteral("picFeelings"))).texts;
    for (const char* text : {"Dec 1", "Dec 4", "Dec 11"}) {
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    }
    // Each rating over its bar (4 2, 5 3, 3 1), and the axis's 1, 3 and 5.
    const std::pair<const char*, int> ratings[] = {
        {"1", 2}, {"2", 1}, {"3", 3}, {"4", 1}, {"5", 2}};
    // Each count is its bars plus the axis: "1" once as a rating and once on the axis, "3" twice
    // as ratings and once on the axis, "5" once as a rating and once on the axis.
    for (const auto& [rating, times] : ratings) {
        EXPECT_EQ(texts.count(QString::fromLatin1(rating)), times) << rating;
    }
}

// A day with any practice is marked, 28 seconds of it too; a day without stays blank.
TEST_F(ProgressScreenTest, ADayWithAnyPracticeIsMarkedOnTheCalendar)
{
    // 28 seconds, stopped early, on Sunday.
    practise(
        Kind::Relief, "RH-10", QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 28, Outcome::Stopped);
    // Twenty minutes on Saturday.
    practise(Kind::Relief, "RH-20", QDateTime(QDate(2026, 12, 12), QTime(6, 0)), 1200);
    progress().show();
    const QList<QColor> fills = drawnBy(progress().control(QStringLiteral("picCalendar"))).fills;
    // Each shade once in the legend, and the days drawn in it.
    const auto days = [&fills](
                          int shade) { return fills.count(CalendarView::shadeColor(shade)) - 1; };
    // The short practice and the long one each take a shade of their own, and no day reaches the
    // third shade.
    EXPECT_EQ(days(1), 1);
    EXPECT_EQ(days(2), 1);
    EXPECT_EQ(days(3), 0);
    // Today being the week's last day, all 7 × kWeeks days are drawn; the two practised ones take
    // other shades.
    EXPECT_EQ(days(0), 7 * PracticeCalendar::kWeeks - 2); // today is a Sunday
}

// Ratings as they came: a lone answer before or after shows, beside the pairs, on the screen and
// in the printed report.
TEST_F(ProgressScreenTest, EveryRatingShowsAsItCameBeforeAndAfter)
{
    // A rating before only, one after only, and a pair, on 11, 12 and 13 December.
    rated(Kind::Program, {}, 11, 4, 0);
    rated(Kind::Relief, "RH-10", 12, 0, 2);
    rated(Kind::Program, {}, 13, 5, 3);
    progress().show();
    // Each lone rating is described with only the side it has.
    EXPECT_EQ(progress().control(QStringLiteral("picFeelings"))->accessibleDescription(),
        "Dec 11: 4 before\nDec 12: 2 after\nDec 13: 5 before, 3 after");
    const QStringList drawn = drawnBy(progress().control(QStringLiteral("picFeelings"))).texts;
    // The axis shows 1, 3 and 5, so 4 and 2 appear once each, only as the lone ratings.
    for (const char* rating : {"4", "2"}) {
        EXPECT_EQ(drawn.count(QString::fromLatin1(rating)), 1) << rating;
    }

    QStringList ratings;
    for (const QStringList& row : printedReport()) {
        // Rating rows of the report are the three-cell ones whose last cell holds a slash between
        // before and after.
        if (row.size() == 3 && row[2].contains(u'/')) {
            ratings << row[1] + QStringLiteral(": ") + row[2];
        }
    }
    // A missing side is printed as an en dash.
    EXPECT_EQ(ratings,
        QStringList({"Personal program: 4 / \u2013", "Relief session RH-10: \u2013 / 2",
            "Personal program: 5 / 3"}));
}

// Three days in a row ending today.
TEST_F(ProgressScreenTest, TheStreakIsShownOnlyWhenAskedFor)
{
    for (int day = 0; day < 3; ++day) {
        practise(Kind::Relief, QStringLiteral("RH-10"),
            QDateTime(QDate(2026, 12, 13).addDays(-day), QTime(6, 0)), 600);
    }
    progress().show();
    auto* streak = progress().control<QLabel>(QStringLiteral("lblStreak"));
    auto* option = progress().control<QCheckBox>(QStringLiteral("chkStreak"));
    // The streak is off until asked for.
    EXPECT_FALSE(option->isChecked());
    EXPECT_FALSE(streak->isVisible());
    option->click();
    EXPECT_TRUE(streak->isVisible());
    EXPECT_EQ(streak->text(), "3 days in a row");
    // The choice is the user's, kept for the next showing; another user starts with it off.
    EXPECT_EQ(rig.users.accounts.preference("ASHA", "ShowStreak"), "True");
    // Unloaded and shown again, the screen reads the choice back.
    progress().unload();
    progress().show();
    EXPECT_TRUE(progress().control<QCheckBox>(QStringLiteral("chkStreak"))->isChecked());
    EXPECT_TRUE(progress().control<QLabel>(QStringLiteral("lblStreak"))->isVisible());
    progress().unload();
    // RAVI has no such preference, so his screen starts with it off.
    rig.session.CurrentUserName = QStringLiteral("RAVI");
    progress().show();
    EXPECT_FALSE(progress().control<QCheckBox>(QStringLiteral("chkStreak"))->isChecked());
}

// Twelve rated programs, after-ratings running 1 to 5 in a cycle, and one unrated relief today.
TEST_F(ProgressScreenTest, TheFeelingTrendShowsTheLatestTenPairsAndTheQuestionCanBeTurnedOff)
{
    for (int day = 1; day <= 12; ++day) {
        // Day d is rated 5 before and 1 + (d − 1) % 5 after: Dec 3 gives 3, Dec 12 gives 1 + 11 %
        // 5 = 2.
        rated(Kind::Program, {}, day, 5, 1 + (day - 1) % 5);
    }
    practise(
        Kind::Relief, QStringLiteral("RH-10"), QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 60);
    progress().show();
    auto* trend = progress().control<QWidget>(QStringLiteral("picFeelings"));
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(trend);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    const QStringList lines = chart->text(QAccessible::Description).split('\n');
    // Only the latest pairs are listed, from Dec 3 to Dec 12; today's unrated relief adds no line.
    ASSERT_EQ(lines.size(), frmProgress::kTrendPairs);
    EXPECT_EQ(lines.first(), "Dec 3: 5 before, 3 after");
    EXPECT_EQ(lines.last(), "Dec 12: 5 before, 2 after");
    // The chart can be drawn, not only described.
    EXPECT_FALSE(trend->grab().isNull());

    auto* ask = progress().control<QCheckBox>(QStringLiteral("chkAskFeeling"));
    // Asking is on by default and its checkbox explains itself in a tooltip.
    EXPECT_TRUE(ask->isChecked());
    EXPECT_FALSE(ask->toolTip().isEmpty());
    ask->click();
    // Turning it off is kept as ASHA's "AskFeeling" preference and read back on the next showing.
    EXPECT_EQ(rig.users.accounts.preference("ASHA", "AskFeeling"), "False");
    progress().unload();
    progress().show();
    EXPECT_FALSE(progress().control<QCheckBox>(QStringLiteral("chkAskFeeling"))->isChecked());
}

// With no practice the week reads zero, the schedule starts on day 1, and no row is listed.
TEST_F(ProgressScreenTest, NoPracticeYetShowsAnEmptyCalendarAndDayOne)
{
    progress().show();
    EXPECT_EQ(label("lblThisWeek"), "This week: 0 min in 0 sessions");
    EXPECT_EQ(label("lblScheduleDay"), "Learning schedule: Day 1 of 6");
    EXPECT_EQ(progress().control<QTableWidget>(QStringLiteral("tblLatest"))->rowCount(), 0);
}

// The printed report is one a person could hand to a teacher or doctor: full name and period,
// minutes a week as a chart, programs and sessions each once, the ratings before and after, and
// the techniques of the program.
TEST_F(ProgressScreenTest, PrintsAReportToHandToATeacherOrDoctor)
{
    // ASHA with her full name, which the report's title uses.
    UserRecord asha;
    asha.userName = QStringLiteral("ASHA");
    asha.firstName = QStringLiteral("ASHA");
    asha.lastName = QStringLiteral("RAO");
    StoredProgram program;
    // Every technique at 200, Vajrasana at 100, and Relaxation at 0, which leaves it out of the
    // program.
    program.levels.fill(200);
    program.levels[Technique::Vajrasana - 1] = 100;
    program.levels[Technique::Relaxation - 1] = 0; // not a part of the program
    rig.users.entries["ASHA"] = FakeUserData::Entry{asha, "pw", program};
    // Saturday 15 minutes and Sunday 5, the 20 minutes in 2 sessions of this week.
    practise(Kind::Prevention, "PH-15", QDateTime(QDate(2026, 12, 12), QTime(23, 50)), 900);
    practise(Kind::Program, {}, QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 300);
    practise(Kind::Technique, "Tadasana", QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 120);
    // Entry 2 is the program, the second begun: it is rated 4 before and 2 after, as its report
    // row shows.
    rig.users.journal.setFeelBefore(2, 4);
    rig.users.journal.setFeelAfter(2, 2);
    // Ten minutes in the week before, making 30 minutes in 3 sessions over the 12 weeks.
    practise(
        Kind::Relief, "RH-10", QDateTime(QDate(2026, 11, 30), QTime(7, 0)), 600, Outcome::Stopped);
    progress().show();
    const QList<QStringList> rows = printedReport();
    ASSERT_FALSE(rows.isEmpty());
    const GridContents& sheet = rig.printing.printed[0];
    const auto has = [&rows](const QStringList& row) {
        EXPECT_TRUE(rows.contains(row)) << row.join(" | ").toStdString();
    };
    EXPECT_EQ(rows[0], QStringList{"Practice report of ASHA RAO"});
    // Twelve weeks of Mondays back from this week: 21 September to today.
    has({"Period", "21 September 2026 to 13 December 2026 (the last 12 weeks)"});
    has({"This week", "20 min in 2 sessions"});
    has({"The 12 weeks", "30 min in 3 sessions"});
    has({"Learning schedule", "Day 1 of 6"});
    // The busiest week has the longest bar.
    has({"Week of 7 Dec 2026", QString(24, QChar(0x2588)), "20 min"});
    has({"Week of 30 Nov 2026", QString(12, QChar(0x2588)), "10 min"});
    has({"Week of 21 Sep 2026", "", "0 min"});
    has({"Sun 13 Dec 2026 06:00", "Personal program", "4 / 2"});
    has({"Not allowed", "Vajrasana (chain)"});
    // The allowed techniques are listed in one cell, beginning with Shavasana.
    EXPECT_TRUE(std::ranges::any_of(rows, [](const QStringList& row) {
        return row.size() == 2 && row[0] == "Allowed" && row[1].startsWith("Shavasana, ");
    }));
    has({"Started", "Practice", "Heard", "Result"});
    has({"Sun 13 Dec 2026 06:00", "Personal program", "5:00", "Played to the end"});
    has({"Mon 30 Nov 2026 07:00", "Relief session RH-10", "10:00", "Stopped"});
    // Techniques are not listed among the practices, however they are marked.
    EXPECT_FALSE(std::ranges::any_of(rows, [](const QStringList& row) {
        return row.size() > 1 && row[1].contains("(in the program)");
    }));
    // The title is printed at 12 points.
    EXPECT_EQ(sheet.at(0, 0).fontSize, 12);
    // A successful print shows no message.
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());

    // A failed print is told with a message.
    rig.printing.outcome = Printing::Outcome::Failed;
    progress().control<QAbstractButton>(QStringLiteral("cmdPrint"))->click();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, "The progress could not be printed.");
}

// The report's weeks are drawn to the second, and it lists every program and session its totals
// count, however many techniques the programs hold, and nothing older.
TEST_F(ProgressScreenTest, TheReportDrawsWeeksToTheSecondAndListsEverySessionItCounts)
{
    // Short practices in the last two weeks, and one on 1 September, before the 12 weeks begin.
    practise(Kind::Relief, "RH-10", QDateTime(QDate(2026, 12, 8), QTime(6, 0)), 37);
    practise(Kind::Relief, "RH-20", QDateTime(QDate(2026, 12, 1), QTime(6, 0)), 81);
    practise(Kind::Prevention, "PH-15", QDateTime(QDate(2026, 12, 2), QTime(6, 0)), 5);
    practise(Kind::Relief, "RH-30", QDateTime(QDate(2026, 9, 1), QTime(6, 0)), 1800);
    const QDateTime today(QDate(2026, 12, 13), QTime(7, 0));
    // A program of 0 seconds today, and after it kLatest techniques, more than the table holds.
    practise(Kind::Program, {}, today, 0, Outcome::Stopped);
    for (int k = 0; k < frmProgress::kLatest; ++k) {
        practise(Kind::Technique, "Tadasana", today.addSecs(k), 0, Outcome::Stopped);
    }
    progress().show();
    const QList<QStringList> rows = printedReport();
    // 37 + 81 + 5 + 0 = 123 seconds, shown as 2 min; the bars are scaled by seconds, so 86 seconds
    // reads "1 min" yet draws all 24 blocks and 37 seconds draws 11.
    for (const QStringList& row : {QStringList{"The 12 weeks", "2 min in 4 sessions"},
             QStringList{"Week of 30 Nov 2026", QString(24, QChar(0x2588)), "1 min"},
             QStringList{"Week of 7 Dec 2026", QString(11, QChar(0x2588)), "37 sec"}}) {
        EXPECT_TRUE(rows.contains(row)) << row.join(" | ").toStdString();
    }
    const auto listed =
        std::ranges::find(rows, QStringList{"Started", "Practice", "Heard", "Result"});
    ASSERT_NE(listed, rows.end());
    const QList<QStringList> practices(listed + 1, rows.end());
    // Every session the totals count is listed, newest first; the techniques and the September
    // practice are not.
    EXPECT_EQ(practices,
        QList<QStringList>({{"Sun 13 Dec 2026 07:00", "Personal program", "0:00", "Stopped"},
            {"Tue 8 Dec 2026 06:00", "Relief session RH-10", "0:37", "Played to the end"},
            {"Wed 2 Dec 2026 06:00", "Prevention session PH-15", "0:05", "Played to the end"},
            {"Tue 1 Dec 2026 06:00", "Relief session RH-20", "1:21", "Played to the end"}}));
}

// Export from the screen saves a user file at the path chosen, with the practice in it.
TEST_F(ProgressScreenTest, SavesTheUsersDataWhereTheUserSays)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    UserRecord asha;
    asha.userName = QStringLiteral("ASHA");
    rig.users.entries["ASHA"] = FakeUserData::Entry{asha,
        QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$Oql01dCOqyd46HFBQ8aMhw$"
                       "DdDvHe/F2lwz52iVgPqL6evpVBOdsXIWiQ1eF+FYxmQ"),
        StoredProgram{}};
    practise(Kind::Relief, "RH-10", QDateTime(QDate(2026, 12, 13), QTime(6, 0)), 300);
    // The path the save dialog will return.
    rig.dialogs.files << temp.filePath("mine.json");
    progress().show();
    progress().control<QAbstractButton>(QStringLiteral("cmdExport"))->click();
    // The save dialog is given this title.
    EXPECT_EQ(rig.dialogs.fileTitles, QStringList{"Save your data"});
    QFile saved(temp.filePath("mine.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const auto read = userFile::read(saved.readAll());
    ASSERT_TRUE(std::holds_alternative<UserArchive>(read));
    // The one practice recorded is in the saved file.
    EXPECT_EQ(std::get<UserArchive>(read).journal.size(), 1);
}

// The home screen's My Progress button opens the screen only when a user is logged in.
TEST_F(ProgressScreenTest, TheHomeScreenButtonOpensItForALoggedInUserOnly)
{
    frmWelcome& home = rig.forms.get<frmWelcome>();
    home.show();
    auto* button = home.control<QAbstractButton>(QStringLiteral("imgProgressOvr"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->accessibleName(), "My Progress");
    EXPECT_FALSE(button->toolTip().isEmpty());

    // Nobody logged in: a message, and the screen is not loaded.
    rig.session.CurrentUserName.clear();
    button->click();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Please register as new user first.");
    EXPECT_FALSE(rig.forms.isLoaded(QStringLiteral("frmProgress")));

    rig.session.CurrentUserName = QStringLiteral("ASHA");
    button->click();
    EXPECT_TRUE(progress().isVisible());
    // Logged in, the screen opens with the user's name.
    EXPECT_EQ(label("lblUser"), "Practice of ASHA");
}

// This week's work breaks, with how stressed the sessions of the breaks taken found the user,
// show on the screen and in the report for a user who has work breaks on or had breaks this week,
// and for nobody else.
TEST_F(ProgressScreenTest, TheWeeksWorkBreaksShowForAUserWhoHasThem)
{
    // A time on a December day of 2026.
    const auto on = [](int day, int hour, int minute, int second = 0) {
        return QDateTime(QDate(2026, 12, day), QTime(hour, minute, second));
    };
    WorkBreakSetting breaksOn;
    breaksOn.on = true;
    rig.users.workBreaks["ASHA"] = breaksOn;
    // This week ASHA was offered 3 breaks, took 2, skipped 1 and had 1 natural break; the break on
    // the 6th is last week.
    rig.users.breakEvents["ASHA"] = {{on(6, 10, 0), BreakKind::Taken}, // last week
        {on(10, 10, 0), BreakKind::Offered}, {on(10, 10, 0, 10), BreakKind::Taken},
        {on(11, 15, 0), BreakKind::Offered}, {on(11, 15, 0, 20), BreakKind::Taken},
        {on(12, 11, 0), BreakKind::Offered}, {on(12, 11, 0, 5), BreakKind::Skipped},
        {on(12, 16, 0), BreakKind::Natural}};
    // A relief a minute after each break taken: on the 6th, last week; on the 10th, rated 4 then
    // 2; on the 11th, rated 5 then 2.
    for (const auto& [started, before, after] :
        {std::tuple{on(6, 10, 1), 5, 1}, {on(10, 10, 1), 4, 2}, {on(11, 15, 1), 5, 2}}) {
        JournalEntry entry;
        entry.kind = Kind::Relief;
        entry.startedAt = started;
        entry.feelBefore = before;
        const qint64 entryNo = rig.users.journal.beginEntry("ASHA", entry);
        rig.users.journal.completeEntry(entryNo, 300, Outcome::Ended);
        rig.users.journal.setFeelAfter(entryNo, after);
    }
    // RAVI has work breaks off and only a break last week; MIRA has no setting but a break this
    // week; JAY has them on and no breaks.
    rig.users.workBreaks["RAVI"] = WorkBreakSetting{};
    rig.users.breakEvents["RAVI"] = {{on(6, 10, 0), BreakKind::Natural}};
    rig.users.breakEvents["MIRA"] = {{on(13, 9, 0), BreakKind::Natural}};
    rig.users.workBreaks["JAY"] = breaksOn;

    const QString none = QStringLiteral("No break taken was rated before and after.");
    struct Case {
        const char* user;
        QString counts; // empty: nothing of work breaks is shown
        QString stress;
    };
    // ASHA's averages: before (4 + 5) / 2 = 4.5, after (2 + 2) / 2 = 2.0, over the 2 breaks rated
    // this week.
    const Case cases[] = {
        {"ASHA", "3 offered, 2 taken, 1 skipped, 1 natural",
            "4.5 → 2.0 on average, 2 breaks rated"},
        {"RAVI", {}, {}}, // off, and no break this week
        {"MIRA", "0 offered, 0 taken, 0 skipped, 1 natural", none}, // off, but a break this week
        {"JAY", "0 offered, 0 taken, 0 skipped, 0 natural", none}, // on, no break yet
    };
    // Each user's screen is opened over the home screen and closed again before the next.
    rig.forms.show(QStringLiteral("frmWelcome")); // where My Progress is opened from
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        rig.session.CurrentUserName = QString::fromLatin1(c.user);
        progress().show();
        ASSERT_TRUE(progress().isVisible());
        auto* breaks = progress().control<QLabel>(QStringLiteral("lblBreaks"));
        // The label shows only for a user whose counts are expected.
        EXPECT_EQ(breaks->isVisible(), !c.counts.isEmpty());
        const QList<QStringList> rows = printedReport();
        // The report's section starts with this heading, and the counts and stress follow it.
        const qsizetype heading = rows.indexOf(QStringList{"Work breaks this week"});
        if (c.counts.isEmpty()) {
            EXPECT_EQ(heading, -1);
        } else {
            const QString text =
                QStringLiteral("Work breaks this week: %1.\nStress before → after: %2")
                    .arg(c.counts, c.stress);
            EXPECT_EQ(breaks->text(), text);
            EXPECT_EQ(breaks->accessibleName(), text);
            ASSERT_GT(heading, 0);
            ASSERT_GT(rows.size(), heading + 2);
            EXPECT_EQ(rows[heading + 1], (QStringList{"Breaks", c.counts}));
            EXPECT_EQ(rows[heading + 2], (QStringList{"Stress before → after", c.stress}));
        }
        // Closed before the next user, so each showing starts afresh.
        progress().control<QAbstractButton>(QStringLiteral("cmdClose"))->click();
        processEvents();
    }
}

// A user's progress and reminder kept in a store on a real file, which another program may hold.
class HeldProgressTest : public ::testing::Test {
protected:
    // Adds ASHA to the real stores with one practice, the streak on and a reminder, then registers
    // frmProgress to run on these stores.
    HeldProgressTest()
    {
        UserRecord asha;
        asha.userName = QStringLiteral("ASHA");
        EXPECT_EQ(stores.accounts.addUser(asha, "pw", "12/13/2026"), SaveOutcome::Saved);
        JournalEntry entry;
        entry.kind = Kind::Relief;
        entry.item = QStringLiteral("RH-10");
        entry.startedAt = QDateTime(QDate(2026, 12, 13), QTime(6, 0));
        EXPECT_TRUE(stores.journal.completeEntry(
            stores.journal.beginEntry("ASHA", entry), 600, Outcome::Ended));
        EXPECT_TRUE(stores.accounts.setPreference("ASHA", "ShowStreak", "True"));
        EXPECT_TRUE(stores.reminderSettings.setReminder("ASHA", weekdays));
        rig.session.CurrentUserName = QStringLiteral("ASHA");
        // The screen is built on services over these stores, not on the rig's fakes.
        rig.forms.add(QString::fromLatin1(frmProgress::kName),
            [this](Forms& forms) { return std::make_unique<frmProgress>(forms, services); });
    }
    // Pending events run before the stores and rig go.
    ~HeldProgressTest() override { processEvents(); }

    frmProgress& progress() { return rig.forms.get<frmProgress>(); }
    // The reminders box, found by its object name, or null when it was not opened.
    QDialog* reminderBox()
    {
        return progress().window()->findChild<QDialog*>(QStringLiteral("dlgReminders"));
    }

    // The message for a store in use; %1 names what Cancel does in each place.
    const QString held = QStringLiteral(
        "The list of registered users is in use by another program. Choose Retry once that "
        "program has finished, or Cancel to %1.");
    const ReminderSetting weekdays{true, 0x1F, QTime(7, 30)};
    // Members are built in the order declared: the folder before the stores on a file in it, and
    // the rig before the services taken from it.
    QTemporaryDir folder;
    UserStores stores{folder.filePath(QStringLiteral("users.sqlite"))};
    TestRig rig; // today is Sunday 13 December 2026
    Services services = rig.servicesOn(stores);
};

// What the store could not give is never shown as no practice: the user is told the store is in
// use at once, not after a frozen wait, and chooses to wait for it or not.
TEST_F(HeldProgressTest, AHeldStoreIsToldAndNeverShownAsNoPractice)
{
    {
        // Another holder of the store's file until the end of this block.
        HeldStore other(folder.filePath(QStringLiteral("users.sqlite")));
        ASSERT_TRUE(other.held());
        // The store-in-use message is answered with Cancel.
        rig.dialogs.answerNext(Dialogs::Answer::Cancel);
        QElapsedTimer asked;
        asked.start();
        progress().show();
        // The message comes in under two seconds, not after a long wait for the store.
        EXPECT_LT(asked.elapsed(), 2000);
        ASSERT_EQ(rig.dialogs.shown.size(), 1);
        EXPECT_EQ(rig.dialogs.shown[0].text, held.arg("close your progress"));
        EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::RetryCancel);
        // Cancel leaves the screen closed rather than showing it without practice.
        EXPECT_FALSE(rig.forms.isLoaded(QString::fromLatin1(frmProgress::kName)));

        // Retry reads again, and asks again while the store is still held.
        rig.dialogs.answerNext(Dialogs::Answer::Retry);
        // Retry, then Cancel: the first answer reads again, finds the store still held and asks
        // again.
        rig.dialogs.answerNext(Dialogs::Answer::Cancel);
        progress().show();
        // Three messages so far: one from the first showing, two from this one.
        EXPECT_EQ(rig.dialogs.shown.size(), 3);
        EXPECT_FALSE(rig.forms.isLoaded(QString::fromLatin1(frmProgress::kName)));
    }
    // Once the other program has let go, the practice shows as it is kept.
    progress().show();
    // With the store free, the screen opens without another message.
    EXPECT_EQ(rig.dialogs.shown.size(), 3);
    ASSERT_TRUE(progress().isVisible());
    EXPECT_EQ(progress().control<QLabel>(QStringLiteral("lblThisWeek"))->text(),
        "This week: 10 min in 1 session");
    // The kept preference is read too, so the streak option is on.
    EXPECT_TRUE(progress().control<QCheckBox>(QStringLiteral("chkStreak"))->isChecked());
}

// The reminders box opens only on the setting as it is kept, so its OK never writes over it
// with what a failed read gave back.
TEST_F(HeldProgressTest, TheRemindersBoxOpensOnlyOnTheKeptSetting)
{
    progress().show();
    ASSERT_TRUE(progress().isVisible());
    auto* reminders = progress().control<QAbstractButton>(QStringLiteral("cmdReminders"));
    {
        HeldStore other(folder.filePath(QStringLiteral("users.sqlite")));
        ASSERT_TRUE(other.held());
        rig.dialogs.answerNext(Dialogs::Answer::Cancel);
        // With the store held, opening the reminders asks about it, and Cancel opens no box.
        reminders->click();
        ASSERT_EQ(rig.dialogs.shown.size(), 1);
        EXPECT_EQ(rig.dialogs.shown[0].text, held.arg("leave your reminder as it is"));
        EXPECT_FALSE(reminderBox());
    }
    // The kept reminder was not changed by the failed attempt.
    EXPECT_EQ(stores.reminderSettings.reminder("ASHA"), weekdays);
    reminders->click();
    QDialog* box = reminderBox();
    ASSERT_TRUE(box);
    // Opened again with the store free, the box shows the kept setting: on, at 7:30.
    EXPECT_TRUE(box->findChild<QCheckBox*>(QStringLiteral("chkReminders"))->isChecked());
    EXPECT_EQ(box->findChild<QTimeEdit*>(QStringLiteral("timReminder"))->time(), QTime(7, 30));
    // OK writes back what was kept.
    box->accept();
    EXPECT_EQ(stores.reminderSettings.reminder("ASHA"), weekdays);
}

// The work breaks box too: a setting that could not be read is never opened, so its OK cannot
// write the defaults over what is kept.
TEST_F(HeldProgressTest, TheWorkBreaksBoxOpensOnlyOnTheKeptSetting)
{
    WorkBreakSetting kept;
    kept.on = true;
    // 75 minutes, different from what the box shows by default, so the kept value is seen to be
    // read.
    kept.minutes = 75;
    ASSERT_TRUE(stores.workBreaks.setWorkBreaks("ASHA", kept));
    progress().show();
    ASSERT_TRUE(progress().isVisible());
    auto* workBreaks = progress().control<QAbstractButton>(QStringLiteral("cmdWorkBreaks"));
    const auto box = [this] {
        return progress().window()->findChild<QDialog*>(QStringLiteral("dlgWorkBreaks"));
    };
    {
        HeldStore other(folder.filePath(QStringLiteral("users.sqlite")));
        ASSERT_TRUE(other.held());
        rig.dialogs.answerNext(Dialogs::Answer::Cancel);
        // With the store held, opening the work breaks asks about it, and Cancel opens no box.
        workBreaks->click();
        ASSERT_EQ(rig.dialogs.shown.size(), 1);
        EXPECT_EQ(rig.dialogs.shown[0].text, held.arg("leave your work breaks as they are"));
        EXPECT_FALSE(box());
    }
    EXPECT_EQ(stores.workBreaks.workBreaks("ASHA"), kept);
    workBreaks->click();
    ASSERT_TRUE(box());
    EXPECT_TRUE(box()->findChild<QCheckBox*>(QStringLiteral("chkWorkBreaks"))->isChecked());
    // The box opens on the kept 75 minutes.
    EXPECT_EQ(box()->findChild<QSpinBox*>(QStringLiteral("spnMinutes"))->value(), 75);
    box()->accept();
    // Events are run before the store is read again.
    processEvents();
    EXPECT_EQ(stores.workBreaks.workBreaks("ASHA"), kept);
}

} // namespace
