#pragma once

#include <string>

#include <QAbstractButton>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "controls/Artwork.h"
#include "controls/Palette.h"

// Whether a window the program adds shows the program's own look: the backdrop's colour at its
// top, and `button` drawn as a picture button is (read on the face's left part, clear of the
// caption). Empty when it does; otherwise what differs.
inline std::string lookDiffers(QWidget* window, QAbstractButton* button)
{
    const QImage shown = window->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QColor top = shown.pixelColor(QPoint(2, 2) * ratio);
    if (qAbs(top.red() - palette::kDawn.red()) > 4 ||
        qAbs(top.green() - palette::kDawn.green()) > 4 ||
        qAbs(top.blue() - palette::kDawn.blue()) > 4) {
        return QStringLiteral("the window's top is %1, not the backdrop's")
            .arg(top.name())
            .toStdString();
    }
    QImage face(button->size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::transparent);
    {
        QPainter painter(&face);
        painter.setFont(button->font());
        artwork::paintButton(
            painter, QRectF(QPointF(), QSizeF(button->size())), button->text(), false, false);
    }
    const QPoint probe(button->width() / 6, button->height() / 2);
    const QColor expected = face.pixelColor(probe);
    const QColor drawn = shown.pixelColor((button->mapTo(window, probe)) * ratio);
    if (qAbs(drawn.red() - expected.red()) > 8 || qAbs(drawn.green() - expected.green()) > 8 ||
        qAbs(drawn.blue() - expected.blue()) > 8) {
        return QStringLiteral("%1 is drawn %2 where a picture button is %3")
            .arg(button->text(), drawn.name(), expected.name())
            .toStdString();
    }
    return std::string();
}
