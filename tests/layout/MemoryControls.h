#pragma once

#include <QList>
#include <QMap>

#include "layout/ControlSet.h"

// A screen's controls held in memory, in the order they are added, for driving the layout rules
// without widgets. Hover pairs are added together; the twin follows its normal picture. A name
// it does not hold fails the test, as it stops the program on a screen.
class MemoryControls : public ControlSet {
public:
    struct Control {
        Kind kind = Kind::Other;
        QRectF place;
        bool visible = true;
        QString caption;
        double fontSize = 9;
        QString twin;
    };

    explicit MemoryControls(QSizeF screen = QSizeF(12000, 9000)) : screen_(screen) { }

    MemoryControls& add(const QString& name, Kind kind, const QRectF& place);
    MemoryControls& add(const QString& name, const QRectF& place)
    {
        return add(name, Kind::Other, place);
    }
    MemoryControls& addPair(const QString& name, const QString& twin, const QRectF& place);

    const Control& operator[](const QString& name) const;
    // Names from the back of the stacking order to the front.
    const QStringList& stacking() const { return stacking_; }

    QStringList names() const override { return order_; }
    Kind kind(const QString& name) const override;
    QRectF geometry(const QString& name) const override;
    void setGeometry(const QString& name, const QRectF& twips) override;
    void setVisible(const QString& name, bool visible) override;
    void setCaption(const QString& name, const QString& caption) override;
    void setFontSize(const QString& name, double points) override;
    void bringToFront(const QString& name) override;
    QString twinOf(const QString& name) const override;
    QSizeF screenSize() const override { return screen_; }
    bool isShown(const QString& name) const override { return (*this)[name].visible; }

private:
    Control* find(const QString& name);

    QSizeF screen_;
    QStringList order_;
    QStringList stacking_;
    QMap<QString, Control> controls_;
};
