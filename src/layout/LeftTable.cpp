#include "layout/LeftTable.h"

#include <cmath>

bool moveByColumn(ControlSet& controls, const QString& name, std::span<const ColumnMove> table)
{
    const double left = controls.geometry(name).left();
    for (const ColumnMove& move : table) {
        if (left == move.from) {
            controls.setLeft(name, move.to);
            if (move.width) {
                controls.setWidth(name, *move.width);
            }
            return true;
        }
    }
    return false;
}

double scaledToEven(double twips, int numerator, int denominator)
{
    // A single-precision position times a small whole number is exact in double precision, and
    // so are the whole quotient and the remainder taken from it.
    const double product = twips * numerator;
    double whole = std::floor(product / denominator);
    if (product < whole * denominator) {
        whole -= 1; // the quotient was rounded up onto the next whole number
    }
    const double twiceRemainder = 2 * (product - whole * denominator);
    if (twiceRemainder > denominator ||
        (twiceRemainder == denominator && std::fmod(whole, 2) != 0)) {
        return whole + 1;
    }
    return whole;
}
