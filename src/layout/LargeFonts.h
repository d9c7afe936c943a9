#pragma once

#include <QString>

class ControlSet;

// The rules the screens' layouts for large system fonts share, where a twip is fewer pixels and
// text takes more room. Each layout runs once at the end of its screen's load (the splash
// screen's on every resize), from the design positions of that load.
//
// Our pictures always draw their artwork at their own size, so a picture fitted to a new size
// is stretched to it without a setting of its own.

// The control takes the screen's outer width and height.
void fitToScreen(ControlSet& controls, const QString& name);
