/*
 * Picture paints its named artwork, then the words registered with letter() beside their controls.
 * It filters each control's moves, resizes, shows and hides to repaint, and lettering() works out
 * every place afresh from where the control is now, so paintEvent always follows the layout. Mouse
 * movement and a left-button release inside the picture become the mouseMoved and clicked signals.
 */
#include "controls/Picture.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "controls/Artwork.h"
#include "controls/Palette.h"

Picture::Picture(const QString& artwork, QWidget* parent) : QWidget(parent), artwork_(artwork)
{
    // Tracking makes mouseMoveEvent arrive with no button held, which the hover-hiding use of
    // mouseMoved needs.
    setMouseTracking(true);
}

void Picture::letter(const QString& words, QWidget* control, Beside side)
{
    words_.append({words, control, side});
    // The filter makes the picture repaint whenever the control moves, resizes, shows or hides.
    control->installEventFilter(this);
    update();
}

QFont Picture::letteringFont(Beside side) const
{
    QFont lettered = font();
    lettered.setBold(true);
    if (side == Beside::Above) {
        // A question above is half as large again: an 8-point font becomes 12-point.
        lettered.setPointSizeF(lettered.pointSizeF() * 1.5);
    }
    return lettered;
}

QList<Picture::Lettering> Picture::lettering() const
{
    QList<Lettering> placed;
    for (const Words& words : words_) {
        QWidget* control = words.control;
        // A deleted control (its QPointer is null), a hidden one, or one in another window gets no
        // lettering.
        if (!control || control->isHidden() || control->window() != window()) {
            continue;
        }
        // The control's top-left is mapped through the shared window into the picture's
        // coordinates.
        const QRect at(mapFrom(window(), control->mapTo(window(), QPoint())), control->size());
        const QFont font = letteringFont(words.side);
        const QFontMetrics metrics(font);
        // A quarter of a line between the words and their control.
        const int gap = metrics.height() / 4;
        if (words.side == Beside::Left) {
            // Left words end a gap before the control, right-aligned and centred on its height: a
            // control at x = 200, words 80 wide and a gap of 4 give a place from x = 116 to 196.
            const int width = metrics.horizontalAdvance(words.words);
            placed.append(
                {words.words, QRect(at.left() - gap - width, at.top(), width, at.height()), font,
                    Qt::AlignRight | Qt::AlignVCenter});
        } else {
            // Above words span the picture less one line's height on each side, wrap, and end a
            // gap above the control's top.
            const int margin = metrics.height();
            const int width = qMax(0, this->width() - 2 * margin);
            const int flags = Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap;
            const int height = metrics.boundingRect(0, 0, width, 0, flags, words.words).height();
            placed.append(
                {words.words, QRect(margin, at.top() - gap - height, width, height), font, flags});
        }
    }
    return placed;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    artwork::paint(painter, rect(), artwork_);
    painter.setPen(palette::kDeepTeal);
    for (const Lettering& words : lettering()) {
        painter.setFont(words.font);
        painter.drawText(words.place, words.flags, words.words);
    }
}

bool Picture::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Picture::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved();
    QWidget::mouseMoveEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release still inside the picture counts, so dragging off before releasing gives
    // no click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}
