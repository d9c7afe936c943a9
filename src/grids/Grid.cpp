/*
 * Holds the cell property calls that the sheet-backed grids share. store writes one property over
 * a clipped rectangle of a GridContents, and read turns one cell's stored value back into a
 * QVariant that is invalid wherever a format is unset.
 */
#include "grids/Grid.h"

#include <algorithm>

#include "grids/GridContents.h"

namespace {
void storeOne(GridCell& cell, Grid::Property kind, const QVariant& value)
{
    using P = Grid::Property;
    switch (kind) {
    case P::Text:
        cell.text = value.toString();
        break;
    case P::Alignment:
        cell.align = value.value<CellAlign>();
        break;
    case P::Picture:
        cell.picture = value.value<QImage>();
        break;
    case P::ForeColor:
        // Only the low 24 bits are kept, so any bits above the blue byte are dropped before the
        // colour is stored.
        cell.foreColor = value.value<BgrColor>() & 0xFFFFFF;
        break;
    case P::FontSize:
        cell.fontSize = value.toDouble();
        break;
    case P::FontBold:
        cell.bold = value.toBool();
        break;
    case P::FontItalic:
        cell.italic = value.toBool();
        break;
    }
}

template <typename T> QVariant optionalValue(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}
} // namespace

void Grid::store(GridContents& sheet, Property kind, int row1, int col1, int row2, int col2,
    const QVariant& value)
{
    // Corners may come in either order, and the rectangle is clipped to the sheet. With 3 rows,
    // row1 = 5 and row2 = -2 give rows 0 to 2. A rectangle wholly outside leaves bottom below top
    // or right below left, so nothing is written.
    const int top = std::max(std::min(row1, row2), 0);
    const int bottom = std::min(std::max(row1, row2), sheet.rows() - 1);
    const int left = std::max(std::min(col1, col2), 0);
    const int right = std::min(std::max(col1, col2), sheet.cols() - 1);
    for (int row = top; row <= bottom; ++row) {
        for (int col = left; col <= right; ++col) {
            storeOne(sheet.at(row, col), kind, value);
        }
    }
}

QVariant Grid::read(const GridContents& sheet, Property kind, int row, int col)
{
    if (!sheet.contains(row, col)) {
        return QVariant();
    }
    const GridCell& cell = sheet.at(row, col);
    switch (kind) {
    case Property::Text:
        return cell.text;
    case Property::Alignment:
        return QVariant::fromValue(cell.align);
    case Property::Picture:
        // A null picture reads as unset, like the optional formats below.
        return cell.picture.isNull() ? QVariant() : QVariant(cell.picture);
    case Property::ForeColor:
        return optionalValue(cell.foreColor);
    case Property::FontSize:
        return optionalValue(cell.fontSize);
    case Property::FontBold:
        return optionalValue(cell.bold);
    case Property::FontItalic:
        return optionalValue(cell.italic);
    }
    return QVariant();
}
