#include "medical/TypedInput.h"

#include <memory>
#include <optional>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

namespace {
// Keys that only move the focus or modify other keys type nothing into the box.
bool typesNothing(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// The character a key press types, if any: Backspace counts as one; Delete, the arrows and the
// other editing keys do not.
std::optional<QChar> typedCharacter(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace) {
        return QChar(u'\b');
    }
    if (typesNothing(event.key()) || event.key() == Qt::Key_Delete || event.text().isEmpty()) {
        return std::nullopt;
    }
    return event.text().front();
}
} // namespace

TypedInput::TypedInput(QLineEdit* field, Handlers handlers)
    : QObject(field), field_(field), handlers_(std::move(handlers))
{
    field->setAcceptDrops(false);
    field->installEventFilter(this);
}

void TypedInput::type(const QString& text)
{
    for (const QChar c : text) {
        if (!handlers_.keyPress(c)) {
            return;
        }
        if (c == u'\b') {
            field_->backspace();
        } else {
            field_->insert(QString(c));
        }
        if (!handlers_.keyRelease()) {
            return;
        }
    }
}

bool TypedInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            type(QGuiApplication::clipboard()->text());
            return true;
        }
        const std::optional<QChar> typed = typedCharacter(*key);
        if (typed && !handlers_.keyPress(*typed)) {
            return true; // a dropped key's release belongs to the message it caused
        }
        pressedKeys_.insert(key->key());
        return false;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) {
            return false;
        }
        // Only the release of a key pressed here runs the rule: the Enter or Esc that closed a
        // message box, or a key held while the focus came in, typed nothing into the box.
        if (!pressedKeys_.remove(key->key()) || typesNothing(key->key())) {
            return false;
        }
        handlers_.keyRelease();
        return false;
    }
    case QEvent::FocusOut:
        // A key pressed here but released elsewhere (in a message box) is no longer held here.
        pressedKeys_.clear();
        return false;
    case QEvent::ContextMenu:
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (mouse->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
            type(clipboard->text(QClipboard::Selection));
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TypedInput::showContextMenu(const QPoint& globalPos)
{
    std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
    // The standard menu's Paste is the action wired to the box's paste(); it types instead.
    for (QAction* action : menu->actions()) {
        if (disconnect(action, &QAction::triggered, field_, &QLineEdit::paste)) {
            connect(action, &QAction::triggered, this,
                [this] { type(QGuiApplication::clipboard()->text()); });
        }
    }
    menu->exec(globalPos);
}
