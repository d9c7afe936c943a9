/*
 * Tests the learning schedule grid that BuildScheduleGrid writes from PProgram(session) into a
 * MemoryGrid, whose texts and formats are then read back. The fixture gives all 13 technique slots
 * one code and then bars chosen techniques by setting their slots to 100, so each case is just a
 * list of barred technique numbers. Rows are compared as "day | name" strings from row 2 down to
 * the first row with both columns empty. A TextOnlyGrid must produce the same texts, row heights
 * and widths as the full grid but no colors, and schedulePage and isScheduleLabel decide which
 * schedule cells open a page.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "grids/TextOnlyGrid.h"
#include "program/LearningSchedule.h"
#include "support/MemoryGrid.h"

namespace {

// ProgramRecord slots in technique-number order: technique n (1 to 13) is at kSlots[n - 1], so
// technique 5 is slot 14 and technique 6 is slot 13.
constexpr int kSlots[13] = {9, 10, 11, 12, 14, 13, 15, 16, 17, 18, 19, 20, 21};

class LearningScheduleTest : public ::testing::Test {
protected:
    // Writes the same code into every one of the 13 slots; tests call it before bar() so that the
    // barring overrides it.
    void prescribe(int code)
    {
        for (int slot : kSlots) {
            session.ProgramRecord[slot] = code;
        }
    }
    // Numbers are 1-based, so technique 1 maps to kSlots[0], slot 9; writing 100 is what every
    // case here treats as barred.
    void bar(std::initializer_list<int> texts)
    {
        for (int text : texts) {
            session.ProgramRecord[kSlots[text - 1]] = 100;
        }
    }
    // PProgram(session) fills the session's prescription texts from ProgramRecord, and the
    // schedule is built from that result into the fixture's grid.
    void build() { BuildScheduleGrid(grid, PProgram(session)); }
    // "day | name" for rows 2 onwards, up to the last written row.
    QStringList rows() const
    {
        QStringList shown;
        // Starts at row 2 because row 0 holds the title and row 1 is a blank row.
        for (int row = 2; row < grid.rows(); ++row) {
            const QString day = grid.cellText(row, 1);
            const QString name = grid.cellText(row, 3);
            // The list ends at the first row whose day and name cells are both empty, so blank
            // rows below the schedule are not listed.
            if (day.isEmpty() && name.isEmpty()) {
                break;
            }
            shown << day + QStringLiteral(" | ") + name;
        }
        return shown;
    }

    Session session;
    // The schedule grid is 30 rows by 6 columns; the loop tests rebuild it at this size.
    MemoryGrid grid{30, 6};
};

TEST_F(LearningScheduleTest, EveryTechniqueAllowedSpreadsOverSixDays)
{
    // Code 200 leaves every technique allowed, which gives the full six-day schedule.
    prescribe(200);
    build();
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("Learning Schedule"));
    // Row 1 holds six empty texts and is a spacer 300 high.
    EXPECT_EQ(grid.rowTexts(1), QStringList(6));
    EXPECT_EQ(grid.rowHeight(1), 300);
    EXPECT_EQ(rows(),
        QStringList({"Day 1 | Group 2", " | Janu Sanchalana Type I", " | Janu Sanchalana Type II",
            " | Janu Sanchalana Type III", "Day 2 | Chakrasana Type I", " | Chakrasana Type II",
            " | Chakrasana Type III", "Day 3 | Group 1", " | Tadasana", " | Tiryak Tadasana",
            "Day 4 | Kati Chakrasana", " | Hastapadasana", "Day 5 | Group 3", " | Veerasana",
            " | Trikonasana", "Day 6 | Group 4", " | Vajrasana (Chain)"}));
    // Rows 2, 9, 14 and 17 hold Group 2, Group 1, Group 3 and Group 4, which are blue (0xFF0000 as
    // a BgrColor); a technique row such as row 3 has no ForeColor at all.
    for (int row : {2, 9, 14, 17}) {
        EXPECT_EQ(grid.cell(Grid::Property::ForeColor, row, 3).value<BgrColor>(), 0xFF0000u) << row;
    }
    EXPECT_FALSE(grid.cell(Grid::Property::ForeColor, 3, 3).isValid());
    // The first schedule row carries one and the same border value in each of columns 1 to 3.
    for (int col : {1, 2, 3}) {
        EXPECT_EQ(grid.border(2, col), (CellBorder{0, 0, 1, 0, 0})) << col;
    }
    EXPECT_EQ(grid.colWidth(0), 200);
    EXPECT_EQ(grid.colWidth(1), 500);
    EXPECT_EQ(grid.colWidth(2), 300);
    EXPECT_EQ(grid.colWidth(4), 300);
    EXPECT_TRUE(grid.sheet().spill());
}

TEST_F(LearningScheduleTest, OddDayCountsAreKept)
{
    struct Case {
        const char* what;
        std::initializer_list<int> barred;
        QStringList expected;
    };
    // Day numbers keep the place a dropped day would have had: barring techniques 3 and 4 removes
    // Day 4, yet Group 3 still reads Day 5.
    const Case cases[] = {
        {"Group 2 skipped: the first label is Day 2", {7, 8, 9, 10, 11, 12},
            {"Day 2 | Group 1", " | Tadasana", " | Tiryak Tadasana", "Day 3 | Kati Chakrasana",
                " | Hastapadasana", "Day 4 | Group 3", " | Veerasana", " | Trikonasana",
                "Day 5 | Group 4", " | Vajrasana (Chain)"}},
        {"Chakrasana I barred: the other types join the Group 2 day", {10, 1, 2, 3, 4, 5, 6, 13},
            {"Day 1 | Group 2", " | Janu Sanchalana Type I", " | Janu Sanchalana Type II",
                " | Janu Sanchalana Type III", " | Chakrasana Type II", " | Chakrasana Type III"}},
        {"Kati Chakrasana and Hastapadasana barred: Day 4 vanishes", {3, 4},
            {"Day 1 | Group 2", " | Janu Sanchalana Type I", " | Janu Sanchalana Type II",
                " | Janu Sanchalana Type III", "Day 2 | Chakrasana Type I", " | Chakrasana Type II",
                " | Chakrasana Type III", "Day 3 | Group 1", " | Tadasana", " | Tiryak Tadasana",
                "Day 5 | Group 3", " | Veerasana", " | Trikonasana", "Day 6 | Group 4",
                " | Vajrasana (Chain)"}},
        {"Group 3 skipped: Group 4 still counts one day on",
            {5, 6, 1, 2, 3, 4, 7, 8, 9, 10, 11, 12}, {"Day 2 | Group 4", " | Vajrasana (Chain)"}},
    };
    for (const Case& c : cases) {
        // Each case starts from a new session and grid, so no earlier case's barred slots or
        // written rows carry over.
        session = Session();
        grid = MemoryGrid(30, 6);
        prescribe(300);
        bar(c.barred);
        build();
        EXPECT_EQ(rows(), c.expected) << c.what;
    }
}

// The background reminders read the schedule off a grid of texts alone: every text, where the
// grid on screen has it, and the formats it passes over read as unset.
TEST_F(LearningScheduleTest, AGridOfTextsReadsAsTheGridOnScreen)
{
    // The same barrings as the cases above, the last one without 7 to 12, each built into both
    // kinds of grid.
    const std::initializer_list<int> barrings[] = {
        {}, {7, 8, 9, 10, 11, 12}, {10, 1, 2, 3, 4, 5, 6, 13}, {3, 4}, {5, 6, 1, 2, 3, 4}};
    for (const auto& barred : barrings) {
        session = Session();
        grid = MemoryGrid(30, 6);
        prescribe(300);
        bar(barred);
        build();
        // A grid of the same 30 by 6 size that keeps only texts and sizes.
        TextOnlyGrid texts(30, 6);
        BuildScheduleGrid(texts, PProgram(session));
        for (int row = 0; row < 30; ++row) {
            for (int col = 0; col < 6; ++col) {
                EXPECT_EQ(texts.cellText(row, col), grid.cellText(row, col)) << row << "," << col;
                // Every format the full grid sets, such as the blue group names, reads as unset
                // here.
                EXPECT_FALSE(texts.cell(Grid::Property::ForeColor, row, col).isValid());
            }
            EXPECT_EQ(texts.rowHeight(row), grid.rowHeight(row)) << row;
        }
        // Column 3's width is not compared.
        for (int col : {0, 1, 2, 4}) {
            EXPECT_EQ(texts.colWidth(col), grid.colWidth(col)) << col;
        }
    }
    TextOnlyGrid texts(3, 2);
    // A range given from corner (2, 1) back to (0, 0) still writes both corners.
    texts.setCell(Grid::Property::Text, 2, 1, 0, 0, QStringLiteral("x"));
    // A write outside the 3 by 2 grid is dropped, so reading that cell back gives an invalid
    // value.
    texts.setCell(Grid::Property::Text, 5, 5, QStringLiteral("outside"));
    EXPECT_EQ(texts.cellText(0, 0), QStringLiteral("x"));
    EXPECT_EQ(texts.cellText(2, 1), QStringLiteral("x"));
    EXPECT_FALSE(texts.cell(Grid::Property::Text, 5, 5).isValid());
}

TEST(SchedulePageTest, NamesOpenTheirCoursePagesAndLabelsOpenNothing)
{
    // Pages are relative paths with backslashes; the screen tests show them joined to the
    // session's AppPath.
    const QString yogasana = QStringLiteral("\\Courses\\course7\\yogasana\\");
    // Group 1 and Group 3 open the same page.
    EXPECT_EQ(schedulePage(QStringLiteral("Group 3")), schedulePage(QStringLiteral("Group 1")));
    EXPECT_EQ(schedulePage(QStringLiteral("Group 1")), yogasana + QStringLiteral("ses2_ind.htm"));
    EXPECT_EQ(schedulePage(QStringLiteral("Group 2")), yogasana + QStringLiteral("ses4_ind.htm"));
    EXPECT_EQ(schedulePage(QStringLiteral("Veerasana")), yogasana + QStringLiteral("ses2_6.htm"));
    EXPECT_EQ(schedulePage(QStringLiteral("Janu Sanchalana Type II")),
        yogasana + QStringLiteral("ses4_1.htm"));
    EXPECT_EQ(schedulePage(QStringLiteral("Chakrasana Type III")),
        yogasana + QStringLiteral("ses4_2.htm"));
    EXPECT_EQ(
        schedulePage(QStringLiteral("Vajrasana (Chain)")), yogasana + QStringLiteral("ses3_1.htm"));
    EXPECT_EQ(schedulePage(QStringLiteral("Yoga Nidra")),
        QStringLiteral("\\Courses\\course7\\yoganidra\\index.htm"));
    // Written as one word, the program table's spelling of Janusanchalana has no page; only the
    // schedule's "Janu Sanchalana" names are known.
    EXPECT_EQ(schedulePage(QStringLiteral("Janusanchalana Type I")), QString());

    // Empty text, the title and Day 1 to Day 12 count as labels, while Day 13, a bare "Day" and a
    // technique name do not.
    for (const char* label : {"", "Learning Schedule", "Day 1", "Day 12"}) {
        EXPECT_TRUE(isScheduleLabel(QString::fromLatin1(label))) << label;
    }
    for (const char* text : {"Day 13", "Day", "Tadasana"}) {
        EXPECT_FALSE(isScheduleLabel(QString::fromLatin1(text))) << text;
    }
}

} // namespace
