/*
 * Keeps each widget's layout rectangle in twips as a dynamic property and derives its pixel
 * geometry from it. Each setter reads the stored twips, or converts the current pixels when none
 * are stored, changes one side and writes both back, so successive edits never build on rounded
 * pixels.
 */
#include "controls/Twips.h"

#include <cmath>

#include <QVariant>
#include <QWidget>

#include "controls/DisplayMetrics.h"

namespace twips {
namespace {
constexpr char kProperty[] = "twipsGeometry";

// Rounds to the nearest pixel, halves away from zero: 12.5 becomes 13.
int pixels(double value, const DisplayMetrics& display)
{
    return static_cast<int>(std::lround(display.toPixels(value)));
}
} // namespace

QRectF geometry(const QWidget* widget, const DisplayMetrics& display)
{
    const QVariant stored = widget->property(kProperty);
    // A stored rectangle wins, so a widget placed here reads back its exact twips, not its rounded
    // pixels.
    if (stored.isValid()) {
        return stored.toRectF();
    }
    const QRect g = widget->geometry();
    return QRectF(display.toTwips(g.x()), display.toTwips(g.y()), display.toTwips(g.width()),
        display.toTwips(g.height()));
}

void setGeometry(QWidget* widget, const QRectF& rect, const DisplayMetrics& display)
{
    // The unrounded rectangle is stored before the pixels are set.
    widget->setProperty(kProperty, rect);
    widget->setGeometry(pixels(rect.x(), display), pixels(rect.y(), display),
        pixels(rect.width(), display), pixels(rect.height(), display));
}

void setLeft(QWidget* widget, double left, const DisplayMetrics& display)
{
    QRectF r = geometry(widget, display);
    r.moveLeft(left);
    setGeometry(widget, r, display);
}

void setTop(QWidget* widget, double top, const DisplayMetrics& display)
{
    QRectF r = geometry(widget, display);
    r.moveTop(top);
    setGeometry(widget, r, display);
}

void setWidth(QWidget* widget, double width, const DisplayMetrics& display)
{
    QRectF r = geometry(widget, display);
    r.setWidth(width);
    setGeometry(widget, r, display);
}

void setHeight(QWidget* widget, double height, const DisplayMetrics& display)
{
    QRectF r = geometry(widget, display);
    r.setHeight(height);
    setGeometry(widget, r, display);
}

void setWindowSize(QWidget* window, double width, double height, const DisplayMetrics& display)
{
    // A window's stored rectangle starts at 0,0, and its size is fixed so that it cannot be
    // resized.
    window->setProperty(kProperty, QRectF(0, 0, width, height));
    window->setFixedSize(pixels(width, display), pixels(height, display));
}

} // namespace twips
