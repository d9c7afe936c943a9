#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

// The program draws its own pictures, so there is no binary artwork to keep: the splash, the
// screens' background and the faces of the picture buttons.
namespace artwork {

// A named picture filling `rect`: "splash" (the product artwork), "login" (the login screen's
// background) or "backdrop" (the calm background behind a screen's controls). Unknown names draw
// the backdrop.
void paint(QPainter& painter, const QRectF& rect, const QString& name);

// Where the login's artwork of `rect` stands: the product artwork on the left; the captions
// lettered beside the login's boxes stay right of it, on the quiet field.
QRectF loginPanel(const QRectF& rect);

// A picture button's face with its caption; `highlighted` draws the highlighted twin.
void paintButton(
    QPainter& painter, const QRectF& rect, const QString& caption, bool highlighted, bool focused);

// Where a picture button of `rect` draws its face, and the font of its caption there.
QRectF buttonFace(const QRectF& rect);
QFont buttonFont(QFont base, const QRectF& face);

} // namespace artwork
