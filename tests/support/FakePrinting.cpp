/*
 * Counts print dialogs, remembers the owner, keeps sheets only when printed.
 */
#include "support/FakePrinting.h"

Printing::Outcome FakePrinting::print(const GridContents& sheet, QWidget* owner)
{
    ++dialogs;
    lastOwner = owner;
    if (outcome == Outcome::Printed) {
        printed.append(sheet);
    }
    return outcome;
}
