/*
 * Checks how CellGrid paints, stores cell properties and answers the mouse and keyboard, on a grid
 * of 5 rows and 4 columns. The fixture styles the grid and sets every column to 960 units, which
 * is 64 pixels, so 15 units make a pixel. Each test sets cells with setCell, grabs the viewport as
 * an image with shot, and counts pixels inside the rectangles that cellRect gets from the view:
 * either every pixel that is not white, or only those of one colour.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QTest>

#include "grids/CellGrid.h"
#include "support/Doubles.h"

namespace {

class CellGridTest : public ::testing::Test {
protected:
    // The grid is handed display, which is already built because members are constructed in
    // declaration order and display is declared before grid; swapping the two declarations would
    // pass an object not yet constructed.
    CellGridTest() : grid(5, 4, QFont(QStringLiteral("DejaVu Sans"), 9), display)
    {
        grid.applySheetStyle();
        grid.resize(320, 120);
        for (int col = 0; col < 4; ++col) {
            grid.setColWidth(col, 960); // 64 pixels
        }
    }
    QRect cellRect(int row, int col) const
    {
        return grid.visualRect(grid.model()->index(row, col));
    }
    QImage shot() { return grid.viewport()->grab().toImage(); }
    // Pixels in the rectangle that are not white.
    static int inked(const QImage& image, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) != QColor(Qt::white)) {
                    ++count;
                }
            }
        }
        return count;
    }
    // Counts only pixels exactly equal to color. As in inked, both edges are included, since
    // QRect's right and bottom are its last pixel and not one past it.
    static int pixelsOf(const QImage& image, const QRect& area, const QColor& color)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                count += image.pixelColor(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    FixedMetrics display;
    CellGrid grid;
};

// Row 0's long text has only empty cells after it, while row 1's has a right-aligned x in the next
// cell. Before setSpill(true) the text is clipped to column 0, so cell (0, 1) has no ink; after
// it, the text runs on through (0, 1) into (0, 2).
TEST_F(CellGridTest, ALongTextSpillsIntoEmptyCellsOnlyInSpillMode)
{
    grid.setCell(Grid::Property::Text, 0, 0, QStringLiteral("Personal Yoga Program for everyone"));
    grid.setCell(Grid::Property::Text, 1, 0, QStringLiteral("Personal Yoga Program for everyone"));
    grid.setCell(Grid::Property::Text, 1, 1, QStringLiteral("x"));
    grid.setCell(Grid::Property::Alignment, 1, 1, QVariant::fromValue(CellAlign::Right));

    EXPECT_EQ(inked(shot(), cellRect(0, 1)), 0);

    grid.setSpill(true);
    const QImage spilled = shot();
    EXPECT_GT(inked(spilled, cellRect(0, 1)), 20);
    EXPECT_GT(inked(spilled, cellRect(0, 2)), 0);
    // A cell with text of its own stops the spill: only its "x" shows at its right end.
    const QRect blocked = cellRect(1, 1);
    // The left half of (1, 1) stays blank, so row 1's text was not drawn over it, while the right
    // half holds the right-aligned x; (1, 2) beyond it gets nothing.
    EXPECT_EQ(inked(spilled, blocked.adjusted(0, 0, -blocked.width() / 2, 0)), 0);
    EXPECT_GT(inked(spilled, blocked.adjusted(blocked.width() / 2, 0, 0, 0)), 0);
    EXPECT_EQ(inked(spilled, cellRect(1, 2)), 0);
}

// Colour values keep red in the low byte: 0xFF0000 paints blue and 0x0000FF paints red, as the
// checks below show.
TEST_F(CellGridTest, BordersAndForeColoursArePaintedInBlueGreenRedOrder)
{
    grid.select(2, 1);
    // The border goes on the selected cell (2, 1). These arguments draw only its top edge, exactly
    // one pixel high: the first pixel row is blue across the whole width and the row below has no
    // blue.
    grid.setCellBorder(0xFF0000, 0, 1, 0, 0, 0, 0);
    grid.setCell(Grid::Property::Text, 3, 0, QStringLiteral("MMMM"));
    grid.setCell(Grid::Property::ForeColor, 3, 0, 0x0000FF);
    grid.setCell(Grid::Property::FontBold, 3, 0, true);
    const QImage image = shot();

    const QRect bordered = cellRect(2, 1);
    EXPECT_EQ(
        pixelsOf(image, QRect(bordered.left(), bordered.top(), bordered.width(), 1), Qt::blue),
        bordered.width());
    EXPECT_EQ(
        pixelsOf(image, QRect(bordered.left(), bordered.top() + 1, bordered.width(), 1), Qt::blue),
        0);
    // The neighbouring cell stays blank, so the border does not reach past its own cell.
    EXPECT_EQ(inked(image, cellRect(2, 2)), 0);
    // Text drawn in red: its darkest pixels are red, never blue.
    int reddish = 0;
    // Counting strongly red pixels, rather than exact red, allows for the smoothed edges of the
    // bold glyphs.
    const QRect red = cellRect(3, 0);
    for (int y = red.top(); y <= red.bottom(); ++y) {
        for (int x = red.left(); x <= red.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            reddish += c.red() > 200 && c.blue() < 60 && c.green() < 60 ? 1 : 0;
        }
    }
    EXPECT_GT(reddish, 5);
}

TEST_F(CellGridTest, TheBackgroundPictureShowsBehindTheCells)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    grid.setBackgroundPicture(picture);
    grid.setCell(Grid::Property::Text, 0, 0, QStringLiteral("Omkar"));
    const QImage image = shot();
    EXPECT_EQ(image.pixelColor(cellRect(2, 2).center()), QColor(0, 200, 0));
    EXPECT_EQ(image.pixelColor(image.width() - 2, image.height() - 2), QColor(0, 200, 0));
}

TEST_F(CellGridTest, PropertiesReadBackAndCellsOutsideThePassOver)
{
    using P = Grid::Property;
    // The range form covers rows 0 to 2 and columns 0 to 1, so (2, 1) reads 12, while (3, 1), one
    // row past the range, reads an invalid value.
    grid.setCell(P::FontSize, 0, 0, 2, 1, 12.0);
    // This range runs past the 5 by 4 grid. Only (4, 3) exists and takes the text; the rest is
    // passed over rather than added, so (9, 9) reads invalid.
    grid.setCell(P::Text, 4, 3, 9, 9, QStringLiteral("edge"));
    EXPECT_EQ(grid.cell(P::FontSize, 2, 1).toDouble(), 12.0);
    EXPECT_FALSE(grid.cell(P::FontSize, 3, 1).isValid());
    EXPECT_EQ(grid.cellText(4, 3), QStringLiteral("edge"));
    EXPECT_FALSE(grid.cell(P::Text, 9, 9).isValid());
    EXPECT_EQ(grid.model()->data(grid.model()->index(4, 3)), QVariant(QStringLiteral("edge")));

    grid.setColWidth(7, 500);
    grid.setRowHeight(2, 300);
    EXPECT_EQ(grid.rowHeight(2), 300);
    // At 15 units a pixel, 300 units make row 2 20 pixels high, measured as the gap between the
    // tops of rows 2 and 3.
    EXPECT_EQ(grid.rowViewportPosition(3) - grid.rowViewportPosition(2), 20);

    grid.setCell(P::Text, 0, 2, QStringLiteral("Personal Yoga Program for everyone"));
    // autoSize widens column 2 past 960 units to fit the long text, and the view's pixel width
    // then matches the display's conversion of it, within one pixel of rounding.
    grid.autoSize(2);
    EXPECT_GT(grid.colWidth(2), 960);
    EXPECT_NEAR(grid.columnWidth(2), display.toPixels(grid.colWidth(2)), 1);
}

TEST_F(CellGridTest, ClicksSelectAndNotifyAndTheMouseRowFollowsThePointer)
{
    grid.show();
    int clicks = 0;
    int doubleClicks = 0;
    grid.notify.click = [&] { ++clicks; };
    grid.notify.doubleClick = [&] { ++doubleClicks; };
    const QPoint inside = cellRect(3, 2).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 2);
    grid.setCell(Grid::Property::Text, 3, 2, QStringLiteral("Tadasana"));
    EXPECT_EQ(grid.text(), QStringLiteral("Tadasana"));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, inside);
    EXPECT_EQ(doubleClicks, 1);

    QTest::mouseMove(grid.viewport(), cellRect(1, 0).center());
    EXPECT_EQ(grid.mouseRow(), 1);
    QTest::mouseMove(grid.viewport(), QPoint(5, cellRect(4, 0).bottom() + 8));
    EXPECT_EQ(grid.mouseRow(), -1);
}

TEST_F(CellGridTest, OnlyTheKeyboardMarksTheCurrentCell)
{
    grid.setCell(Grid::Property::Text, 1, 2, QStringLiteral("Tadasana"));
    grid.setCell(Grid::Property::Text, 3, 1, QStringLiteral("Veerasana"));
    grid.show();
    QApplication::setActiveWindow(&grid);
    const QRect first = cellRect(1, 2);
    const QRect second = cellRect(3, 1);
    const QImage before = shot();
    const int firstPlain = inked(before, first);
    const int secondPlain = inked(before, second);

    // Tab brings the keyboard to the first cell with text and marks it; Down goes on to the
    // next cell with text, whatever its column.
    grid.clearFocus();
    // Focus is cleared first because setFocus on a widget that already has focus sends no new
    // focus-in; this way the grid gets one with the Tab reason.
    grid.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(grid.text(), QStringLiteral("Tadasana"));
    EXPECT_GT(inked(shot(), first), firstPlain);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(grid.text(), QStringLiteral("Veerasana"));
    EXPECT_EQ(inked(shot(), first), firstPlain);
    EXPECT_GT(inked(shot(), second), secondPlain);

    // The mouse takes over: its click makes a cell current without marking it.
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(grid.text(), QStringLiteral("Tadasana"));
    const QImage after = shot();
    // Both cells are back to their unmarked ink, so the click also took the mark off the second
    // cell.
    EXPECT_EQ(inked(after, first), firstPlain);
    EXPECT_EQ(inked(after, second), secondPlain);
}

} // namespace
