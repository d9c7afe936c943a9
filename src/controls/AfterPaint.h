#pragma once

#include <chrono>
#include <functional>

class QObject;
class QWidget;

// Runs `step` once the windows that are shown but not yet on the screen have been drawn: on the
// turn of the event loop after their first paint, so that what the user waits for is on the
// screen before slower work begins. A window hidden or closed before it is drawn does not hold
// the step up, nor does a window system that reports nothing within `patience`. The step is
// dropped when `context` goes first.
void afterPendingPaints(QObject* context, std::function<void()> step,
    std::chrono::milliseconds patience = std::chrono::milliseconds(500));

// Shows the window and paints it before returning, once the window system has put it on the
// screen: a paint made before that reaches nothing, and a window shown for a moment only (a
// splash) would then never be seen. A window system that does not put it there within
// `patience` gets the paint all the same.
void showPainted(QWidget* window, std::chrono::milliseconds patience = std::chrono::milliseconds(300));
