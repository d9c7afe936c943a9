#pragma once

#include <QString>

#include "grids/Grid.h"
#include "grids/GridContents.h"

// A grid without a window: it keeps every cell, size and format as the real grid does, so a
// table builder can be read off screen. Fitting a column to its text needs a display's fonts;
// without a graphical application a column keeps its width.
class OffscreenGrid : public Grid {
public:
    OffscreenGrid(int rows, int cols);

    int rows() const override { return sheet_.rows(); }
    int cols() const override { return sheet_.cols(); }
    double colWidth(int col) const override;
    void setColWidth(int col, double twips) override;
    double rowHeight(int row) const override;
    void setRowHeight(int row, double twips) override;
    int row() const override { return row_; }
    int col() const override { return col_; }
    void select(int row, int col) override;
    int mouseRow() const override { return -1; }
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
    void applySheetStyle() override { }
    // Everything shown, for printing the grid as shown.
    const GridContents& sheet() const { return sheet_; }

    const QString& toolTip() const { return toolTip_; }
    const CellBorder& border(int row, int col) const { return sheet_.at(row, col).border; }
    // Texts of one row, columns 0 to the last, for comparing whole rows.
    QStringList rowTexts(int row) const;

private:
    GridContents sheet_;
    int row_ = 0;
    int col_ = 0;
    QString toolTip_;
};
