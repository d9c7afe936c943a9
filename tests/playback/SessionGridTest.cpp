/*
 * Checks the schedule grid that BuildSessionGrid writes into an in-memory grid of
 * sessionGrid::kRows by kCols, and the rule clickOn applies to a cell's text. The builder puts a
 * title in row 0, leaves row 1 styled but empty, writes one row per day from row 2, and leaves the
 * borders, current cell and column widths checked here. clickOn turns text into whether the screen
 * closes and which course page, if any, opens.
 */
#include <gtest/gtest.h>

#include "playback/SessionGrid.h"
#include "support/MemoryGrid.h"

namespace {
using P = Grid::Property;

TEST(SessionGrid, BuildsTheSixDaysOfCorePractice)
{
    MemoryGrid grid(sessionGrid::kRows, sessionGrid::kCols);
    sessionGrid::BuildSessionGrid(grid);

    EXPECT_EQ(grid.sheetStyles(), 1);
    EXPECT_EQ(grid.cellText(0, 1), QStringLiteral("Learning Schedule"));
    EXPECT_EQ(grid.cell(P::FontSize, 1, 3).toDouble(), 16.0);
    EXPECT_EQ(grid.cell(P::ForeColor, 1, 3).value<BgrColor>(), 0xFF0000u);
    EXPECT_EQ(grid.rowHeight(1), 300);
    EXPECT_EQ(grid.rowTexts(1), QStringList(6, QString()));

    const char* practices[] = {
        "Relaxation", "Shavasana", "Yoga Nidra", "Omkar Chanting", "Pranayama", "Meditation"};
    for (int day = 1; day <= 6; ++day) {
        // Day d sits in row d + 1, so Day 1 is in row 2 and Day 6 in row 7. Its label is in column
        // 1 and its practice in column 3.
        const int row = day + 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.rowTexts(row),
            (QStringList{"", QStringLiteral("Day %1").arg(day), "",
                QString::fromLatin1(practices[day - 1]), "", ""}));
        // Only the label and practice columns get size 8 and colour 0.
        for (int col : {1, 3}) {
            EXPECT_EQ(grid.cell(P::FontSize, row, col).toDouble(), 8.0);
            EXPECT_EQ(grid.cell(P::ForeColor, row, col).value<BgrColor>(), 0u);
        }
    }
    // The rows after Day 6, from row 8 to the last, stay empty.
    for (int row = 8; row < sessionGrid::kRows; ++row) {
        EXPECT_EQ(grid.rowTexts(row), QStringList(6, QString())) << row;
    }

    // Only the first day's row carries this border, across columns 1 to 3; the next row, checked
    // at column 3, has none.
    const CellBorder top{0, 0, 1, 0, 0};
    for (int col : {1, 2, 3}) {
        EXPECT_EQ(grid.border(2, col), top) << col;
    }
    EXPECT_FALSE(grid.border(3, 3).any());
    // The current cell is left at the first day's practice, row 2, column 3.
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 3);

    EXPECT_TRUE(grid.sheet().spill());
    for (int col : {0, 1}) {
        EXPECT_EQ(grid.colWidth(col), 500) << col;
    }
    EXPECT_EQ(grid.colWidth(2), 300);
    EXPECT_EQ(grid.colWidth(4), 300);
    // Column 3 was fitted to "Omkar Chanting", not left at its 2000 twips.
    EXPECT_EQ(grid.colWidth(3), grid.sheet().fittingWidth(3));
    EXPECT_NE(grid.colWidth(3), 2000);
}

TEST(SessionGrid, ClicksOnLabelsDoNothingAndPracticesOpenTheirPages)
{
    // Text is trimmed before matching but keeps its case, so " Yoga Nidra " opens its page and
    // "yoga nidra" does not. Day labels are taken as labels up to Day 12, even though the grid
    // shows six, and Day 13 falls to closing without a page.
    const struct {
        const char* text;
        bool closes;
        const char* page;
    } cases[] = {
        {"Learning Schedule", false, nullptr},
        {"Day 3", false, nullptr},
        {" Day 12 ", false, nullptr},
        {"", false, nullptr},
        {"   ", false, nullptr},
        {"Relaxation", true, "\\Courses\\course7\\Relaxation\\index.htm"},
        {"Shavasana", true, "\\Courses\\course7\\Shavasana\\index.htm"},
        {" Yoga Nidra ", true, "\\Courses\\course7\\yoganidra\\index.htm"},
        {"Omkar Chanting", true, "\\Courses\\course7\\om_chanting\\index.htm"},
        {"Pranayama", true, "\\Courses\\course7\\Pranayama\\index.htm"},
        {"Meditation", true, "\\Courses\\course7\\Meditation\\index.htm"},
        // Text that is neither a label nor a practice closes the screen without a page.
        {"Day 13", true, nullptr},
        {"yoga nidra", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const sessionGrid::Click click = sessionGrid::clickOn(QString::fromLatin1(c.text));
        EXPECT_EQ(click.closes, c.closes);
        // ASSERT keeps *click.page from being read when no page is present.
        ASSERT_EQ(click.page.has_value(), c.page != nullptr);
        if (c.page) {
            EXPECT_EQ(*click.page, QString::fromLatin1(c.page));
        }
    }
}

} // namespace
