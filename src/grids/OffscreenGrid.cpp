/*
 * Implements Grid over a GridContents alone. Cell properties go through Grid's shared store and
 * read, while sizes, selection and outline levels are checked against the sheet's bounds here,
 * because the sheet's own setters do not check them.
 */
#include "grids/OffscreenGrid.h"

#include <QFont>
#include <QGuiApplication>

OffscreenGrid::OffscreenGrid(int rows, int cols) : sheet_(rows, cols, QFont()) { }

double OffscreenGrid::colWidth(int col) const
{
    // A column outside the grid reads as 0 width, and the setter below passes over it.
    return col >= 0 && col < cols() ? sheet_.colWidth(col) : 0;
}

void OffscreenGrid::setColWidth(int col, double twips)
{
    if (col >= 0 && col < cols()) {
        sheet_.setColWidth(col, twips);
    }
}

double OffscreenGrid::rowHeight(int row) const
{
    return row >= 0 && row < rows() ? sheet_.rowHeight(row) : 0;
}

void OffscreenGrid::setRowHeight(int row, double twips)
{
    if (row >= 0 && row < rows()) {
        sheet_.setRowHeight(row, twips);
    }
}

void OffscreenGrid::select(int row, int col)
{
    if (sheet_.contains(row, col)) {
        row_ = row;
        col_ = col;
    }
}

void OffscreenGrid::setCell(
    Property kind, int row1, int col1, int row2, int col2, const QVariant& value)
{
    store(sheet_, kind, row1, col1, row2, col2, value);
}

QVariant OffscreenGrid::cell(Property kind, int row, int col) const
{
    return read(sheet_, kind, row, col);
}

void OffscreenGrid::setCellBorder(
    BgrColor color, int left, int top, int right, int bottom, int, int)
{
    // The inner widths are dropped: the border goes on the current cell alone, with the colour cut
    // to 24 bits.
    sheet_.at(row_, col_).border = CellBorder{color & 0xFFFFFF, left, top, right, bottom};
}

void OffscreenGrid::autoSize(int col)
{
    // fittingWidth measures with font metrics, so it runs only inside a QGuiApplication.
    if (col >= 0 && col < cols() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        sheet_.setColWidth(col, sheet_.fittingWidth(col));
    }
}

void OffscreenGrid::setGroupRow(int row, int level)
{
    if (row >= 0 && row < rows()) {
        sheet_.setOutlineLevel(row, level);
    }
}

QStringList OffscreenGrid::rowTexts(int row) const
{
    QStringList texts;
    for (int col = 0; col < cols(); ++col) {
        texts.append(cellText(row, col));
    }
    return texts;
}
