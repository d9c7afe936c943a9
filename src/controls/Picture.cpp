#include "controls/Picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/Artwork.h"

Picture::Picture(const QString& artwork, QWidget* parent) : QWidget(parent), artwork_(artwork)
{
    setMouseTracking(true);
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    artwork::paint(painter, rect(), artwork_);
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}
