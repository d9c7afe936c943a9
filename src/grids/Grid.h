#pragma once

#include <functional>

#include <QString>
#include <QVariant>

#include "grids/CellValues.h"

class GridContents;
class QImage;

// A cell grid as the screens use it: the program table, the learning schedule and the session
// grid. Rows and columns count from 0; lengths are in twips; colours are blue-green-red values.
// The screens and the table builders drive this interface only, so they run against the real grid
// on screen, against an in-memory one in tests, and against a grid of texts alone where there is
// no display (the background reminders). The grids that draw or print keep a GridContents.
class Grid {
public:
    // What a cell property call sets or reads. Values: Text a QString; Alignment a CellAlign;
    // Picture a QImage; ForeColor a BgrColor; FontSize points (double); FontBold and FontItalic
    // bool.
    enum class Property { Text, Alignment, Picture, ForeColor, FontSize, FontBold, FontItalic };

    // What the grid tells its screen. A notification left empty is not sent.
    struct Notifications {
        std::function<void()> click;
        std::function<void()> doubleClick;
        // Mouse buttons, keyboard modifiers, and the pointer in twips from the grid's corner.
        std::function<void(Qt::MouseButtons, Qt::KeyboardModifiers, double x, double y)> mouseMove;
        // The user dragged a column's right edge to a new width: the row is -1, then the column.
        std::function<void(int row, int col)> afterUserResize;
    };

    virtual ~Grid() = default;

    virtual int rows() const = 0;
    virtual int cols() const = 0;

    virtual double colWidth(int col) const = 0;
    virtual void setColWidth(int col, double twips) = 0;
    virtual double rowHeight(int row) const = 0;
    virtual void setRowHeight(int row, double twips) = 0;

    // The current cell: the one the last click selected, or the one last made current.
    virtual int row() const = 0;
    virtual int col() const = 0;
    virtual void select(int row, int col) = 0;
    QString text() const { return cellText(row(), col()); }

    // The row below the mouse pointer; -1 when the pointer is over no row.
    virtual int mouseRow() const = 0;

    // Sets a property on the rectangle from (row1, col1) to (row2, col2); cells outside the grid
    // are passed over.
    virtual void setCell(
        Property kind, int row1, int col1, int row2, int col2, const QVariant& value) = 0;
    void setCell(Property kind, int row, int col, const QVariant& value)
    {
        setCell(kind, row, col, row, col, value);
    }
    // A property of one cell as set; an unset format reads as an invalid QVariant, and a cell
    // outside the grid reads as invalid too.
    virtual QVariant cell(Property kind, int row, int col) const = 0;
    QString cellText(int row, int col) const { return cell(Property::Text, row, col).toString(); }

    // Lines on the edges of the current cell, widths in pixels. A single cell has no inner lines,
    // so the inner widths have nothing to draw on.
    virtual void setCellBorder(BgrColor color, int left, int top, int right, int bottom,
        int innerVertical, int innerHorizontal) = 0;

    // Fits a column's width to its contents.
    virtual void autoSize(int col) = 0;
    virtual void setSpill(bool on) = 0;
    // Marks a row as an outline group row of that level.
    virtual void setGroupRow(int row, int level) = 0;
    virtual void setBackgroundPicture(const QImage& picture) = 0;
    virtual void setToolTip(const QString& text) = 0;
    // The one look of every grid of the program: a plain white sheet without lines or headings,
    // white beyond the last row and column, the current cell not marked.
    virtual void applySheetStyle() = 0;

    Notifications notify;

protected:
    // The cell property calls on a sheet, shared by every implementation.
    static void store(GridContents& sheet, Property kind, int row1, int col1, int row2, int col2,
        const QVariant& value);
    static QVariant read(const GridContents& sheet, Property kind, int row, int col);
};
