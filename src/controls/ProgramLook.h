#pragma once

#include <QFont>

class QAbstractScrollArea;
class QWidget;

// The look of the designed screens for the windows and boxes the program adds beside them (My
// Progress, the reminders, the program's questions and messages): the backdrop artwork behind
// the controls, the interface font, push buttons drawn as the picture buttons are (saffron under
// the mouse or pressed, a dashed ring with the focus, faded when they cannot be used), and the
// colours of the program's palette. A window that lacks any part of it (a box whose buttons come
// later, say) still shows the backdrop and the palette.
namespace programLook {

// Call once the window's controls are made; buttons added later take the look when it is shown.
void dress(QWidget* window);

// The scroll bars of a scrolling view (a grid, a drop-down's list, a page too large for the
// display) as desktops draw them: a light groove and a darker thumb, darker still under the
// mouse and while held, so that a view at its top looks it.
void dressScrollBars(QAbstractScrollArea* area);

// The heading of such a window, and the caption of a part of it.
QFont headingFont();
QFont captionFont();

// The room to leave around a window's edge and between its controls, in pixels: the same grid
// for every window dressed so.
constexpr int kMargin = 16;
constexpr int kSpacing = 8;

} // namespace programLook
