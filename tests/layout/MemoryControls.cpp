/*
 * Holds a screen's controls for the layout rules in three structures: a map from name to Control,
 * the order of addition, and a stacking list. add writes all three, and addPair links two pictures
 * through their twin fields. The const operator[] and the private find both record a non-fatal
 * test failure for an unknown name. operator[] then returns a static default control, while find
 * returns null so that every setter does nothing.
 */
#include "MemoryControls.h"

#include <gtest/gtest.h>

// Adding a name twice replaces its map entry but lists the name twice in the order and stacking
// lists. A new control starts frontmost, on top of everything added before it.
MemoryControls& MemoryControls::add(const QString& name, Kind kind, const QRectF& place)
{
    order_.append(name);
    stacking_.append(name);
    Control control;
    control.kind = kind;
    control.place = place;
    controls_.insert(name, control);
    return *this;
}

// The twin is added right after the normal picture and at the same place, and each of the two
// names the other.
MemoryControls& MemoryControls::addPair(
    const QString& name, const QString& twin, const QRectF& place)
{
    add(name, Kind::Picture, place);
    add(twin, Kind::Picture, place);
    controls_[name].twin = twin;
    controls_[twin].twin = name;
    return *this;
}

const MemoryControls::Control& MemoryControls::operator[](const QString& name) const
{
    const auto found = controls_.constFind(name);
    if (found == controls_.constEnd()) {
        ADD_FAILURE() << "a layout names no control " << name.toStdString();
        // The default control is visible, at 9 points, of kind Other, with no twin. The test goes
        // on after the failure is recorded.
        static const Control none;
        return none;
    }
    return *found;
}

ControlSet::Kind MemoryControls::kind(const QString& name) const
{
    return (*this)[name].kind;
}

QRectF MemoryControls::geometry(const QString& name) const
{
    return (*this)[name].place;
}

MemoryControls::Control* MemoryControls::find(const QString& name)
{
    const auto found = controls_.find(name);
    if (found == controls_.end()) {
        ADD_FAILURE() << "a layout names no control " << name.toStdString();
        return nullptr;
    }
    return &*found;
}

void MemoryControls::setGeometry(const QString& name, const QRectF& twips)
{
    if (Control* control = find(name)) {
        control->place = twips;
    }
}

void MemoryControls::setVisible(const QString& name, bool visible)
{
    if (Control* control = find(name)) {
        control->visible = visible;
    }
}

void MemoryControls::setCaption(const QString& name, const QString& caption)
{
    if (Control* control = find(name)) {
        control->caption = caption;
    }
}

void MemoryControls::setFontSize(const QString& name, double points)
{
    if (Control* control = find(name)) {
        control->fontSize = points;
    }
}

void MemoryControls::bringToFront(const QString& name)
{
    // removeOne drops the name's first entry in the stacking list. The name is appended at the
    // front only when it was found there.
    if (find(name) && stacking_.removeOne(name)) {
        stacking_.append(name);
    }
}

QString MemoryControls::twinOf(const QString& name) const
{
    return (*this)[name].twin;
}
