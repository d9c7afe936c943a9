#pragma once

#include <QtGlobal>

// The values a grid's cells are set with, apart from pictures and fonts: plain data, so that a grid
// can be filled and read without a graphical application.

// Colours arrive as 24-bit values in blue-green-red order: 0xFF0000 is blue, 0 black.
using BgrColor = quint32;

// Horizontal placement of a cell's text; General puts numbers right and other text left.
enum class CellAlign { General, Left, Center, Right };

// Lines drawn on a cell's edges, widths in pixels (0: none).
struct CellBorder {
    BgrColor color = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    bool operator==(const CellBorder&) const = default;
};

// A new grid's column width and row height, in twips.
inline constexpr double kDefaultColWidth = 960;
inline constexpr double kDefaultRowHeight = 255;
