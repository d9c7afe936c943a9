#pragma once

#include <span>
#include <vector>

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include "controls/HoverButton.h"

class DisplayMetrics;

// A screen's controls as designed: one row per control, in the screen's own order, with its
// place in twips. Its words (captions, tips, spoken names) are written in English, each marked
// `QT_TRANSLATE_NOOP("frmSomething", "...")` with the screen's name, and shown in the program's
// language. A row of kind HoverPair makes both pictures of the pair: `name` is the normal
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

// A design table's rows, one line each: a maker per kind takes the control's name, its place in
// twips and what the kind shows; the fields only some rows have follow as modifiers:
//     pair("imgNewUser", "imgNewUser1", {5400, 4800, 1560, 420}, "New User").tip("Register")
// A screen's .cpp says `using namespace designRows;` above its table.
namespace designRows {
struct Place {
    double left;
    double top;
    double width;
    double height;
};

// A row in the making: the control's name, kind and place, and the text the kind shows.
constexpr ControlDesign placed(
    const char* name, ControlDesign::Kind kind, Place at, const char* text = "")
{
    return {.name = name,
        .kind = kind,
        .left = at.left,
        .top = at.top,
        .width = at.width,
        .height = at.height,
        .text = text};
}

class Row {
public:
    constexpr explicit Row(const ControlDesign& row) : row_(row) { }

    constexpr Row tip(const char* toolTip) const { return with(&ControlDesign::toolTip, toolTip); }
    // Inside the frame of that name.
    constexpr Row in(const char* frame) const { return with(&ControlDesign::container, frame); }
    // Shows "*" for each character typed.
    constexpr Row password() const { return with(&ControlDesign::password, true); }
    // What a screen reader announces where the tooltip and the text say nothing.
    constexpr Row spoken(const char* name) const
    {
        return with(&ControlDesign::accessibleName, name);
    }

    constexpr operator ControlDesign() const { return row_; }

private:
    template <typename Field, typename Value>
    constexpr Row with(Field ControlDesign::*field, Value value) const
    {
        Row row = *this;
        row.row_.*field = value;
        return row;
    }

    ControlDesign row_;
};

using Kind = ControlDesign::Kind;
constexpr Row picture(const char* name, Place at, const char* artwork)
{
    return Row(placed(name, Kind::Picture, at, artwork));
}
constexpr Row label(const char* name, Place at, const char* caption = "")
{
    return Row(placed(name, Kind::Label, at, caption));
}
// maxLength 0: no limit.
constexpr Row textBox(const char* name, Place at, int maxLength)
{
    ControlDesign row = placed(name, Kind::TextBox, at);
    row.maxLength = maxLength;
    return Row(row);
}
constexpr Row comboBox(const char* name, Place at, const char* text = "")
{
    return Row(placed(name, Kind::ComboBox, at, text));
}
constexpr Row option(const char* name, Place at, const char* caption)
{
    return Row(placed(name, Kind::Option, at, caption));
}
constexpr Row button(const char* name, Place at, const char* caption)
{
    return Row(placed(name, Kind::Button, at, caption));
}
constexpr Row frame(const char* name, Place at, const char* caption = "")
{
    return Row(placed(name, Kind::Frame, at, caption));
}
constexpr Row line(const char* name, Place at)
{
    return Row(placed(name, Kind::Line, at));
}
// The pair's normal picture, its highlighted twin and their artwork.
constexpr Row pair(const char* name, const char* twin, Place at, const char* artwork)
{
    ControlDesign row = placed(name, Kind::HoverPair, at, artwork);
    row.twin = twin;
    return Row(row);
}
} // namespace designRows

class DesignedMember;

// The base of a screen's Controls struct: the designed controls among its members register here
// as they are made, and DesignedControls::take fills them all in one call. A member is declared
// once, its type and its name, the name being the control's in the design table:
//     struct Controls : ControlMembers {
//         PRAVANTA_CONTROL(QLineEdit, txtPassWord1);
//     };
// The members point into this object, so it is not copied; assigning one copies what the members
// hold, and each stays registered where it is.
class ControlMembers {
public:
    ControlMembers() = default;
    ControlMembers(const ControlMembers&) = delete;
    ControlMembers& operator=(const ControlMembers&) { return *this; }

private:
    friend class DesignedControls;
    friend class DesignedMember;
    std::vector<DesignedMember*> members_;
};

class DesignedMember {
public:
    DesignedMember& operator=(const DesignedMember& other)
    {
        widget_ = other.widget_;
        return *this;
    }

protected:
    DesignedMember(ControlMembers* owner, const char* name, const QMetaObject& type)
        : name_(name), type_(type)
    {
        owner->members_.push_back(this);
    }
    // A copy (`for (QLabel* label : {ui_.lblHeading, ui_.lblDetails})`) holds the control as
    // taken; no take fills it.
    DesignedMember(const DesignedMember&) = default;
    ~DesignedMember() = default;

    QWidget* widget_ = nullptr; // of the member's type once taken

private:
    friend class DesignedControls;
    const char* name_;
    const QMetaObject& type_;
};

// A designed control of type T, used as a T*: `ui_.txtPassWord1->text()`. Null until taken.
template <typename T> class Designed : public DesignedMember {
public:
    Designed(ControlMembers* owner, const char* name)
        : DesignedMember(owner, name, T::staticMetaObject)
    {
    }

    T* get() const { return static_cast<T*>(widget_); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }
};

// A member of a struct deriving from ControlMembers: the control of that name and type.
#define PRAVANTA_CONTROL(Type, name) Designed<Type> name = {this, #name}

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
        return static_cast<T*>(require(name, T::staticMetaObject));
    }
    // Takes a screen's controls afresh: every member of the struct starts over as it declares
    // it (a control the screen makes itself null, a list empty), then each designed one gets its
    // control, by its name and type, as require does.
    template <typename Members> void take(Members& members) const
    {
        members = {};
        takeDesigned(members);
    }

    // Every control of the screen in its own order; frames come before the controls they hold.
    const QList<QWidget*>& inOrder() const { return order_; }
    const QList<HoverPair*>& pairs() const { return pairs_; }
    HoverPair* pairOf(const QWidget* picture) const;

    // Hides every highlighted twin (the mouse over the screen's background picture).
    void resetPairs() const;

private:
    QWidget* require(const char* name, const QMetaObject& type) const;
    void takeDesigned(ControlMembers& members) const;

    QString screen_;
    QHash<QString, QWidget*> widgets_;
    QList<QWidget*> order_;
    QList<HoverPair*> pairs_;
};
