#pragma once

#include "grids/OffscreenGrid.h"

// The windowless grid with the user's part: tests click, double click and move the mouse over
// it, and count how often the sheet style was applied.
class MemoryGrid : public OffscreenGrid {
public:
    using OffscreenGrid::OffscreenGrid;

    int mouseRow() const override { return mouseRow_; }
    void applySheetStyle() override { ++sheetStyles_; }

    // The user: a click selects the cell and notifies; a double click follows a click.
    void click(int row, int col);
    void doubleClick(int row, int col);
    // The pointer over a row (-1: over no row), notified as a mouse move.
    void moveMouse(int row);
    // The user dragging a column's edge to a new width.
    void userResize(int col, double twips);

    int sheetStyles() const { return sheetStyles_; }

private:
    int mouseRow_ = -1;
    int sheetStyles_ = 0;
};
