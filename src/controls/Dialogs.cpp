#include "controls/Dialogs.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "controls/ProgramLook.h"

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
// A window manager writes a box's title in a bold face beside the window's icon and its buttons
// (close, maximise, minimise): the title shows whole in a box as wide as the title in the box's
// font made bold, with room for four squares of twice the text's height.
int titleWidth(const QWidget& box)
{
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(box.windowTitle()) + 8 * metrics.height();
}

// A box at least as wide as its title needs. A message box fits itself to its text each time
// it is shown: it is widened after that.
template <typename Box> class TitledBox : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* event) override
    {
        Box::showEvent(event);
        const int need = titleWidth(*this);
        if (this->width() < need) {
            this->setMaximumWidth(qMax(this->maximumWidth(), need));
            this->setMinimumWidth(need);
            this->resize(need, this->height());
        }
    }
};

// Answered by the number of a choice on the keyboard, as well as by its button.
class OneKeyBox : public TitledBox<QDialog> {
public:
    OneKeyBox(QWidget* owner, int choices) : TitledBox<QDialog>(owner), choices_(choices) { }
    int choices() const { return choices_; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int n = event->key() - Qt::Key_0;
        if (n >= 1 && n <= choices_) {
            done(n);
            return;
        }
        TitledBox<QDialog>::keyPressEvent(event);
    }

private:
    int choices_;
};

// A box belongs to the window it is asked over, and that window may close while the box is
// open (a screen reader's actions reach the windows behind a modal box): so a box is made on the
// heap, looked at after it has closed only while it still exists, and deleted here otherwise.
template <typename Box> class HeldBox {
public:
    template <typename... Args>
    explicit HeldBox(Args&&... args) : box_(new Box(std::forward<Args>(args)...))
    {
    }
    ~HeldBox() { delete box_.data(); }
    HeldBox(const HeldBox&) = delete;
    HeldBox& operator=(const HeldBox&) = delete;

    Box* operator->() const { return box_.data(); }
    Box* get() const { return box_.data(); }
    // The box has gone with its window.
    bool gone() const { return box_.isNull(); }

private:
    QPointer<Box> box_;
};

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
    const HeldBox<TitledBox<QMessageBox>> box(
        boxIcon(message.icon), message.title, message.text, QMessageBox::NoButton, owner);
    const QList<Answer> answers = answersOf(message.buttons);
    for (Answer answer : answers) {
        box->addButton(standardButton(answer));
    }
    const int defaultIndex = message.defaultButton - 1;
    if (defaultIndex >= 0 && defaultIndex < answers.size()) {
        box->setDefaultButton(standardButton(answers[defaultIndex]));
    }
    box->setEscapeButton(standardButton(escapeAnswer(message.buttons)));
    programLook::dress(box.get());
    box->exec();
    if (box.gone()) {
        return escapeAnswer(message.buttons);
    }
    const auto clicked = box->standardButton(box->clickedButton());
    for (Answer answer : answers) {
        if (standardButton(answer) == clicked) {
            return answer;
        }
    }
    return escapeAnswer(message.buttons);
}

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

int Dialogs::chooseOne(
    const QString&, const QString&, const QStringList&, const QStringList&, QWidget*)
{
    return 0;
}

int MessageBoxDialogs::chooseOne(const QString& title, const QString& question,
    const QStringList& choices, const QStringList& tips, QWidget* owner)
{
    const HeldBox<OneKeyBox> held(owner, static_cast<int>(qMin<qsizetype>(choices.size(), 9)));
    OneKeyBox& box = *held.get();
    box.setObjectName(QStringLiteral("dlgChooseOne"));
    box.setWindowTitle(title);
    box.setAccessibleName(title);
    auto* layout = new QVBoxLayout(&box);
    layout->setContentsMargins(
        programLook::kMargin, programLook::kMargin, programLook::kMargin, programLook::kMargin);
    layout->setSpacing(programLook::kMargin);
    auto* asked = new QLabel(question, &box);
    asked->setWordWrap(true);
    layout->addWidget(asked);
    auto* row = new QHBoxLayout;
    row->setSpacing(programLook::kSpacing);
    layout->addLayout(row);
    for (int n = 1; n <= box.choices(); ++n) {
        const QString& choice = choices[n - 1];
        auto* button = new QPushButton(QStringLiteral("%1 %2").arg(n).arg(choice), &box);
        button->setObjectName(QStringLiteral("cmdChoice%1").arg(n));
        // Enter presses the choice that has the keyboard, as it does in every box.
        button->setAutoDefault(true);
        button->setAccessibleName(button->text());
        button->setToolTip(tips.value(n - 1));
        row->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, &box, [&box, n] { box.done(n); });
    }
    programLook::dress(&box);
    // Esc rejects the box, which gives 0: nothing chosen; so does a box gone with its window.
    const int chosen = box.exec();
    return held.gone() ? 0 : chosen;
}

QString Dialogs::askText(const QString&, const QString&, bool, QWidget*)
{
    return QString();
}

QString MessageBoxDialogs::askText(
    const QString& title, const QString& question, bool secret, QWidget* owner)
{
    const HeldBox<TitledBox<QInputDialog>> box(owner);
    box->setWindowTitle(title);
    box->setLabelText(question);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    programLook::dress(box.get());
    const bool accepted = box->exec() == QDialog::Accepted;
    return accepted && !box.gone() ? box->textValue() : QString();
}
