#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

Dialogs::Answer ScriptedDialogs::ask(const Message& message, QWidget*)
{
    shown.append(message);
    if (!script_.empty()) {
        const Answer answer = script_.front();
        script_.pop_front();
        return answer;
    }
    if (message.buttons != Buttons::Ok) {
        ADD_FAILURE() << "unanswered question: " << message.title.toStdString() << " / "
                      << message.text.toStdString();
        return escapeAnswer(message.buttons);
    }
    return Answer::Ok;
}

TestRig::TestRig(FixedMetrics display)
    : display(display),
      forms([this] { ++programEnds; }), services{session, forms, dialogs, this->display, clock,
                                            browsers, media, printing, users, help}
{
    forms.setDisplay(&this->display);
}

void processEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
