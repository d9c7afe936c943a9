#pragma once

#include "layout/ControlSet.h"

class DesignedControls;
class DisplayMetrics;
class QWidget;

// The controls of a loaded screen: those built from its design table, walked in the table's
// order, and any other named control of its window (a browser area, a picture made by hand),
// found by name. A layout that names a control the screen does not have is at fault: it stops
// the program naming the screen and the control, in every build.
class ScreenControls : public ControlSet {
public:
    ScreenControls(
        QWidget* window, const DesignedControls& designed, const DisplayMetrics& display);

    QStringList names() const override;
    Kind kind(const QString& name) const override;
    QRectF geometry(const QString& name) const override;
    void setGeometry(const QString& name, const QRectF& twips) override;
    void setVisible(const QString& name, bool visible) override;
    void setCaption(const QString& name, const QString& caption) override;
    void setFontSize(const QString& name, double points) override;
    void bringToFront(const QString& name) override;
    QString twinOf(const QString& name) const override;
    QSizeF screenSize() const override;
    QString containerOf(const QString& name) const override;
    bool isShown(const QString& name) const override;

private:
    QWidget* find(const QString& name) const;

    QWidget* window_;
    const DesignedControls& designed_;
    const DisplayMetrics& display_;
};
