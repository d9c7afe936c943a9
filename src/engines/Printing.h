#pragma once

class GridContents;
class QWidget;

// The printer: its dialog, then a grid printed as shown, as text and lines.
class Printing {
public:
    enum class Outcome {
        Printed,
        Cancelled, // the user closed the printer dialog without printing
        Failed, // the chosen printer or file could not take the page
        Unavailable, // printing is not installed
    };

    virtual ~Printing() = default;

    // Shows the printer dialog in front of `owner`; when the user accepts it, prints the sheet on
    // the printer (or into the file) chosen there.
    virtual Outcome print(const GridContents& sheet, QWidget* owner) = 0;
};
