#pragma once

#include <functional>

#include <QObject>
#include <QSet>
#include <QString>

class QLineEdit;

// Puts every way of entering text into a text box through its screen's key handlers: keys typed
// (key press, which may drop the key, and key release), and text pasted by shortcut, context
// menu or middle click, which is typed in one character at a time as if from the keyboard.
// Text may not be dropped onto the box.
class TypedInput : public QObject {
public:
    struct Handlers {
        // A key that types a character (Backspace is u'\b'); false drops the key.
        std::function<bool(QChar)> keyPress;
        // A key was released in the box; false when the box refused what it holds.
        std::function<bool()> keyRelease;
    };

    TypedInput(QLineEdit* field, Handlers handlers);

    // Types `text` as if each character were pressed and released in turn. A character refused
    // at its key press or key release ends the typing: the rest is not entered.
    void type(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContextMenu(const QPoint& globalPos);

    QLineEdit* field_;
    Handlers handlers_;
    QSet<int> pressedKeys_; // keys whose press the box took and that are not yet released
};
