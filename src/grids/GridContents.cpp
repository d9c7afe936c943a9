/*
 * Keeps a grid's cells, sizes and formats in flat row-major vectors and works out how each cell
 * shows: its font and colour after its own formats, where its text sits, how far spilled text runs
 * and how wide a column must be. Widths are measured in twips through textWidthTwips, which needs
 * a screen's fonts.
 */
#include "grids/GridContents.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>

// Negative counts become 0. Every column starts at kDefaultColWidth, every row at
// kDefaultRowHeight, and every outline level at -1.
GridContents::GridContents(int rows, int cols, QFont font)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), font_(std::move(font)),
      cells_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      colWidths_(static_cast<std::size_t>(cols_), kDefaultColWidth),
      rowHeights_(static_cast<std::size_t>(rows_), kDefaultRowHeight),
      outline_(static_cast<std::size_t>(rows_), -1)
{
}

double GridContents::colLeft(int col) const
{
    double left = 0;
    for (int c = 0; c < col && c < cols_; ++c) {
        left += colWidth(c);
    }
    return left;
}

double GridContents::rowTop(int row) const
{
    double top = 0;
    for (int r = 0; r < row && r < rows_; ++r) {
        top += rowHeight(r);
    }
    return top;
}

QFont GridContents::fontOf(int row, int col) const
{
    QFont font = font_;
    const GridCell& cell = at(row, col);
    // A size of 0 or less keeps the grid's own size.
    if (cell.fontSize && *cell.fontSize > 0) {
        font.setPointSizeF(*cell.fontSize);
    }
    if (cell.bold) {
        font.setBold(*cell.bold);
    }
    if (cell.italic) {
        font.setItalic(*cell.italic);
    }
    return font;
}

QColor GridContents::foreColorOf(int row, int col) const
{
    // An unset colour shows black.
    return colorFromBgr(at(row, col).foreColor.value_or(0));
}

Qt::Alignment GridContents::alignmentOf(int row, int col) const
{
    const GridCell& cell = at(row, col);
    switch (cell.align) {
    case CellAlign::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case CellAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CellAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CellAlign::General:
        break;
    }
    bool number = false;
    // General places text by what it holds: " 12.5 " trims to a number and goes right, while "abc"
    // or an empty text goes left.
    cell.text.trimmed().toDouble(&number);
    return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

int GridContents::spillEnd(int row, int col, double textWidthTwips) const
{
    if (!spill_) {
        return col;
    }
    // Only left-placed text runs on to the right; the cells it crosses must be empty.
    if (!(alignmentOf(row, col) & Qt::AlignLeft)) {
        return col;
    }
    // Room starts as the column less both margins and grows by whole columns. With 960-twip
    // columns the room is 870, so a 1500-twip text takes the next column if that cell's text is
    // empty (room 1830). It stops at the last column or at a cell with text, even if it still does
    // not fit.
    double room = colWidth(col) - 2 * kTextMargin;
    int end = col;
    while (room < textWidthTwips && end + 1 < cols_ && at(row, end + 1).text.isEmpty()) {
        ++end;
        room += colWidth(end);
    }
    return end;
}

double GridContents::fittingWidth(int col) const
{
    double widest = 0;
    for (int row = 0; row < rows_; ++row) {
        const GridCell& cell = at(row, col);
        double width = cell.text.isEmpty() ? 0 : textWidthTwips(cell.text, fontOf(row, col));
        if (!cell.picture.isNull()) {
            // Pictures count at 15 twips a pixel, which is 1440 twips over 96 dots per inch.
            width += cell.picture.width() * 15.0;
        }
        widest = std::max(widest, width);
    }
    return widest + 2 * kTextMargin;
}

double textWidthTwips(const QString& text, const QFont& font)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed, so 96 pixels measure 1440 twips.
    const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
    return QFontMetricsF(font).horizontalAdvance(text) * 1440.0 / dpi;
}
