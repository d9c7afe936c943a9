#pragma once

#include <QString>

class ControlSet;
class DesignedControls;
class DisplayMetrics;
class QWidget;

// Fits a screen to the display it is shown on: each screen calls this at the end of its load
// step (the splash screen on every resize), with its own name. With small fonts the login,
// registration, medical questionnaire and home screens take AdjustForScreen; with large fonts
// the login and home screens take it and then their large-font layout, and the registration,
// medical questionnaire, ailment detail, quick tour request, technique player and splash
// screens take their large-font layout alone. Every other screen keeps its design. A desktop
// of 144 dpi or more is treated as small fonts scaled whole (see takesLargeFontLayouts).
void adaptScreen(const QString& screen, ControlSet& controls, const DisplayMetrics& display);

// The same for a loaded screen's window and the controls built from its design table; then
// controls that the rules brought together are kept apart (see keepApart).
void adaptScreen(const QString& screen, QWidget* window, const DesignedControls& controls,
    const DisplayMetrics& display);
