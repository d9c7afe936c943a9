/*
 * Tests drive the real dialog boxes from inside their own modal loops. Before each blocking call,
 * a zero-delay timer is posted. It fires once the box's loop starts, finds the box as the active
 * modal widget, reads what it shows, and presses a key or button. The test then checks both what
 * was read and the answer the call returned. Standard button texts must come from the program's
 * translation, and a box whose owner window is deleted answers as Esc would.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "controls/Dialogs.h"
#include "controls/StandardButtonTexts.h"
#include "core/Translation.h"
#include "support/LookCheck.h"

namespace {

// What the real message box showed, read while it is open.
struct Seen {
    QString text;
    QString title;
    // NoIcon and NoButton stay as they are when the posted check stops before reading a box, so a
    // missing box shows in the checks that follow.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// Once the next box is open, reads it and presses `press` (NoButton: closes it as Esc does).
std::shared_ptr<Seen> pressWhenShown(QMessageBox::StandardButton press)
{
    // The record is shared because the posted lambda runs only after this function has returned,
    // inside the next box's modal loop, and the test reads the record after that call returns.
    auto seen = std::make_shared<Seen>();
    // The zero delay runs at the first turn of the event loop, which is the modal loop of the ask
    // or tell made next, so this must be called just before that call and not earlier.
    QTimer::singleShot(0, [seen, press] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed assertion only returns from the lambda, leaving the Seen fields at their
        // defaults.
        ASSERT_NE(box, nullptr);
        seen->text = box->text();
        seen->title = box->windowTitle();
        seen->icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            // Each button is mapped back to its standard value, in the order the box lists its
            // buttons.
            seen->buttons << box->standardButton(b);
        }
        seen->defaultButton = box->standardButton(box->defaultButton());
        // reject() closes the box as Esc does; ClosingTheBoxAnswersCancel relies on this to get
        // Cancel.
        if (press == QMessageBox::NoButton) {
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
    // The last field, 2, makes the second button, Cancel, the default; left out, as in
    // ClosingTheBoxAnswersCancel, the default is Ok.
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

// Qt names the standard buttons itself, and takes their texts from the program's translation
// where it has them: every text the program lists is one Qt looks up for a button it shows.
TEST(MessageBoxDialogs, TheStandardButtonsSpeakTheProgramsTranslation)
{
    const Translation translation(QStringLiteral(PRAVANTA_TEST_TRANSLATIONS), {"eo"});
    for (const char* text : standardButtons::kTexts) {
        // Each listed text must change when looked up in the QPlatformTheme context; otherwise the
        // button checks below could pass on English texts.
        EXPECT_NE(QCoreApplication::translate("QPlatformTheme", text), QString::fromUtf8(text))
            << text << " is not in the test translation";
    }
    const struct {
        QMessageBox::StandardButton button;
        const char* shown;
    } cases[] = {{QMessageBox::Ok, "Bone"}, {QMessageBox::Cancel, "Nuligi"},
        {QMessageBox::Yes, "&Jes"}, {QMessageBox::No, "&Ne"}, {QMessageBox::Retry, "Reprovi"}};
    // The translation object lives through this loop, so Qt looks each button text up in it as the
    // button is added.
    QMessageBox box;
    for (const auto& c : cases) {
        EXPECT_EQ(box.addButton(c.button)->text(), QString::fromUtf8(c.shown));
    }
}

TEST(MessageBoxDialogs, APlainMessageHasTheProgramTitleOneOkButtonAndNoIcon)
{
    MessageBoxDialogs dialogs;
    const auto seen = pressWhenShown(QMessageBox::Ok);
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
    // With no default index given, the first button, Ok, is the default.
    EXPECT_EQ(seen->defaultButton, QMessageBox::Ok);
}

TEST(MessageBoxDialogs, AOneKeyChoiceIsAnsweredByItsNumberAndSkippedWithEsc)
{
    MessageBoxDialogs dialogs;
    const QStringList choices = {"Calm", "Relaxed", "Tense"};
    const QStringList tips = {"I feel calm.", "I feel relaxed.", "I feel tense."};
    // This local lambda shadows the file's pressWhenShown: it records the three choice buttons'
    // spoken names and the second button's tip, then presses the key.
    const auto pressWhenShown = [](int key, QStringList* names, QString* tip) {
        QTimer::singleShot(0, [key, names, tip] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            for (int n = 1; n <= 3; ++n) {
                auto* button = box->findChild<QPushButton*>(QStringLiteral("cmdChoice%1").arg(n));
                ASSERT_NE(button, nullptr);
                *names << button->accessibleName();
            }
            *tip = box->findChild<QPushButton*>(QStringLiteral("cmdChoice2"))->toolTip();
            QTest::keyClick(box, static_cast<Qt::Key>(key));
        });
    };
    QStringList names;
    QString tip;
    pressWhenShown(Qt::Key_2, &names, &tip);
    // Choices are numbered from 1, so Key_2 answers 2, and Esc answers 0.
    EXPECT_EQ(dialogs.chooseOne("How do you feel?", "How stressed?", choices, tips), 2);
    // Each spoken name is the choice's key number followed by its text.
    EXPECT_EQ(names, (QStringList{"1 Calm", "2 Relaxed", "3 Tense"}));
    EXPECT_EQ(tip, "I feel relaxed.");
    pressWhenShown(Qt::Key_Escape, &names, &tip);
    EXPECT_EQ(dialogs.chooseOne("How do you feel?", "How stressed?", choices, tips), 0);
    // A number with no choice answers nothing; the box waits, and Esc then skips it.
    QTimer::singleShot(0, [] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // Only three choices exist, so 7 matches none; the box must still be the active modal
        // widget afterwards.
        QTest::keyClick(box, Qt::Key_7);
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.chooseOne("How do you feel?", "How stressed?", choices, tips), 0);
}

TEST(MessageBoxDialogs, EnterPressesTheChoiceThatHasTheKeyboard)
{
    MessageBoxDialogs dialogs;
    for (int focused : {1, 2}) {
        QTimer::singleShot(0, [focused] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            auto* choice = box->findChild<QPushButton*>(QStringLiteral("cmdChoice%1").arg(focused));
            ASSERT_NE(choice, nullptr);
            choice->setFocus();
            // Enter answers the focused choice: focus on 1 gives 1, focus on 2 gives 2.
            QTest::keyClick(choice, Qt::Key_Return);
            // A box that Enter left open is skipped, so that the answer shows it.
            if (QApplication::activeModalWidget() == box) {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(dialogs.chooseOne("Continue your program?", "Your last program stopped.",
                      {"Continue where you stopped", "Start from the beginning"}, {"1", "2"}),
            focused);
    }
}

// The program's questions and messages have its backdrop and picture buttons.
TEST(MessageBoxDialogs, TheBoxesHaveTheProgramsLook)
{
    MessageBoxDialogs dialogs;
    const struct {
        const char* box;
        std::function<void()> ask;
    } cases[] = {
        {"a one-key choice",
            [&dialogs] {
                dialogs.chooseOne(
                    "Continue your program?", "Press 1 or 2.", {"Continue", "Start"}, {});
            }},
        {"a question",
            [&dialogs] {
                dialogs.ask({"Replace ASHA?", "Pravanta", Dialogs::Buttons::YesNo});
            }},
        {"a text asked for", [&dialogs] { dialogs.askText("Add a user", "Password:", true); }},
    };
    for (const auto& c : cases) {
        // This text stays "no box" when the lambda never reaches an open box, which makes the
        // check fail with that message.
        std::string differs = "no box";
        QTimer::singleShot(0, [&differs] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
            ASSERT_FALSE(buttons.isEmpty());
            // An empty result from lookDiffers for the box and its last button is what the test
            // expects.
            differs = lookDiffers(box, buttons.last());
            // Closing the box ends its modal call, so c.ask() returns and the loop moves on.
            box->close();
        });
        c.ask();
        EXPECT_EQ(differs, "") << c.box;
    }
}

TEST(MessageBoxDialogs, AskedTextIsTypedHiddenWhenSecretAndEmptyWhenCancelled)
{
    MessageBoxDialogs dialogs;
    const auto typeWhenShown = [](const QString& text, Qt::Key key, bool* hidden) {
        QTimer::singleShot(0, [=] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            auto* line = box->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            *hidden = line->echoMode() == QLineEdit::Password;
            QTest::keyClicks(line, text);
            QTest::keyClick(line, key);
        });
    };
    bool hidden = false;
    typeWhenShown("Om 1", Qt::Key_Return, &hidden);
    EXPECT_EQ(dialogs.askText("Replace ASHA", "The password of ASHA:", true), "Om 1");
    EXPECT_TRUE(hidden);
    typeWhenShown("MEERA", Qt::Key_Return, &hidden);
    EXPECT_EQ(dialogs.askText("Another name", "The user name:", false), "MEERA");
    EXPECT_FALSE(hidden);
    typeWhenShown("MEERA", Qt::Key_Escape, &hidden);
    // Escape cancels the input box, and the call then returns an empty string, not the text typed.
    EXPECT_EQ(dialogs.askText("Another name", "The user name:", false), QString());
}

TEST(MessageBoxDialogs, ABoxWhoseWindowClosesWhileItIsOpenAnswersAsEscWould)
{
    MessageBoxDialogs dialogs;
    const Dialogs::Message question{QStringLiteral("This will end the Pravanta Session."),
        QStringLiteral("End Pravanta Session?"), Dialogs::Buttons::OkCancel};
    const auto closeOwnerWhenShown = [](QWidget* owner) {
        owner->show();
        // The owner is the timer's context and is deleted while the box is open; ask must then
        // answer Cancel, and chooseOne 0, as Esc would.
        QTimer::singleShot(0, owner, [owner] {
            ASSERT_NE(QApplication::activeModalWidget(), nullptr);
            delete owner;
        });
    };
    auto* owner = new QWidget;
    closeOwnerWhenShown(owner);
    EXPECT_EQ(dialogs.ask(question, owner), Dialogs::Answer::Cancel);
    owner = new QWidget;
    closeOwnerWhenShown(owner);
    EXPECT_EQ(dialogs.chooseOne(QStringLiteral("How do you feel?"), QStringLiteral("How stressed?"),
                  {QStringLiteral("Calm")}, {QString()}, owner),
        0);
}

TEST(Dialogs, EscapeAnswersCancelOrNoWhereOffered)
{
    EXPECT_EQ(Dialogs::escapeAnswer(Dialogs::Buttons::OkCancel), Dialogs::Answer::Cancel);
    EXPECT_EQ(Dialogs::escapeAnswer(Dialogs::Buttons::YesNo), Dialogs::Answer::No);
    // With only an Ok button, Esc answers Ok, because no Cancel or No is offered.
    EXPECT_EQ(Dialogs::escapeAnswer(Dialogs::Buttons::Ok), Dialogs::Answer::Ok);
}

} // namespace
