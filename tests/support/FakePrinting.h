#pragma once

#include <QList>

#include "engines/Printing.h"
#include "grids/GridContents.h"

// A printer that keeps what it was given and answers as the test says.
class FakePrinting : public Printing {
public:
    Outcome print(const GridContents& sheet, QWidget* owner) override;

    Outcome outcome = Outcome::Printed; // what the dialog and the printer come to
    QList<GridContents> printed; // sheets that reached the printer
    int dialogs = 0;
    QWidget* lastOwner = nullptr;
};
