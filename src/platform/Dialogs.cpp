/*
 * Shows message boxes and file dialogs through Qt, turning the portable button sets and icons into
 * Qt's and the clicked button back into an answer. answersOf gives each set's answers in display
 * order, escapeAnswer picks the one that stands for closing the box, and ask builds the box from
 * both. chooseFile on MessageBoxDialogs opens Qt's open or save dialog, while the Dialogs version
 * shows nothing.
 */
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

// A value outside the listed sets falls through the switch to a single Ok.
QList<Dialogs::Answer> Dialogs::answersOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        return {Answer::Ok};
    case Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel:
        return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

// Cancel wins over No, and a set with neither gives its first answer: OkCancel gives Cancel, YesNo
// gives No, and Ok gives Ok.
Dialogs::Answer Dialogs::escapeAnswer(Buttons buttons)
{
    const QList<Answer> answers = answersOf(buttons);
    if (answers.contains(Answer::Cancel)) {
        return Answer::Cancel;
    }
    if (answers.contains(Answer::No)) {
        return Answer::No;
    }
    return answers.first();
}

namespace {
QMessageBox::StandardButton standardButton(Dialogs::Answer answer)
{
    switch (answer) {
    case Dialogs::Answer::Ok:
        return QMessageBox::Ok;
    case Dialogs::Answer::Cancel:
        return QMessageBox::Cancel;
    case Dialogs::Answer::Yes:
        return QMessageBox::Yes;
    case Dialogs::Answer::No:
        return QMessageBox::No;
    case Dialogs::Answer::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::None:
        return QMessageBox::NoIcon;
    case Dialogs::Icon::Critical:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Exclamation:
        return QMessageBox::Warning;
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}
} // namespace

Dialogs::Answer MessageBoxDialogs::ask(const Message& message, QWidget* owner)
{
    QMessageBox box(
        boxIcon(message.icon), message.title, message.text, QMessageBox::NoButton, owner);
    const QList<Answer> answers = answersOf(message.buttons);
    for (Answer answer : answers) {
        box.addButton(standardButton(answer));
    }
    // defaultButton counts from 1, so 0 or a number beyond the set leaves the default to Qt;
    // YesNoCancel with 2 makes No the default.
    const int defaultIndex = message.defaultButton - 1;
    if (defaultIndex >= 0 && defaultIndex < answers.size()) {
        box.setDefaultButton(standardButton(answers[defaultIndex]));
    }
    box.setEscapeButton(standardButton(escapeAnswer(message.buttons)));
    box.exec();
    // Closing the box without one of the added buttons matches no answer below, so the escape
    // answer is returned instead.
    const auto clicked = box.standardButton(box.clickedButton());
    for (Answer answer : answers) {
        if (standardButton(answer) == clicked) {
            return answer;
        }
    }
    return escapeAnswer(message.buttons);
}

// Returns an empty string without showing any dialog.
QString Dialogs::chooseFile(FileUse, const QString&, const QString&, const QString&, QWidget*)
{
    return QString();
}

QString MessageBoxDialogs::chooseFile(FileUse use, const QString& title, const QString& suggested,
    const QString& filter, QWidget* owner)
{
    return use == FileUse::Open ? QFileDialog::getOpenFileName(owner, title, suggested, filter)
                                : QFileDialog::getSaveFileName(owner, title, suggested, filter);
}
