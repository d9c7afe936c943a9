#pragma once

#include <vector>

#include <QString>

#include "grids/Grid.h"

// A grid of texts and sizes alone: formats, pictures and borders set on it are passed over and
// read as unset. It needs nothing of a graphical application, so rules that read a table builder's
// texts (what the schedule has for today) run where there is no display: the background reminders.
class TextOnlyGrid : public Grid {
public:
    TextOnlyGrid(int rows, int cols);

    int rows() const override { return rows_; }
    int cols() const override { return cols_; }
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
    void setCellBorder(BgrColor, int, int, int, int, int, int) override { }
    void autoSize(int) override { }
    void setSpill(bool) override { }
    void setGroupRow(int, int) override { }
    void setBackgroundPicture(const QImage&) override { }
    void setToolTip(const QString&) override { }
    void applySheetStyle() override { }

private:
    bool contains(int row, int col) const
    {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
            static_cast<std::size_t>(col);
    }

    int rows_;
    int cols_;
    std::vector<QString> texts_;
    std::vector<double> colWidths_;
    std::vector<double> rowHeights_;
    int row_ = 0;
    int col_ = 0;
};
