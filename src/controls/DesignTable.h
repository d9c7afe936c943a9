#pragma once

#include <span>

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include "controls/HoverButton.h"

class DisplayMetrics;

// A screen's controls as designed: one row per control, in the screen's own order, with its
// place in twips. A row of kind HoverPair makes both pictures of the pair: `name` is the normal
// picture and `twin` its highlighted twin, at the same place.
struct ControlDesign {
    enum class Kind { Picture, Label, TextBox, ComboBox, Option, Button, Frame, Line, HoverPair };

    const char* name;
    Kind kind;
    double left;
    double top;
    double width;
    double height;
    const char* text = ""; // caption, artwork name of a picture, action word of a button
    const char* toolTip = "";
    const char* container = ""; // name of the frame that holds it; empty for the screen
    const char* twin = "";
    int maxLength = 0; // text boxes: 0 for no limit
    bool password = false; // text boxes that show "*" for each character
    const char* accessibleName = ""; // for screen readers where tooltip and text say nothing
};

// The controls built from a design table on one window. Widgets are children of the window;
// this object only finds them by name. The window's object name names the screen.
class DesignedControls {
public:
    DesignedControls() = default;
    DesignedControls(QWidget* window, std::span<const ControlDesign> design,
        const DisplayMetrics& display, HoverPair::Hover hover = HoverPair::Hover::ShowTwin);

    QWidget* widget(const QString& name) const { return widgets_.value(name); }
    template <typename T> T* get(const QString& name) const
    {
        return qobject_cast<T*>(widget(name));
    }
    // The control of that name and type. A screen takes its controls this way once, right
    // after making them: one that is missing or of another type stops the program with a
    // message naming the screen, the control and the type, in every build.
    template <typename T> T* require(const char* name) const
    {
        T* control = qobject_cast<T*>(widgets_.value(QString::fromLatin1(name)));
        if (!control) {
            missing(name, T::staticMetaObject.className());
        }
        return control;
    }

    // Every control of the screen in its own order; frames come before the controls they hold.
    const QList<QWidget*>& inOrder() const { return order_; }
    const QList<HoverPair*>& pairs() const { return pairs_; }
    HoverPair* pairOf(const QWidget* picture) const;

    // Hides every highlighted twin (the mouse over the screen's background picture).
    void resetPairs() const;

private:
    [[noreturn]] void missing(const char* name, const char* type) const;

    QString screen_;
    QHash<QString, QWidget*> widgets_;
    QList<QWidget*> order_;
    QList<HoverPair*> pairs_;
};
