/*
 * Paints the playback pictures with QPainter rather than from image files. paintEvent chooses the
 * emblem or the seated figure by subject and, when a caption is set, first fills the teal
 * background and writes the caption beneath a smaller picture area. setCaption stores the text,
 * copies it into the accessible description and asks for a repaint.
 */
#include "playback/PracticePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {
const QColor kSaffron(0xF2, 0x9E, 0x4C);
const QColor kTeal(0x1F, 0x6F, 0x78);
const QColor kDeepTeal(0x12, 0x45, 0x4C);
const QColor kSkin(0xC6, 0x8B, 0x62);

// Gives the Picture base its name; a subject outside the enum gets an empty name.
const char* artworkName(PracticePicture::Subject subject)
{
    switch (subject) {
    case PracticePicture::Subject::Emblem:
        return "emblem";
    case PracticePicture::Subject::Woman:
        return "woman";
    case PracticePicture::Subject::Man:
        return "man";
    }
    return "";
}

// A rising sun in a teal ring.
void paintEmblem(QPainter& p, const QRectF& r)
{
    // The emblem fills a square of the smaller side centred in r; the 3% inset keeps the 4% ring
    // pen, half of which falls outside the ellipse, inside that square.
    const double side = qMin(r.width(), r.height());
    const QRectF square(r.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    p.setPen(QPen(kDeepTeal, side * 0.04));
    p.setBrush(kTeal);
    p.drawEllipse(square.adjusted(side * 0.03, side * 0.03, -side * 0.03, -side * 0.03));
    QRadialGradient sun(square.center(), side * 0.3);
    sun.setColorAt(0.0, QColor(0xFF, 0xE2, 0x9A));
    sun.setColorAt(1.0, kSaffron);
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(square.center(), side * 0.26, side * 0.26);
}

// A figure sitting cross-legged, hands on the knees; a woman wears her hair long.
void paintFigure(QPainter& p, const QRectF& r, bool woman)
{
    // All sizes are tenths of the smaller side: in a 100 by 80 rect a unit is 8 and the centre
    // sits 41.6 below the top, so the figure spans from 8 to 64 below it.
    const double unit = qMin(r.width(), r.height()) / 10;
    const QPointF centre(r.center().x(), r.top() + unit * 5.2);
    p.setPen(Qt::NoPen);

    // The hair is painted before the head so the face covers its upper part.
    if (woman) {
        p.setBrush(kDeepTeal);
        p.drawRoundedRect(
            QRectF(centre.x() - unit * 1.2, centre.y() - unit * 4.2, unit * 2.4, unit * 3.2), unit,
            unit);
    }
    p.setBrush(kSkin);
    p.drawEllipse(QPointF(centre.x(), centre.y() - unit * 3.2), unit * 0.95, unit * 1.1);

    QPainterPath body;
    body.moveTo(centre.x() - unit * 1.4, centre.y() - unit * 1.8);
    body.lineTo(centre.x() + unit * 1.4, centre.y() - unit * 1.8);
    body.lineTo(centre.x() + unit * (woman ? 2.0 : 1.7), centre.y() + unit * 1.6);
    body.lineTo(centre.x() - unit * (woman ? 2.0 : 1.7), centre.y() + unit * 1.6);
    body.closeSubpath();
    p.setBrush(woman ? kSaffron : kTeal);
    p.drawPath(body);

    // The crossed legs are painted after the body so they cover the base of the trapezoid.
    p.setBrush(kDeepTeal);
    p.drawRoundedRect(QRectF(centre.x() - unit * 4, centre.y() + unit * 1.2, unit * 8, unit * 1.6),
        unit * 0.8, unit * 0.8);

    // The arms go last, with a round-capped pen, from the shoulders down to the knees over the
    // legs.
    p.setPen(QPen(kSkin, unit * 0.55, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(centre.x() - unit * 1.4, centre.y() - unit * 1.5),
        QPointF(centre.x() - unit * 3.0, centre.y() + unit * 1.2));
    p.drawLine(QPointF(centre.x() + unit * 1.4, centre.y() - unit * 1.5),
        QPointF(centre.x() + unit * 3.0, centre.y() + unit * 1.2));
}
} // namespace

PracticePicture::PracticePicture(Subject subject, QWidget* parent)
    : Picture(QString::fromLatin1(artworkName(subject)), parent), subject_(subject)
{
}

void PracticePicture::setCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleDescription(caption);
    update();
}

void PracticePicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF picture = rect();
    if (!caption_.isEmpty()) {
        // The picture above, its name below on the calm teal of the course artwork.
        painter.fillRect(rect(), kDeepTeal);
        // With a caption the picture takes 8% to 74% of the height and the words 78% to 98%; the
        // font is 40% of the words' height but at least 10 pixels, so a 200-pixel widget writes in
        // 16-pixel type.
        const QRectF words(0, height() * 0.78, width(), height() * 0.2);
        picture = QRectF(0, height() * 0.08, width(), height() * 0.66);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(qMax(10, static_cast<int>(words.height() * 0.4)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(words, Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
    if (subject_ == Subject::Emblem) {
        paintEmblem(painter, picture);
    } else {
        paintFigure(painter, picture, subject_ == Subject::Woman);
    }
}
