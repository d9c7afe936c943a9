#pragma once

#include <QRectF>

class DisplayMetrics;
class QWidget;

// Screens are laid out in twips. Each control keeps its position in twips (single precision,
// as the layout rules compute it, never rounded) and its widget follows in device-independent
// pixels. Rules read and write twips; only the widget geometry is rounded.
namespace twips {

// The control's position in twips; a widget placed by other means reports its pixel geometry
// converted to twips.
QRectF geometry(const QWidget* widget, const DisplayMetrics& display);
void setGeometry(QWidget* widget, const QRectF& rect, const DisplayMetrics& display);

void setLeft(QWidget* widget, double left, const DisplayMetrics& display);
void setTop(QWidget* widget, double top, const DisplayMetrics& display);
void setWidth(QWidget* widget, double width, const DisplayMetrics& display);
void setHeight(QWidget* widget, double height, const DisplayMetrics& display);

// A window's client area of the given size in twips.
void setWindowSize(QWidget* window, double width, double height, const DisplayMetrics& display);

} // namespace twips
