/*
 * Keeps a grid's texts, column widths, row heights and current cell in plain vectors, without
 * GridContents, so the shared Grid calls work where no fonts or pictures can be made. Only the
 * Text property is stored or read.
 */
#include "grids/TextOnlyGrid.h"

#include <algorithm>

TextOnlyGrid::TextOnlyGrid(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)),
      texts_(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_)),
      colWidths_(static_cast<std::size_t>(cols_), kDefaultColWidth),
      rowHeights_(static_cast<std::size_t>(rows_), kDefaultRowHeight)
{
}

double TextOnlyGrid::colWidth(int col) const
{
    return col >= 0 && col < cols_ ? colWidths_[static_cast<std::size_t>(col)] : 0;
}

void TextOnlyGrid::setColWidth(int col, double twips)
{
    if (col >= 0 && col < cols_) {
        colWidths_[static_cast<std::size_t>(col)] = twips;
    }
}

double TextOnlyGrid::rowHeight(int row) const
{
    return row >= 0 && row < rows_ ? rowHeights_[static_cast<std::size_t>(row)] : 0;
}

void TextOnlyGrid::setRowHeight(int row, double twips)
{
    if (row >= 0 && row < rows_) {
        rowHeights_[static_cast<std::size_t>(row)] = twips;
    }
}

void TextOnlyGrid::select(int row, int col)
{
    // A cell outside the grid leaves the current cell unchanged.
    if (contains(row, col)) {
        row_ = row;
        col_ = col;
    }
}

void TextOnlyGrid::setCell(
    Property kind, int row1, int col1, int row2, int col2, const QVariant& value)
{
    // Every other property is dropped, so it reads back as unset.
    if (kind != Property::Text) {
        return;
    }
    const QString text = value.toString();
    // Clips the rectangle as Grid::store does: corners may come in either order, cells outside are
    // passed over, and nothing is written when no cell is left.
    const int top = std::max(std::min(row1, row2), 0);
    const int bottom = std::min(std::max(row1, row2), rows_ - 1);
    const int left = std::max(std::min(col1, col2), 0);
    const int right = std::min(std::max(col1, col2), cols_ - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            texts_[index(row, col)] = text;
        }
    }
}

QVariant TextOnlyGrid::cell(Property kind, int row, int col) const
{
    // Non-text kinds and cells outside the grid read as an invalid QVariant.
    if (kind != Property::Text || !contains(row, col)) {
        return {};
    }
    return texts_[index(row, col)];
}
