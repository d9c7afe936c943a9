/*
 * Draws the program's pictures with QPainter instead of loading image files. paint picks the
 * splash, the login background or the plain backdrop by name, and paintButton draws a rounded
 * button face with its caption. Every size and position is a fraction of the target rectangle, so
 * each picture scales to the rectangle it is given. paint and paintButton save and restore the
 * painter, so the caller's pen, brush and font come back unchanged.
 */
#include "controls/Artwork.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "controls/Palette.h"

namespace artwork {
namespace {
using palette::kDawn;
using palette::kDeepTeal;
using palette::kLotus;
using palette::kMist;
using palette::kSaffron;
using palette::kTeal;

// A vertical gradient, kDawn at the top edge to kMist at the bottom, over the whole rectangle.
void paintBackdrop(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, kDawn);
    sky.setColorAt(1.0, kMist);
    p.fillRect(r, sky);
}

// One petal, pointing up from the centre of the flower's base.
QPainterPath petal(const QPointF& base, double length, double width)
{
    // The outline runs up the left side to the tip `length` above the base and back down the
    // mirrored right side. For length 100 and width 30, the left controls are (-30,-35) and
    // (-13.5,-90), with the tip at (0,-100).
    QPainterPath path(base);
    path.cubicTo(base + QPointF(-width, -length * 0.35),
        base + QPointF(-width * 0.45, -length * 0.9), base + QPointF(0, -length));
    path.cubicTo(
        base + QPointF(width * 0.45, -length * 0.9), base + QPointF(width, -length * 0.35), base);
    return path;
}

void paintLotus(QPainter& p, const QPointF& base, double size)
{
    p.save();
    p.setPen(QPen(kLotus.darker(130), size * 0.012));
    // The outer pairs are drawn first and the upright petal last, so the inner petals overlap the
    // outer ones. Every side petal is 85% of the centre one's length.
    const double angles[] = {-62, -38, 38, 62, -16, 16, 0};
    for (double angle : angles) {
        p.save();
        p.translate(base);
        p.rotate(angle);
        // The gradient is set in the rotated coordinates, so each petal shades along its own axis,
        // from kLotus at the base to pale pink at the tip.
        QLinearGradient fill(QPointF(0, 0), QPointF(0, -size));
        fill.setColorAt(0.0, kLotus);
        fill.setColorAt(1.0, QColor(0xFB, 0xD3, 0xDD));
        p.setBrush(fill);
        p.drawPath(petal(QPointF(0, 0), size * (angle == 0 ? 1.0 : 0.85), size * 0.3));
        p.restore();
    }
    p.restore();
}

void paintSplash(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0.0, kDeepTeal);
    sky.setColorAt(0.55, kTeal);
    sky.setColorAt(1.0, kSaffron);
    p.fillRect(r, sky);

    // For a rectangle 480 px high, the glow is centred at y 249.6 with radius 201.6. Its alpha
    // falls from 230 to 0, so the edge melts into the sky.
    const QPointF sun(r.center().x(), r.top() + r.height() * 0.52);
    QRadialGradient glow(sun, r.height() * 0.42);
    glow.setColorAt(0.0, QColor(0xFF, 0xE2, 0x9A, 230));
    glow.setColorAt(0.35, QColor(0xFF, 0xC8, 0x6A, 120));
    glow.setColorAt(1.0, QColor(0xFF, 0xC8, 0x6A, 0));
    // No outline: only the fading brush shows.
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(sun, r.height() * 0.42, r.height() * 0.42);

