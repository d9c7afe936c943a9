#pragma once

#include <optional>

#include <QString>

class Grid;

// The practice screen's small learning schedule: six days, one core practice a day, each naming
// its instruction page.
namespace sessionGrid {

constexpr int kRows = 12;
constexpr int kCols = 6;

// Fills the grid: the title, "Day 1" to "Day 6" and the practice of each day.
void BuildSessionGrid(Grid& grid);

// What a click on a cell showing `text` does.
struct Click {
    bool closes = false; // the screen closes
    std::optional<QString> page; // the practice page to show first, relative to AppPath
};
Click clickOn(const QString& text);

} // namespace sessionGrid
