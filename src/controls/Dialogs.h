#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every message box of the program goes through Dialogs, so its text, title, buttons, icon and
// default button are exactly as written, and tests can answer them.
class Dialogs {
public:
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
    enum class Icon { None, Critical, Question, Exclamation, Information };
    enum class Answer { Ok, Cancel, Yes, No, Retry };

    struct Message {
        QString text;
        QString title = QStringLiteral("Pravanta");
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
        int defaultButton = 1; // 1 for the first button, 2 for the second, ...
    };

    virtual ~Dialogs() = default;

    // Shows the message and waits for the answer. `owner` is the screen in front of which it
    // appears, or none.
    virtual Answer ask(const Message& message, QWidget* owner = nullptr) = 0;

    enum class FileUse { Open, Save };
    // Asks for a file to open, or where to save (`suggested` is the name offered); `filter` as a
    // file dialog takes it ("User files (*.json)"). Empty when the user cancels, and from a
    // Dialogs that cannot ask.
    virtual QString chooseFile(FileUse use, const QString& title, const QString& suggested,
        const QString& filter, QWidget* owner = nullptr);

    // A one-key choice among `choices` (at most nine, the first answered by the key 1, the next
    // by 2, ...) under `question`, in a box titled `title`; each choice's tooltip is from
    // `tips`. Gives the number of the choice, or 0 when the user skips it with Esc, and from a
    // Dialogs that cannot ask.
    virtual int chooseOne(const QString& title, const QString& question, const QStringList& choices,
        const QStringList& tips, QWidget* owner = nullptr);

    // One line of text asked for under `question`, in a box titled `title`, hidden as it is
    // typed when `secret` (a password). Empty when the user cancels, and from a Dialogs that
    // cannot ask.
    virtual QString askText(
        const QString& title, const QString& question, bool secret, QWidget* owner = nullptr);

    // A plain message with the program's title and an OK button.
    void tell(const QString& text, QWidget* owner = nullptr) { ask(Message{text}, owner); }

    // The answers a box of these buttons offers, in order; the default button indexes this list.
    static QList<Answer> answersOf(Buttons buttons);
    // The answer of Esc / closing the box: Cancel or No where offered, else the only answer.
    static Answer escapeAnswer(Buttons buttons);
};

class MessageBoxDialogs : public Dialogs {
public:
    Answer ask(const Message& message, QWidget* owner = nullptr) override;
    QString chooseFile(FileUse use, const QString& title, const QString& suggested,
        const QString& filter, QWidget* owner = nullptr) override;
    int chooseOne(const QString& title, const QString& question, const QStringList& choices,
        const QStringList& tips, QWidget* owner = nullptr) override;
    QString askText(const QString& title, const QString& question, bool secret,
        QWidget* owner = nullptr) override;
};
