/*
 * Serves the ControlSet calls for a loaded Qt window: a name is looked up in the design table and
 * then among the window's children, the walk order comes from the design table alone, and places
 * pass between pixels and twips through the display's metrics, so layout rules and keepApart touch
 * the widgets only through it.
 */
#include "layout/ScreenControls.h"

#include <cmath>

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "controls/DesignTable.h"
#include "controls/DisplayMetrics.h"
#include "controls/Picture.h"
#include "controls/Twips.h"

ScreenControls::ScreenControls(
    QWidget* window, const DesignedControls& designed, const DisplayMetrics& display)
    : window_(window), designed_(designed), display_(display)
{
}

QWidget* ScreenControls::find(const QString& name) const
{
    QWidget* control = designed_.widget(name);
    if (!control && window_) {
        control = window_->findChild<QWidget*>(name);
    }
    if (!control) {
        // An unknown name stops the program, reporting the window's and the control's names.
        qFatal("%s: a layout names no control %s",
            qUtf8Printable(window_ ? window_->objectName() : QString()), qUtf8Printable(name));
    }
    return control;
}

QStringList ScreenControls::names() const
{
    QStringList names;
    // Children found only by findChild can be named by a layout but are never walked, so keepApart
    // ignores them.
    for (const QWidget* control : designed_.inOrder()) {
        names.append(control->objectName());
    }
    return names;
}

ControlSet::Kind ScreenControls::kind(const QString& name) const
{
    const QWidget* control = find(name);
    if (qobject_cast<const Picture*>(control) || qobject_cast<const PictureButton*>(control)) {
        return Kind::Picture;
    }
    // A line is a bare frame drawn as a rule; labels are frames too, but never drawn so.
    if (control && control->metaObject() == &QFrame::staticMetaObject) {
        const QFrame::Shape shape = static_cast<const QFrame*>(control)->frameShape();
        if (shape == QFrame::HLine || shape == QFrame::VLine) {
            return Kind::Line;
        }
    }
    return Kind::Other;
}

QRectF ScreenControls::geometry(const QString& name) const
{
    const QWidget* control = find(name);
    return control ? twips::geometry(control, display_) : QRectF();
}

void ScreenControls::setGeometry(const QString& name, const QRectF& place)
{
    if (QWidget* control = find(name)) {
        twips::setGeometry(control, place, display_);
    }
}

void ScreenControls::setVisible(const QString& name, bool visible)
{
    if (QWidget* control = find(name)) {
        control->setVisible(visible);
    }
}

void ScreenControls::setCaption(const QString& name, const QString& caption)
{
    QWidget* control = find(name);
    // Controls of any other class keep their caption.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        frame->setTitle(caption);
    }
}

void ScreenControls::setFontSize(const QString& name, double points)
{
    if (QWidget* control = find(name)) {
        QFont font = control->font();
        font.setPointSizeF(points);
        control->setFont(font);
    }
}

void ScreenControls::bringToFront(const QString& name)
{
    if (QWidget* control = find(name)) {
        control->raise();
    }
}

QString ScreenControls::twinOf(const QString& name) const
{
    const QWidget* control = find(name);
    const HoverPair* pair = control ? designed_.pairOf(control) : nullptr;
    if (!pair) {
        return QString();
    }
    // Whichever picture of the pair the control is, the other's name comes back.
    return (pair->normal() == control ? pair->twin() : pair->normal())->objectName();
}

QSizeF ScreenControls::screenSize() const
{
    if (!window_) {
        // With no window the room is empty, so keepApart cuts every control wider than a gap to a
        // gap's width.
        return QSizeF();
    }
    // The client area keeps its designed twips while the window has the size they give;
    // a window resized since then is measured in pixels. The frame, once the window has one,
    // is added, as the outer size includes it.
    QSizeF client = twips::geometry(window_, display_).size();
    // Example, where a pixel is 15 twips: a client of 12000 twips gives 800 pixels; a window now
    // 1024 wide fails the match, and its client is taken as 1024 pixels in twips.
    const auto pixels = [this](double twips) { return std::lround(display_.toPixels(twips)); };
    if (pixels(client.width()) != window_->width() ||
        pixels(client.height()) != window_->height()) {
        client = QSizeF(display_.toTwips(window_->width()), display_.toTwips(window_->height()));
    }
    const QSize frame = window_->frameGeometry().size() - window_->size();
    return client + QSizeF(display_.toTwips(frame.width()), display_.toTwips(frame.height()));
}

QString ScreenControls::containerOf(const QString& name) const
{
    const QWidget* control = find(name);
    const QWidget* parent = control ? control->parentWidget() : nullptr;
    // Only a group box parent is a frame; a control on any other parent is counted as standing on
    // the screen itself.
    return qobject_cast<const QGroupBox*>(parent) ? parent->objectName() : QString();
}

bool ScreenControls::isShown(const QString& name) const
{
    const QWidget* control = find(name);
    // isHidden is the control's own flag, so a control of a screen not yet shown still counts
    // unless hidden itself.
    return control && !control->isHidden();
}
