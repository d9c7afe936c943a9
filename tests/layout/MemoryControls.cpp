#include "MemoryControls.h"

#include <gtest/gtest.h>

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
        ADD_FAILURE() << "no control " << name.toStdString();
        static const Control none;
        return none;
    }
    return *found;
}

ControlSet::Kind MemoryControls::kind(const QString& name) const
{
    return controls_.value(name).kind;
}

QRectF MemoryControls::geometry(const QString& name) const
{
    return controls_.value(name).place;
}

void MemoryControls::setGeometry(const QString& name, const QRectF& twips)
{
    if (controls_.contains(name)) {
        controls_[name].place = twips;
    }
}

void MemoryControls::setVisible(const QString& name, bool visible)
{
    if (controls_.contains(name)) {
        controls_[name].visible = visible;
    }
}

void MemoryControls::setCaption(const QString& name, const QString& caption)
{
    if (controls_.contains(name)) {
        controls_[name].caption = caption;
    }
}

void MemoryControls::setFontSize(const QString& name, double points)
{
    if (controls_.contains(name)) {
        controls_[name].fontSize = points;
    }
}

void MemoryControls::bringToFront(const QString& name)
{
    if (stacking_.removeOne(name)) {
        stacking_.append(name);
    }
}

QString MemoryControls::twinOf(const QString& name) const
{
    return controls_.value(name).twin;
}
