/*
 * Implements the scripted dialog double and the test rig declared in Doubles.h, plus an event
 * pump. Each dialog call logs what was asked and answers from the front of its queue, falling back
 * to an empty string or 0 once the queue is empty.
 */
#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "store/UserStores.h"

Dialogs::Answer ScriptedDialogs::ask(const Message& message, QWidget*)
{
    shown.append(message);
    if (whenShown) {
        whenShown(message);
    }
    if (!script_.empty()) {
        const Answer answer = script_.front();
        script_.pop_front();
        return answer;
    }
    // An Ok-only box may go unscripted and answers Ok; any other box records a non-fatal failure
    // and returns the escape answer for its buttons.
    if (message.buttons != Buttons::Ok) {
        ADD_FAILURE() << "unanswered question: " << message.title.toStdString() << " / "
                      << message.text.toStdString();
        return escapeAnswer(message.buttons);
    }
    return Answer::Ok;
}

QString ScriptedDialogs::chooseFile(
    FileUse, const QString& title, const QString&, const QString&, QWidget*)
{
    fileTitles << title;
    return files.isEmpty() ? QString() : files.takeFirst();
}

int ScriptedDialogs::chooseOne(
    const QString&, const QString& question, const QStringList&, const QStringList&, QWidget*)
{
    questions << question;
    return choices.isEmpty() ? 0 : choices.takeFirst();
}

QString ScriptedDialogs::askText(const QString&, const QString& question, bool secret, QWidget*)
{
    textQuestions << (secret ? question + QStringLiteral(" (secret)") : question);
    return texts.isEmpty() ? QString() : texts.takeFirst();
}

// Services is built from this->display, the member, so it refers to the rig's copy and not to the
// parameter of the same name; as services is the last member, everything it refers to is built
// before it.
TestRig::TestRig(FixedMetrics display)
    : display(display),
      forms([this] { ++programEnds; }), services{session, forms, dialogs, this->display, clock,
                                            browsers, media, printing, users.accounts,
                                            users.journal, users.reminderSettings, users.userFiles,
                                            users.workBreakSettings, help}
{
    forms.setDisplay(&this->display);
    forms.setHelp(
        [this](const QString& topic, QWidget* window) { services.showHelp(topic, window); });
}

// Gives screens the rig's doubles but puts the given real stores in place of the fake ones.
Services TestRig::servicesOn(UserStores& stores)
{
    return Services{session, forms, dialogs, display, clock, browsers, media, printing,
        stores.accounts, stores.journal, stores.reminderSettings, stores.userFiles, stores.workBreaks, help};
}

// Deferred deletes are sent directly before and after the pump, so objects queued by deleteLater,
// including those queued while processEvents ran, are gone when it returns.
void processEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
