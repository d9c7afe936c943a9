#include "support/MemoryGrid.h"

#include <QFont>

MemoryGrid::MemoryGrid(int rows, int cols) : sheet_(rows, cols, QFont()) { }

double MemoryGrid::colWidth(int col) const
{
    return col >= 0 && col < cols() ? sheet_.colWidth(col) : 0;
}

void MemoryGrid::setColWidth(int col, double twips)
{
    if (col >= 0 && col < cols()) {
        sheet_.setColWidth(col, twips);
    }
}

double MemoryGrid::rowHeight(int row) const
{
    return row >= 0 && row < rows() ? sheet_.rowHeight(row) : 0;
}

void MemoryGrid::setRowHeight(int row, double twips)
{
    if (row >= 0 && row < rows()) {
        sheet_.setRowHeight(row, twips);
    }
}

void MemoryGrid::select(int row, int col)
{
    if (sheet_.contains(row, col)) {
        row_ = row;
        col_ = col;
    }
}

void MemoryGrid::setCell(
    Property kind, int row1, int col1, int row2, int col2, const QVariant& value)
{
    store(sheet_, kind, row1, col1, row2, col2, value);
}

QVariant MemoryGrid::cell(Property kind, int row, int col) const
{
    return read(sheet_, kind, row, col);
}

void MemoryGrid::setCellBorder(BgrColor color, int left, int top, int right, int bottom, int, int)
{
    sheet_.at(row_, col_).border = CellBorder{color & 0xFFFFFF, left, top, right, bottom};
}

void MemoryGrid::autoSize(int col)
{
    if (col >= 0 && col < cols()) {
        sheet_.setColWidth(col, sheet_.fittingWidth(col));
    }
}

void MemoryGrid::setGroupRow(int row, int level)
{
    if (row >= 0 && row < rows()) {
        sheet_.setOutlineLevel(row, level);
    }
}

void MemoryGrid::click(int row, int col)
{
    select(row, col);
    if (notify.click) {
        notify.click();
    }
}

void MemoryGrid::doubleClick(int row, int col)
{
    click(row, col);
    if (notify.doubleClick) {
        notify.doubleClick();
    }
}

void MemoryGrid::moveMouse(int row)
{
    mouseRow_ = row >= 0 && row < rows() ? row : -1;
    if (notify.mouseMove) {
        const double y = mouseRow_ >= 0 ? sheet_.rowTop(mouseRow_) + 1 : -1;
        notify.mouseMove(Qt::NoButton, Qt::NoModifier, 1, y);
    }
}

void MemoryGrid::userResize(int col, double twips)
{
    setColWidth(col, twips);
    if (notify.afterUserResize) {
        notify.afterUserResize(-1, col);
    }
}

QStringList MemoryGrid::rowTexts(int row) const
{
    QStringList texts;
    for (int col = 0; col < cols(); ++col) {
        texts.append(cellText(row, col));
    }
    return texts;
}
