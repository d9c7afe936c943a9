#pragma once

#include <optional>
#include <span>

#include "layout/ControlSet.h"

// One entry of a layout's table of columns: a control standing at `from` moves to `to`, and
// takes `width` when one is given.
struct ColumnMove {
    double from;
    double to;
    std::optional<double> width = std::nullopt;
};

// Moves the control by the first entry whose column is its current Left, exactly; a control
// in no column stays. True when it moved.
bool moveByColumn(ControlSet& controls, const QString& name, std::span<const ColumnMove> table);

// `twips` times `numerator` / `denominator`, rounded to a whole twip with a half going to the even
// neighbour. Exact for positions held in single precision, where multiplying by a decimal
// factor in floating point could land a true half just off it.
double scaledToEven(double twips, int numerator, int denominator);
