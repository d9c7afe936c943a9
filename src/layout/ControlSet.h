#pragma once

#include <initializer_list>

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The controls of one loaded screen as the layout rules see them: found by name, or walked in the
// screen's own order; placed in twips relative to their container (the screen or a frame).
// Positions are held as single-precision values, as the screens' designs hold them. A layout
// names only controls its screen has: a set may refuse any other name.
class ControlSet {
public:
    enum class Kind { Picture, Line, Other };

    virtual ~ControlSet() = default;

    // Every control of the screen in its own order; frames come before the controls they hold.
    virtual QStringList names() const = 0;
    virtual Kind kind(const QString& name) const = 0;
    virtual QRectF geometry(const QString& name) const = 0;
    virtual void setGeometry(const QString& name, const QRectF& twips) = 0;
    virtual void setVisible(const QString& name, bool visible) = 0;
    virtual void setCaption(const QString& name, const QString& caption) = 0;
    virtual void setFontSize(const QString& name, double points) = 0;
    // Puts the control in front of its siblings.
    virtual void bringToFront(const QString& name) = 0;
    // The other picture of the hover button pair the control belongs to; empty when it is none.
    virtual QString twinOf(const QString& name) const = 0;
    // The screen's own outer width and height in twips.
    virtual QSizeF screenSize() const = 0;
    // The frame that holds the control; empty for the screen itself.
    virtual QString containerOf(const QString& name) const
    {
        Q_UNUSED(name);
        return QString();
    }
    // Whether the control shows when its screen does.
    virtual bool isShown(const QString& name) const
    {
        Q_UNUSED(name);
        return true;
    }

    void setLeft(const QString& name, double left);
    void setTop(const QString& name, double top);
    void setWidth(const QString& name, double width);
    void setHeight(const QString& name, double height);

    // Hover button pairs move as pairs: each named picture and its twin get the value.
    void setPairLeft(std::initializer_list<const char*> names, double left);
    void setPairTop(std::initializer_list<const char*> names, double top);
};

// The value as a single-precision position holds it.
double single(double twips);
