#pragma once

#include <QtPlugin>

#include "engines/Printing.h"

// What the printing plugin offers. Qt's printing library is loaded with the plugin when the user
// first prints, so start-up never pays for it.
class PrintPlugin {
public:
    virtual ~PrintPlugin() = default;

    // As Printing::print; never Unavailable.
    virtual Printing::Outcome print(const GridContents& sheet, QWidget* owner) = 0;
};

#define PrintPlugin_iid "org.pravanta.PrintPlugin/1.0"
Q_DECLARE_INTERFACE(PrintPlugin, PrintPlugin_iid)
