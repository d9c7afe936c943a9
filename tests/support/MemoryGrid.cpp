/*
 * Acts out user input on the windowless grid: each action changes the grid's state first, then
 * calls the matching notify hook, but only if that hook is set.
 */
#include "support/MemoryGrid.h"

void MemoryGrid::click(int row, int col)
{
    select(row, col);
    if (notify.click) {
        notify.click();
    }
}

void MemoryGrid::doubleClick(int row, int col)
{
    click(row, col);
    if (notify.doubleClick) {
        notify.doubleClick();
    }
}

void MemoryGrid::moveMouse(int row)
{
    mouseRow_ = row >= 0 && row < rows() ? row : -1;
    if (notify.mouseMove) {
        // The y is one unit below the row's top, so it falls inside that row; -1 means over no
        // row.
        const double y = mouseRow_ >= 0 ? sheet().rowTop(mouseRow_) + 1 : -1;
        notify.mouseMove(Qt::NoButton, Qt::NoModifier, 1, y);
    }
}

void MemoryGrid::userResize(int col, double twips)
{
    setColWidth(col, twips);
    if (notify.afterUserResize) {
        notify.afterUserResize(-1, col);
    }
}
