#pragma once

#include <QTableView>

#include "grids/Grid.h"
#include "grids/GridContents.h"

class DisplayMetrics;
class CellGridModel;

// The cell grid on screen: a table view whose cells are drawn from the grid's sheet by a delegate
// (fore colour, font size, bold and italic, pictures, borders, text spilling into empty cells to
// the right), over the background picture. Dragging a column's right edge resizes it; a click
// there without a drag is an ordinary click on the cell. From the keyboard, Tab enters and leaves
// the grid, the arrow keys move between cells that hold text, and Enter or Space clicks the
// current cell.
class CellGrid : public QTableView, public Grid {
    Q_OBJECT
public:
    CellGrid(int rows, int cols, const QFont& font, const DisplayMetrics& display,
        QWidget* parent = nullptr);
    ~CellGrid() override;

    int rows() const override;
    int cols() const override;
    double colWidth(int col) const override;
    void setColWidth(int col, double twips) override;
    double rowHeight(int row) const override;
    void setRowHeight(int row, double twips) override;
    int row() const override;
    int col() const override;
    void select(int row, int col) override;
    int mouseRow() const override { return mouseRow_; }
    using Grid::setCell;
    void setCell(
        Property kind, int row1, int col1, int row2, int col2, const QVariant& value) override;
    QVariant cell(Property kind, int row, int col) const override;
    void setCellBorder(BgrColor color, int left, int top, int right, int bottom, int innerVertical,
        int innerHorizontal) override;
    void autoSize(int col) override;
    void setSpill(bool on) override;
    void setGroupRow(int row, int level) override;
    void setBackgroundPicture(const QImage& picture) override;
    void setToolTip(const QString& text) override { QTableView::setToolTip(text); }
    void applySheetStyle() override;
    // Everything shown, for printing the grid as shown.
    const GridContents& sheet() const;

    // The current cell is marked only while the keyboard works in the grid.
    bool marksCurrent() const { return hasFocus() && keyboardInUse_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // A press on a column's right edge: a drag from it resizes the column, a click is a click.
    struct EdgePress {
        int col = -1;
        QPointF at;
        QPointF globalAt;
        Qt::KeyboardModifiers modifiers;
        double startTwips = 0;
        int startPixels = 0;
        bool dragging = false;
    };

    // The column whose right edge is under x (viewport pixels), or -1.
    int edgeAt(int x) const;
    bool hasText(int row, int col) const;
    // The cell with text nearest to `col` in the first row from `row` on, stepping by `step`,
    // that has any; invalid when there is none.
    QModelIndex textInRows(int row, int col, int step) const;
    // The first cell with text from (row, col) on along the row, stepping by `step`.
    QModelIndex textInRow(int row, int col, int step) const;
    void refresh();

    const DisplayMetrics& display_;
    CellGridModel* model_;
    int mouseRow_ = -1;
    EdgePress edgePress_;
    bool keyboardInUse_ = false;
};
