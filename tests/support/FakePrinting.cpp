#include "support/FakePrinting.h"

Printing::Outcome FakePrinting::print(const GridSheet& sheet, QWidget* owner)
{
    ++dialogs;
    lastOwner = owner;
    if (outcome == Outcome::Printed) {
        printed.append(sheet);
    }
    return outcome;
}
