#pragma once

#include <QList>

#include "platform/GridSheet.h"
#include "platform/Printing.h"

// A printer that keeps what it was given and answers as the test says.
class FakePrinting : public Printing {
public:
    Outcome print(const GridSheet& sheet, QWidget* owner) override;

    Outcome outcome = Outcome::Printed; // what the dialog and the printer come to
    QList<GridSheet> printed; // sheets that reached the printer
    int dialogs = 0;
    QWidget* lastOwner = nullptr;
};
