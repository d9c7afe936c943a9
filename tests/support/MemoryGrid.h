#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include "platform/Grid.h"

// A grid without a window: it keeps every cell, size and format as the real grid does, so table
// builders are checked cell by cell. Tests play the user's part with click, doubleClick and
// moveMouse.
class MemoryGrid : public Grid {
public:
    MemoryGrid(int rows, int cols);

    int rows() const override { return sheet_.rows(); }
    int cols() const override { return sheet_.cols(); }
    double colWidth(int col) const override;
    void setColWidth(int col, double twips) override;
    double rowHeight(int row) const override;
    void setRowHeight(int row, double twips) override;
    int row() const override { return row_; }
    int col() const override { return col_; }
    void select(int row, int col) override;
    int mouseRow() const override { return mouseRow_; }
    using Grid::setCell;
    void setCell(
        Property kind, int row1, int col1, int row2, int col2, const QVariant& value) override;
    QVariant cell(Property kind, int row, int col) const override;
    void setCellBorder(BgrColor color, int left, int top, int right, int bottom, int innerVertical,
        int innerHorizontal) override;
    void autoSize(int col) override;
    void setSpill(bool on) override { sheet_.setSpill(on); }
    void setGroupRow(int row, int level) override;
    void setBackgroundPicture(const QImage& picture) override { sheet_.setBackground(picture); }
    void setToolTip(const QString& text) override { toolTip_ = text; }
    void applySheetStyle() override { ++sheetStyles_; }
    const GridSheet& sheet() const override { return sheet_; }

    // The user: a click selects the cell and notifies; a double click follows a click.
    void click(int row, int col);
    void doubleClick(int row, int col);
    // The pointer over a row (-1: over no row), notified as a mouse move.
    void moveMouse(int row);
    // The user dragging a column's edge to a new width.
    void userResize(int col, double twips);

    const QString& toolTip() const { return toolTip_; }
    int sheetStyles() const { return sheetStyles_; }
    const CellBorder& border(int row, int col) const { return sheet_.at(row, col).border; }
    // Texts of one row, columns 0 to the last, for comparing whole rows.
    QStringList rowTexts(int row) const;

private:
    GridSheet sheet_;
    int row_ = 0;
    int col_ = 0;
    int mouseRow_ = -1;
    QString toolTip_;
    int sheetStyles_ = 0;
};
