#include "support/Doubles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

Dialogs::Answer ScriptedDialogs::ask(const Message& message, QWidget*)
{
    shown.append(message);
    if (whileShown) {
        whileShown(message);
    }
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

TestRig::TestRig(FixedMetrics display)
    : display(display),
      forms([this] { ++programEnds; }), services{session, forms, dialogs, this->display, clock,
                                            browsers, media, printing, users.accounts,
                                            users.journal, users.reminderSettings, users.userFiles,
                                            help}
{
    forms.setDisplay(&this->display);
}

void processEvents()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
