/*
 * Paints a grid sheet onto one page of a paged device, drawing in twips and scaling to fit.
 * printSheet widens the margins, asks usedCells for the block of rows and columns holding text,
 * borders or pictures, scales the painter to that block and hands each of its cells to drawCell.
 * drawCell clips content to the columns the text spills over and lays borders over the cell's own
 * box.
 */
#include "SheetPainter.h"

#include <algorithm>
#include <cmath>

#include <QPagedPaintDevice>
#include <QPainter>

#include "grids/GridContents.h"

namespace {
// 1440 twips per inch over 96 pixels per inch gives 15, so a 2-pixel border prints 30 twips wide.
constexpr double kTwipsPerPixel = 15; // border widths are given in pixels of a 96 dpi screen

double textWidth(const GridContents& sheet, int row, int col)
{
    return textWidthTwips(sheet.at(row, col).text, sheet.fontOf(row, col));
}

// The rows and columns that hold anything, spilled text included.
QSize usedCells(const GridContents& sheet)
{
    int rows = 0;
    int cols = 0;
    for (int row = 0; row < sheet.rows(); ++row) {
        for (int col = 0; col < sheet.cols(); ++col) {
            const GridCell& cell = sheet.at(row, col);
            if (!cell.text.isEmpty() || cell.border.any() || !cell.picture.isNull()) {
                rows = std::max(rows, row + 1);
                // Spill widens the block: text in column 2 that runs over columns 3 and 4 makes
                // cols at least 5. An empty sheet gives 0 by 0.
                cols = std::max(cols, sheet.spillEnd(row, col, textWidth(sheet, row, col)) + 1);
            }
        }
    }
    return QSize(cols, rows);
}

// The cell's font measured in twips: the painter draws in twips.
QFont printFont(const GridContents& sheet, int row, int col)
{
    QFont font = sheet.fontOf(row, col);
    // A font sized in pixels has no positive point size, so 8.25 points is used; at 20 twips per
    // point that is 165.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : 8.25;
    font.setPixelSize(static_cast<int>(std::lround(points * 20)));
    return font;
}

void drawCell(QPainter& painter, const GridContents& sheet, int row, int col)
{
    const GridCell& cell = sheet.at(row, col);
    const double top = sheet.rowTop(row);
    const QRectF box(sheet.colLeft(col), top, sheet.colWidth(col), sheet.rowHeight(row));
    if (!cell.text.isEmpty() || !cell.picture.isNull()) {
        const int end = sheet.spillEnd(row, col, textWidth(sheet, row, col));
        QRectF area(
            box.left(), top, sheet.colLeft(end) + sheet.colWidth(end) - box.left(), box.height());
        area.adjust(GridContents::kTextMargin, 0, -GridContents::kTextMargin, 0);
        // The clip is restored afterwards, so it bounds only text and picture and not the borders
        // drawn over the box below.
        painter.save();
        painter.setClipRect(area);
        if (!cell.picture.isNull()) {
            // Pixels become twips, then the size is scaled to the area with its aspect kept: 16 by
            // 16 pixels is 240 by 240 twips. The text then starts one margin right of the picture.
            const QSizeF size = QSizeF(cell.picture.size() * kTwipsPerPixel)
                                    .scaled(area.size(), Qt::KeepAspectRatio);
            const QRectF place(QPointF(area.left(), area.center().y() - size.height() / 2), size);
            painter.drawImage(place, cell.picture);
            area.setLeft(place.right() + GridContents::kTextMargin);
        }
        painter.setFont(printFont(sheet, row, col));
        painter.setPen(sheet.foreColorOf(row, col));
        painter.drawText(area, static_cast<int>(sheet.alignmentOf(row, col)), cell.text);
        painter.restore();
    }
    const CellBorder& border = cell.border;
    const QColor color = colorFromBgr(border.color);
    // Each border is a filled strip inside the cell's box, its width in pixels times 15; top and
    // left start at the box's corner, bottom and right end at its far edges.
    if (border.top > 0) {
        painter.fillRect(
            QRectF(box.left(), box.top(), box.width(), border.top * kTwipsPerPixel), color);
    }
    if (border.bottom > 0) {
        painter.fillRect(QRectF(box.left(), box.bottom() - border.bottom * kTwipsPerPixel,
                             box.width(), border.bottom * kTwipsPerPixel),
            color);
    }
    if (border.left > 0) {
        painter.fillRect(
            QRectF(box.left(), box.top(), border.left * kTwipsPerPixel, box.height()), color);
    }
    if (border.right > 0) {
        painter.fillRect(QRectF(box.right() - border.right * kTwipsPerPixel, box.top(),
                             border.right * kTwipsPerPixel, box.height()),
            color);
    }
}
} // namespace

bool printSheet(QPagedPaintDevice& device, const GridContents& sheet)
{
    // Margins every printer can keep: at least 15 mm on each side, more where the printer asks.
    constexpr double kLeastMarginMm = 15;
    const QMarginsF asked = device.pageLayout().margins(QPageLayout::Millimeter);
    device.setPageMargins(
        QMarginsF(std::max(asked.left(), kLeastMarginMm), std::max(asked.top(), kLeastMarginMm),
            std::max(asked.right(), kLeastMarginMm), std::max(asked.bottom(), kLeastMarginMm)),
        QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    const QSize used = usedCells(sheet);
    // colLeft of the first unused column is the block's width in twips; an empty sheet uses 1 so
    // the divisions below stay finite.
    const double width = used.width() > 0 ? sheet.colLeft(used.width()) : 1;
    const double height = used.height() > 0 ? sheet.rowTop(used.height()) : 1;
    // logicalDpiX / 1440 prints twips at true size, and a page ratio wins only when the block is
    // too big. At 600 dpi true size is about 0.417, but a 14400-twip block on a 3900-pixel-wide
    // page gives about 0.271.
    const double scale =
        std::min({device.logicalDpiX() / 1440.0, device.width() / width, device.height() / height});
    painter.scale(scale, scale);
    for (int row = 0; row < used.height(); ++row) {
        for (int col = 0; col < used.width(); ++col) {
            drawCell(painter, sheet, row, col);
        }
    }
    return painter.end();
}