    // The base sits at 66% of the height and the petals reach up to 36%, so the flower stands in
    // front of the glow's centre.
    paintLotus(p, QPointF(sun.x(), r.top() + r.height() * 0.66), r.height() * 0.3);

    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Serif"));
    // The cast truncates: a height of 480 gives a 62 px title.
    title.setPixelSize(static_cast<int>(r.height() * 0.13));
    p.setFont(title);
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.06, r.width(), r.height() * 0.18),
        Qt::AlignCenter, QStringLiteral("Pravanta"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(static_cast<int>(r.height() * 0.045));
    p.setFont(subtitle);
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.8, r.width(), r.height() * 0.12),
        Qt::AlignCenter, QCoreApplication::translate("artwork", "Yoga for stress management"));
}
// The login screen's backdrop: the product artwork on the left, a quiet field for the controls.
void paintLogin(QPainter& p, const QRectF& r)
{
    paintBackdrop(p, r);
    // The backdrop fills the whole rectangle first, then the teal panel covers its left part.
    const QRectF panel = loginPanel(r);
    QLinearGradient fill(panel.topLeft(), panel.bottomLeft());
    fill.setColorAt(0.0, kDeepTeal);
    fill.setColorAt(1.0, kTeal);
    p.fillRect(panel, fill);
    paintLotus(
        p, QPointF(panel.center().x(), panel.top() + panel.height() * 0.62), panel.height() * 0.28);
    p.setPen(Qt::white);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(static_cast<int>(panel.height() * 0.1));
    p.setFont(title);
    p.drawText(QRectF(panel.left(), panel.top() + panel.height() * 0.08, panel.width(),
                   panel.height() * 0.14),
        Qt::AlignCenter, QStringLiteral("Pravanta"));
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(static_cast<int>(panel.height() * 0.036));
    p.setFont(subtitle);
    p.drawText(QRectF(panel.left(), panel.top() + panel.height() * 0.22, panel.width(),
                   panel.height() * 0.08),
        Qt::AlignCenter, QCoreApplication::translate("artwork", "Yoga for stress management"));
}
} // namespace

QRectF loginPanel(const QRectF& rect)
{
    // The left 44% at full height: a rectangle 800 wide gives a panel 352 wide.
    return {rect.left(), rect.top(), rect.width() * 0.44, rect.height()};
}

void paint(QPainter& painter, const QRectF& rect, const QString& name)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("splash")) {
        paintSplash(painter, rect);
    } else if (name == QLatin1String("login")) {
        paintLogin(painter, rect);
    } else {
        // Any other name, including "backdrop" or an empty one, ends here.
        paintBackdrop(painter, rect);
    }
    painter.restore();
}

QRectF buttonFace(const QRectF& rect)
{
    // The 1 px inset keeps the 1 px outline inside `rect`.
    return rect.adjusted(1, 1, -1, -1);
}

QFont buttonFont(QFont base, const QRectF& face)
{
    base.setBold(true);
    // The caption is 42% of the face height, never under 9 px: a 20 px face gives 9, a 40 px face
    // gives 16.
    base.setPixelSize(qMax(9, static_cast<int>(face.height() * 0.42)));
    return base;
}

void paintButton(
    QPainter& painter, const QRectF& rect, const QString& caption, bool highlighted, bool focused)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = buttonFace(rect);
    // Half the height as radius rounds both ends fully.
    const double radius = face.height() / 2;
    QLinearGradient fill(face.topLeft(), face.bottomLeft());
    fill.setColorAt(0.0, highlighted ? kSaffron.lighter(115) : kTeal.lighter(120));
    fill.setColorAt(1.0, highlighted ? kSaffron.darker(110) : kTeal);
    painter.setBrush(fill);
    painter.setPen(QPen(highlighted ? kSaffron.darker(140) : kDeepTeal, 1));
    painter.drawRoundedRect(face, radius, radius);
    if (focused) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
        // The dashed focus ring sits 3 px inside the face; its radius shrinks by the same 3 px so
        // the curves stay parallel.
        painter.drawRoundedRect(face.adjusted(3, 3, -3, -3), radius - 3, radius - 3);
    }
    painter.setPen(Qt::white);
    // The caption's family comes from the font the caller's painter already holds.
    painter.setFont(buttonFont(painter.font(), face));
    painter.drawText(face, Qt::AlignCenter, caption);
    painter.restore();
}

} // namespace artwork
