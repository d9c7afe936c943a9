#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QObject>
#include <QTimer>

#include "app/Forms.h"
#include "support/Doubles.h"

// A screen of another subsystem, standing in so that a test sees it shown.
class Placeholder : public Screen {
public:
    Placeholder(Forms& forms, const QString& name) : Screen(forms, name) { }

protected:
    void createControls(QWidget*) override { }
};

inline void addPlaceholder(Forms& forms, const char* name)
{
    const QString screen = QString::fromLatin1(name);
    forms.add(screen, [screen](Forms& f) { return std::make_unique<Placeholder>(f, screen); });
}

// Clicks a button of a loaded screen; a missing one fails the test.
inline void click(Screen& screen, const char* name)
{
    auto* button = screen.control<QAbstractButton>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// Steps of a flow through modal screens: each runs when the event loop next turns, that is
// inside the modal screen then waiting. A flow that still waits after a few seconds ends the
// rig's program, so a broken flow fails instead of hanging.
class Steps {
public:
    explicit Steps(TestRig& rig)
    {
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, [&rig] {
            ADD_FAILURE() << "a screen was still waiting";
            rig.forms.endProgram();
        });
        watchdog_.start(10000);
    }
    void then(std::function<void()> step) { QTimer::singleShot(0, &context_, std::move(step)); }

private:
    QObject context_;
    QTimer watchdog_;
};
