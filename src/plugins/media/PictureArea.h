#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

// Paints `picture` whole, in its own proportions and smoothly scaled, in the middle of `area`,
// and black around it; all black while there is no picture.
inline void paintPicture(QWidget& area, const QImage& picture)
{
    QPainter painter(&area);
    painter.fillRect(area.rect(), Qt::black);
    if (picture.isNull()) {
        return;
    }
    const QSize size = picture.size().scaled(area.size(), Qt::KeepAspectRatio);
    const QRect target(
        QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
}
