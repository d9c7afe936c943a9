/*
 * PictureButton paints its face from the artwork and turns the mouse entering and leaving into the
 * hovered and left signals. HoverPair joins a normal button to its twin: hovering over the normal
 * one shows the twin, and the twin's own leave hides it again unless setHidesOnLeave(false).
 * Clicking the normal button highlights the pair, then clicks the twin, so the twin's click is the
 * one action.
 */
#include "controls/HoverButton.h"

#include <QKeyEvent>
#include <QPainter>

#include "controls/Artwork.h"

PictureButton::PictureButton(const QString& caption, bool highlighted, QWidget* parent)
    : QAbstractButton(parent), highlighted_(highlighted)
{
    setText(caption);
    // The highlighted twin takes no focus, so the keyboard reaches only the normal picture.
    setFocusPolicy(highlighted ? Qt::NoFocus : Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Drawn highlighted when it is the twin, or while it is held down.
    artwork::paintButton(painter, rect(), text(), highlighted_ || isDown(), hasFocus());
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Return and Enter click as Space does; every other key goes to the base button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    emit hovered();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    emit left();
    QAbstractButton::leaveEvent(event);
}

HoverPair::HoverPair(PictureButton* normal, PictureButton* twin, Hover hover, QObject* parent)
    : QObject(parent), normal_(normal), twin_(twin), hover_(hover)
{
    twin_->hide();
    connect(normal_, &PictureButton::hovered, this, &HoverPair::highlight);
    connect(twin_, &PictureButton::left, this, [this] {
        if (hidesOnLeave_) {
            reset();
        }
    });
    connect(normal_, &QAbstractButton::clicked, twin_, [this] {
        highlight();
        // The twin is shown and raised before its click is emitted.
        twin_->click();
    });
}

void HoverPair::highlight()
{
    // A disabled normal picture never shows its twin.
    if (!normal_->isEnabled()) {
        return;
    }
    twin_->show();
    twin_->raise();
    if (hover_ == Hover::SwapPictures) {
        normal_->hide();
    }
}

void HoverPair::reset()
{
    twin_->hide();
    normal_->show();
}
