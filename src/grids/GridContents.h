#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "grids/CellValues.h"

// A cell colour as Qt draws it.
inline QColor colorFromBgr(BgrColor bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
        static_cast<int>((bgr >> 16) & 0xFF));
}

// One cell's contents and the format set on it; a format left unset shows the grid's own.
struct GridCell {
    QString text;
    CellAlign align = CellAlign::General;
    QImage picture;
    std::optional<BgrColor> foreColor;
    std::optional<double> fontSize; // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    CellBorder border;
};

// A grid's whole contents as shown: sizes in twips, cells with their formats, the spill mode and
// the background picture. Both grid implementations keep their cells in one, and printing draws
// from it, so screen, tests and paper agree.
class GridContents {
public:
    GridContents(int rows, int cols, QFont font);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int row, int col) const
    {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }

    GridCell& at(int row, int col) { return cells_[index(row, col)]; }
    const GridCell& at(int row, int col) const { return cells_[index(row, col)]; }

    double colWidth(int col) const { return colWidths_[static_cast<std::size_t>(col)]; }
    void setColWidth(int col, double twips) { colWidths_[static_cast<std::size_t>(col)] = twips; }
    double rowHeight(int row) const { return rowHeights_[static_cast<std::size_t>(row)]; }
    void setRowHeight(int row, double twips) { rowHeights_[static_cast<std::size_t>(row)] = twips; }
    // Left edge of a column and top edge of a row, in twips from the grid's corner.
    double colLeft(int col) const;
    double rowTop(int row) const;

    // Outline level of a group row; -1 for an ordinary row.
    int outlineLevel(int row) const { return outline_[static_cast<std::size_t>(row)]; }
    void setOutlineLevel(int row, int level) { outline_[static_cast<std::size_t>(row)] = level; }

    bool spill() const { return spill_; }
    void setSpill(bool on) { spill_ = on; }

    const QImage& background() const { return background_; }
    void setBackground(const QImage& picture) { background_ = picture; }

    // The grid's own font and the font and colour a cell shows in.
    const QFont& font() const { return font_; }
    QFont fontOf(int row, int col) const;
    QColor foreColorOf(int row, int col) const;
    Qt::Alignment alignmentOf(int row, int col) const;

    // The last column a cell's text covers: with spill on, a text wider than its column runs on
    // into the empty cells to its right, as far as it needs.
    int spillEnd(int row, int col, double textWidthTwips) const;

    // Width in twips that shows every text of the column with its margins.
    double fittingWidth(int col) const;

    // Space kept between a cell's edges and its text, in twips.
    static constexpr double kTextMargin = 45;

private:
    std::size_t index(int row, int col) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
            static_cast<std::size_t>(col);
    }

    int rows_;
    int cols_;
    QFont font_;
    std::vector<GridCell> cells_;
    std::vector<double> colWidths_;
    std::vector<double> rowHeights_;
    std::vector<int> outline_;
    bool spill_ = false;
    QImage background_;
};

// Width of a text in twips in the given font, as printed at 1440 twips per inch.
double textWidthTwips(const QString& text, const QFont& font);
