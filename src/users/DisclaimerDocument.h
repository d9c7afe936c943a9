#pragma once

#include <QString>

// The terms of use and disclaimer of liability shown on the disclaimer screen, as HTML.
QString disclaimerDocument();
