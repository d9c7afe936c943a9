/*
 * Drives MessageBoxDialogs against real QMessageBox windows. Before each call that opens a box,
 * pressWhenShown queues a zero-delay timer. The timer fires inside the box's modal loop, records
 * what the box shows, then presses a button or rejects the box. The shared Seen is filled while
 * the box is open and read by the test once ask or tell returns. The last test checks escapeAnswer
 * without any window.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/Dialogs.h"

namespace {

// What the real message box showed, read while it is open.
struct Seen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Once the next box is open, reads it and presses `press` (NoButton: closes it as Esc does).
std::shared_ptr<Seen> pressWhenShown(QMessageBox::StandardButton press)
{
    // Shared with the timer's lambda, so the record outlives this function and the caller sees
    // what the lambda writes later.
    auto seen = std::make_shared<Seen>();
    QTimer::singleShot(0, [seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // ASSERT_NE inside the lambda only returns from the lambda, not from the test.
        ASSERT_NE(box, nullptr);
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            // Buttons are recorded as standard buttons, so their count and order follow the box's
            // own button list.
            seen->buttons << box->standardButton(b);
        }
        seen->defaultButton = box->standardButton(box->defaultButton());
        if (press == QMessageBox::NoButton) {
            // reject() closes the box the way Esc does, without pressing any of its buttons.
            box->reject();
        } else {
            box->button(press)->click();
        }
    });
    return seen;
}

TEST(MessageBoxDialogs, ShowsExactlyWhatItIsGivenAndReturnsThePressedButton)
{
    MessageBoxDialogs dialogs;
    const auto seen = pressWhenShown(QMessageBox::Ok);
    // The trailing 2 comes with Cancel as the default button, as checked below; the close test
    // leaves it out and sees Ok as the default.
    const auto answer = dialogs.ask({QStringLiteral("This will close the Pravanta Application."),
        QStringLiteral("Close Pravanta?"), Dialogs::Buttons::OkCancel, Dialogs::Icon::Critical, 2});
    EXPECT_EQ(answer, Dialogs::Answer::Ok);
    EXPECT_EQ(seen->text, QStringLiteral("This will close the Pravanta Application."));
    EXPECT_EQ(seen->title, QStringLiteral("Close Pravanta?"));
    EXPECT_EQ(seen->icon, QMessageBox::Critical);
    EXPECT_EQ(seen->buttons.size(), 2);
    EXPECT_TRUE(seen->buttons.contains(QMessageBox::Ok));
    EXPECT_TRUE(seen->buttons.contains(QMessageBox::Cancel));
    EXPECT_EQ(seen->defaultButton, QMessageBox::Cancel);
}

TEST(MessageBoxDialogs, APlainMessageHasTheProgramTitleOneOkButtonAndNoIcon)
{
    MessageBoxDialogs dialogs;
    const auto seen = pressWhenShown(QMessageBox::Ok);
    // tell takes only the text: the program's title, the single Ok button and the missing icon are
    // its fixed choices.
    dialogs.tell(QStringLiteral("Please enter your Password"));
    EXPECT_EQ(seen->text, QStringLiteral("Please enter your Password"));
    EXPECT_EQ(seen->title, QStringLiteral("Pravanta"));
    EXPECT_EQ(seen->icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen->buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
}

TEST(MessageBoxDialogs, ClosingTheBoxAnswersCancel)
{
    MessageBoxDialogs dialogs;
    const auto seen = pressWhenShown(QMessageBox::NoButton);
    EXPECT_EQ(dialogs.ask(
                  {QString(), QStringLiteral("End Pravanta Session?"), Dialogs::Buttons::OkCancel}),
        Dialogs::Answer::Cancel);
    EXPECT_EQ(seen->text, QString());
    EXPECT_EQ(seen->defaultButton, QMessageBox::Ok);
}

TEST(Dialogs, EscapeAnswersCancelOrNoWhereOffered)
{
    EXPECT_EQ(Dialogs::escapeAnswer(Dialogs::Buttons::OkCancel), Dialogs::Answer::Cancel);
    EXPECT_EQ(Dialogs::escapeAnswer(Dialogs::Buttons::YesNo), Dialogs::Answer::No);
    // A box that offers only Ok answers Ok to Esc, since it has no Cancel or No to give.
    EXPECT_EQ(Dialogs::escapeAnswer(Dialogs::Buttons::Ok), Dialogs::Answer::Ok);
}

} // namespace
