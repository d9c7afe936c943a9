/*
 * Drives the questionnaire's detail forms through Qt input: key and mouse events from QTest, the
 * clipboard and a context menu. They run against a QuestionnaireRig whose rule table is written
 * before any form is used. Forms are found by name through the rig and shown before typing, and
 * every message shown is recorded in rig.dialogs.shown, which messages() reads back as texts.
 * While open, a form keeps an answer with a scale value and a severity column; it writes question
 * number, column and technique levels into rig.session when OK is accepted. Tests that reuse a
 * form across cases unload it between them.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "medical/DetailForm.h"
#include "medical/RuleFixture.h"
#include "support/QuestionnaireRig.h"

namespace {

class DetailFormTest : public ::testing::Test {
protected:
    // Writes the rule table before any test body opens a form, so levels reported on OK can be
    // checked against fixtureLevel.
    DetailFormTest() { fixture.writeRuleTable(ruleFileBytes()); }

    DetailForm& form(const char* name)
    {
        // The reference dynamic_cast throws std::bad_cast if the named screen is not a DetailForm.
        return dynamic_cast<DetailForm&>(rig.forms.screen(QString::fromLatin1(name)));
    }
    DetailForm& open(const char* name)
    {
        DetailForm& f = form(name);
        f.show();
        return f;
    }
    template <typename T> static T* control(DetailForm& f, const char* name)
    {
        T* found = f.control<T>(QString::fromLatin1(name));
        // A missing control is reported through EXPECT and returned as nullptr.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QLineEdit* field(DetailForm& f, const char* name = "Text1")
    {
        QLineEdit* edit = control<QLineEdit>(f, name);
        edit->setFocus();
        return edit;
    }
    static void click(DetailForm& f, const char* name)
    {
        QTest::mouseClick(control<QAbstractButton>(f, name), Qt::LeftButton);
    }
    // Picks `n` from a count list with the arrow keys, from nothing picked.
    static void pick(DetailForm& f, const char* list, int n)
    {
        auto* combo = control<QComboBox>(f, list);
        combo->setFocus();
        // With nothing picked, the first Down selects item 0, so n + 1 presses reach item n; this
        // suits lists whose item i reads i, e.g. n 0 takes one press and leaves "0".
        for (int i = 0; i <= n; ++i) {
            QTest::keyClick(combo, Qt::Key_Down);
        }
        // This ASSERT returns only from pick; the calling test goes on.
        ASSERT_EQ(combo->currentText(), QString::number(n));
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const Dialogs::Message& m : rig.dialogs.shown) {
            texts << m.text;
        }
        return texts;
    }

    QuestionnaireRig fixture;
    // rig refers into fixture, which is declared first and so is built before this reference is
    // bound.
    TestRig& rig = fixture.rig;
};

TEST_F(DetailFormTest, EachFormLoadsWithItsCaptionTooltipAndEmptyInputs)
{
    struct Case {
        const char* form;
        const char* caption;
        const char* okTip;
        const char* scale; // "" for none
        const char* scaleText;
        int scaleLength;
    };
    // Text5 on frmSleep starts at "0" with room for three characters; the backache scale starts
    // empty with room for three, headache and hypertension with two, and frmHeart has no scale.
    const Case cases[] = {
        {"frmSleep", "Sleep Details", "Exit Sleep Details.", "Text5", "0", 3},
        {"frmBackache", "Backache Details", "Exit Backache Details.", "Text1", "", 3},
        {"frmHeadache", "Headache Details", "Exit Headache Details.", "Text1", "", 2},
        {"frmHypertension", "Hypertension Details", "Exit Hypertension Details.", "Text1", "", 2},
        {"frmHeart", "Heart Details", "Exit Heart Details.", "", "", 0},
    };
    for (const Case& c : cases) {
        DetailForm& f = open(c.form);
        SCOPED_TRACE(c.form);
        EXPECT_EQ(f.window()->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(control<QWidget>(f, "imgOK")->toolTip(), QString::fromLatin1(c.okTip));
        EXPECT_NE(control<QWidget>(f, "imgOKOvr"), nullptr);
        if (*c.scale) {
            auto* scale = control<QLineEdit>(f, c.scale);
            EXPECT_EQ(scale->text(), QString::fromLatin1(c.scaleText));
            EXPECT_EQ(scale->maxLength(), c.scaleLength);
        }
        // Every list starts with nothing picked and cannot be typed into, and no Option button
        // starts checked.
        for (auto* combo : f.window()->findChildren<QComboBox*>()) {
            EXPECT_EQ(combo->currentText(), QString()) << combo->objectName().toStdString();
            EXPECT_FALSE(combo->isEditable());
        }
        for (auto* option : f.window()->findChildren<QAbstractButton*>(
                 QRegularExpression(QStringLiteral("^Option")))) {
            EXPECT_FALSE(option->isChecked());
        }
        EXPECT_EQ(f.answer().SeverityColumn, 0) << "a first opening has set no column";
    }
    // Among the forms here, only the sleep form's Image1 has its tooltip checked.
    EXPECT_EQ(control<QWidget>(form("frmSleep"), "Image1")->toolTip(),
        QStringLiteral("Cancel Sleep Form."));
}

TEST_F(DetailFormTest, CountListsHoldTheirNumbersAndTheHeartsDistances)
{
    auto* sleepless = control<QComboBox>(open("frmSleep"), "Combo1");
    // The sleep count list runs from 0 to 15, which is 16 items.
    ASSERT_EQ(sleepless->count(), 16);
    EXPECT_EQ(sleepless->itemText(0), QStringLiteral("0"));
    EXPECT_EQ(sleepless->itemText(15), QStringLiteral("15"));

    auto* distance = control<QComboBox>(open("frmHeart"), "Combo1");
    ASSERT_EQ(distance->count(), 3);
    EXPECT_EQ(distance->itemText(0), QStringLiteral("Less than 500"));
    EXPECT_EQ(distance->itemText(1), QStringLiteral("500 to 1000"));
    EXPECT_EQ(distance->itemText(2), QStringLiteral("1000 to 5000"));
    // The heart distance list shows a placeholder and has nothing picked until the user chooses.
    EXPECT_EQ(distance->placeholderText(), QStringLiteral("Select the Distance"));
    EXPECT_EQ(distance->currentText(), QString());
}

TEST_F(DetailFormTest, Typing150IntoTheBackacheScaleLeaves0AndTheLowColumn)
{
    DetailForm& backache = open("frmBackache");
    QLineEdit* pain = field(backache);
    // keyClicks types 1, 5 and 0 one at a time; only on reaching 150 is the field refused and
    // reset to "0", and the answer then takes scale 0 and column 32.
    QTest::keyClicks(pain, QStringLiteral("150"));
    EXPECT_EQ(messages(), QStringList{"Do not enter the value greater than 100."});
    EXPECT_EQ(pain->text(), QStringLiteral("0"));
    EXPECT_EQ(backache.answer().ScaleValue, 0);
    EXPECT_EQ(backache.answer().SeverityColumn, 32);
}

TEST_F(DetailFormTest, RefusedKeysInTheScaleFields)
{
    struct Case {
        const char* form;
        const char* field;
        const char* before;
        Qt::Key key;
        QStringList shown;
    };
    const Case cases[] = {
        // Backache: strict only while one or two characters stand in the field.
        {"frmBackache", "Text1", "4", Qt::Key_A, {"Please type a No."}},
        {"frmBackache", "Text1", "45", Qt::Key_Period, {"Please type a No."}},
        {"frmBackache", "Text1", "", Qt::Key_A, {"Please Type Number"}},
        {"frmHeadache", "Text1", "", Qt::Key_A, {"Please Type a Number."}},
        {"frmHeadache", "Text1", "4", Qt::Key_Backspace, {"Please Type a Number."}},
        {"frmHypertension", "Text1", "4", Qt::Key_X, {"Please type a No."}},
        {"frmSleep", "Text5", "0", Qt::Key_Space, {"Please type a No."}},
    };
    // Each case clears the recorded messages, sets the text directly and then sends one key.
    for (const Case& c : cases) {
        rig.dialogs.shown.clear();
        DetailForm& f = open(c.form);
        QLineEdit* edit = field(f, c.field);
        edit->setText(QString::fromLatin1(c.before));
        QTest::keyClick(edit, c.key);
        SCOPED_TRACE(testing::Message() << c.form << " '" << c.before << "' + key " << c.key);
        // The wording differs by form and by field state: backache shows "Please type a No." while
        // text stands but "Please Type Number" on an empty field, and headache refuses even
        // Backspace on "4".
        EXPECT_EQ(messages(), c.shown);
        // A refused key empties the whole field rather than undoing just that key, e.g. "45" plus
        // a period ends empty.
        EXPECT_EQ(edit->text(), QString());
        // Unloading closes the case so the next one opens its form anew.
        f.unload();
    }
}

TEST_F(DetailFormTest, AKeyReleasedIntoAMessageBoxLeavesTheNextTypingToTheRules)
{
    DetailForm& backache = open("frmBackache");
    QLineEdit* pain = field(backache);
    pain->setText(QStringLiteral("4"));
    QTest::keyPress(pain, Qt::Key_A); // refused; its release goes to the message box
    EXPECT_EQ(messages(), QStringList{"Please type a No."});
    QTest::keyClick(pain, Qt::Key_A); // an empty field takes the key, its release refuses it
    // The two messages arrive in order, one per refusal, and the field ends empty after each.
    EXPECT_EQ(messages(), (QStringList{"Please type a No.", "Please Type Number"}));
    EXPECT_EQ(pain->text(), QString());
}

TEST_F(DetailFormTest, TheKeyThatClosedAMessageBoxDoesNotBringAnotherOne)
{
    // Enter or Esc closes the message box on its press; its release then reaches the emptied
    // field, which never saw that key pressed.
    const struct {
        const char* form;
        const char* field;
        QString shown;
    } cases[] = {
        {"frmHeadache", "Text1", "Please Type a Number."},
        {"frmBackache", "Text1", "Please type a No."},
        {"frmHypertension", "Text1", "Please type a No."},
        {"frmSleep", "Text5", "Please type a No."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        rig.dialogs.shown.clear();
        DetailForm& f = open(c.form);
        QLineEdit* pain = field(f, c.field);
        pain->setText(QStringLiteral("4"));
        QTest::keyPress(pain, Qt::Key_A);
        QTest::keyRelease(pain, Qt::Key_A);
        // Only releases are sent, none preceded by its press; Space and a second Return are
        // included, and none of them may raise a further message.
        for (const Qt::Key closing :
            {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyRelease(pain, closing);
        }
        EXPECT_EQ(messages(), QStringList{c.shown});
        EXPECT_EQ(pain->text(), QString());
        // Typing goes on under the rules.
        QTest::keyClicks(pain, QStringLiteral("7"));
        // A digit after the closing keys is accepted with no new message, so no refusal state was
        // left behind.
        EXPECT_EQ(pain->text(), QStringLiteral("7"));
        EXPECT_EQ(messages(), QStringList{c.shown});
        f.unload();
    }
}

TEST_F(DetailFormTest, BackspaceInTheBackacheFieldPasses)
{
    DetailForm& backache = open("frmBackache");
    QLineEdit* pain = field(backache);
    QTest::keyClicks(pain, QStringLiteral("75"));
    // "75" gives column 34; after Backspace the remaining "7" gives 32, so the column follows the
    // text as it changes.
    EXPECT_EQ(backache.answer().SeverityColumn, 34);
    QTest::keyClick(pain, Qt::Key_Backspace);
    EXPECT_EQ(pain->text(), QStringLiteral("7"));
    EXPECT_EQ(backache.answer().SeverityColumn, 32);
    // Unlike the headache field, which refuses Backspace on "4", the backache field takes it with
    // no message.
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DetailFormTest, MovingThroughTheFormWithTheKeyboardShowsNoMessage)
{
    DetailForm& backache = open("frmBackache");
    QLineEdit* pain = field(backache);
    // Tab and Shift+Tab end on the field they moved into.
    QTest::keyRelease(pain, Qt::Key_Tab);
    QTest::keyRelease(pain, Qt::Key_Shift);
    // Releasing Tab and Shift with no press must raise no message.
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(DetailFormTest, PastedTextIsTypedThroughTheSameRules)
{
    DetailForm& headache = open("frmHeadache");
    QLineEdit* pain = field(headache);

    // Ctrl+V types the clipboard text through the key rules: "85" is accepted and gives column 37.
    QGuiApplication::clipboard()->setText(QStringLiteral("85"));
    QTest::keyClick(pain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pain->text(), QStringLiteral("85"));
    EXPECT_EQ(headache.answer().SeverityColumn, 37);
    EXPECT_TRUE(messages().isEmpty());

    pain->clear();
    // "4a7" holds a letter, so the paste is refused, the field is emptied and the column falls to
    // 35.
    QGuiApplication::clipboard()->setText(QStringLiteral("4a7"));
    QTest::keyClick(pain, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messages(), QStringList{"Please Type a Number."});
    EXPECT_EQ(pain->text(), QString());
    EXPECT_EQ(headache.answer().SeverityColumn, 35);

    // The context menu's Paste types as well: "150" into the backache field is over 100.
    rig.dialogs.shown.clear();
    DetailForm& backache = open("frmBackache");
    QLineEdit* backPain = field(backache);
    QGuiApplication::clipboard()->setText(QStringLiteral("150"));
    bool pasted = false;
    // QLineEdit runs its context menu with exec, so sendEvent below returns only once the menu
    // closes; the timer, set first, runs inside that menu's event loop, triggers Paste and closes
    // the menu.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu) {
            for (QAction* action : menu->actions()) {
                if (action->text().contains(QLatin1String("Paste"))) {
                    action->trigger();
                    pasted = true;
                }
            }
            menu->close();
        }
    });
    QContextMenuEvent menuEvent(
        QContextMenuEvent::Mouse, QPoint(5, 5), backPain->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(backPain, &menuEvent);
    // pasted stays false if no popup was active or it had no Paste action.
    EXPECT_TRUE(pasted);
    EXPECT_EQ(messages(), QStringList{"Do not enter the value greater than 100."});
    // "150" pasted from the menu ends just like typed "150": the message, the field at "0" and
    // column 32.
    EXPECT_EQ(backPain->text(), QStringLiteral("0"));
    EXPECT_EQ(backache.answer().SeverityColumn, 32);
}

TEST_F(DetailFormTest, TheColumnSurvivesClosingButTheInputsDoNot)
{
    DetailForm& backache = open("frmBackache");
    // Typing 70 and choosing Option3 sets the answer; closing the window without OK unloads the
    // form and leaves question 11 unreported.
    QTest::keyClicks(field(backache), QStringLiteral("70"));
    click(backache, "Option3");
    backache.window()->close(); // closed without OK: nothing is reported
    EXPECT_FALSE(backache.isLoaded());
    EXPECT_EQ(rig.session.QuestionAnswered[11], 0);

    open("frmBackache");
    // Reopening clears the field and the option, yet ScaleValue keeps the 70 typed before.
    EXPECT_EQ(control<QLineEdit>(backache, "Text1")->text(), QString());
    EXPECT_FALSE(control<QAbstractButton>(backache, "Option3")->isChecked());
    EXPECT_EQ(backache.answer().ScaleValue, 70);
    click(backache, "Option1");
    click(backache, "imgOK");
    EXPECT_FALSE(backache.isLoaded());
    // OK stores the question number itself, 11, in QuestionAnswered[11], with column 34; technique
    // 1 gets the fixture's level at column 34 and zero-based technique 0.
    EXPECT_EQ(rig.session.QuestionAnswered[11], 11);
    EXPECT_EQ(rig.session.AnswerColumn[11], 34);
    EXPECT_EQ(rig.session.TechniqueAnswerValues[1][11], fixtureLevel(34, 0));
}

TEST_F(DetailFormTest, AFirstOpeningWithOnlyAnOptionReportsColumn0)
{
    DetailForm& backache = open("frmBackache");
    click(backache, "Option1");
    // With no scale ever entered, OK after an option still reports column 0, and technique 19 gets
    // the fixture level at column 0, index 18.
    click(backache, "imgOK");
    EXPECT_EQ(rig.session.QuestionAnswered[11], 11);
    EXPECT_EQ(rig.session.AnswerColumn[11], 0);
    EXPECT_EQ(rig.session.TechniqueAnswerValues[19][11], fixtureLevel(0, 18));
}

TEST_F(DetailFormTest, OkWithoutDetailsKeepsTheFormOpenAndReportsNothing)
{
    DetailForm& heart = open("frmHeart");
    // One Down picks the first distance, yet OK still refuses: the message, with its leading
    // space, comes in an Ok box titled Pravanta, the form stays open and question 15 keeps 0.
    QTest::keyClick(control<QComboBox>(heart, "Combo1"), Qt::Key_Down);
    click(heart, "imgOK");
    EXPECT_EQ(messages(), QStringList{" Please select the option."});
    EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("Pravanta"));
    EXPECT_TRUE(heart.isVisible());
    EXPECT_EQ(rig.session.QuestionAnswered[15], 0);
    EXPECT_EQ(rig.session.AnswerColumn[15], 0);
}

TEST_F(DetailFormTest, HeartWithNoAdmissionsButAShortWalkIsSevere)
{
    DetailForm& heart = open("frmHeart");
    // Picking 0 in Combo3 gives column 44; adding the shortest distance turns it into 46 on OK,
    // the column CourseRuleTableTest marks as strong heart.
    pick(heart, "Combo3", 0);
    EXPECT_EQ(heart.answer().SeverityColumn, 44);
    auto* distance = control<QComboBox>(heart, "Combo1");
    QTest::keyClick(distance, Qt::Key_Down);
    ASSERT_EQ(distance->currentText(), QStringLiteral("Less than 500"));
    click(heart, "imgOK");
    EXPECT_EQ(rig.session.QuestionAnswered[15], 15);
    EXPECT_EQ(rig.session.AnswerColumn[15], 46);
}

TEST_F(DetailFormTest, SleepWithEveryListAtZeroIsTheMiddleColumn)
{
    DetailForm& sleep = open("frmSleep");
    // All four sleep lists at 0 give column 27 with no message.
    for (const char* list : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
        pick(sleep, list, 0);
    }
    click(sleep, "imgOK");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(rig.session.QuestionAnswered[9], 9);
    EXPECT_EQ(rig.session.AnswerColumn[9], 27);
}

TEST_F(DetailFormTest, ADetailFormAndTheQuestionnairesOptionReplaceEachOther)
{
    auto& questionnaire = rig.forms.get<frmMedicalDetails>();
    questionnaire.show();
    // Clicking the questionnaire's OptHeadache1 sets question 12's column to 35 directly, with no
    // detail form.
    const auto clickOption = [&] {
        QTest::mouseClick(
            questionnaire.control<QAbstractButton>(QStringLiteral("OptHeadache1")), Qt::LeftButton);
    };
    clickOption();
    EXPECT_EQ(rig.session.AnswerColumn[12], 35);

    DetailForm& headache = open("frmHeadache");
    QTest::keyClicks(field(headache), QStringLiteral("50"));
    click(headache, "Option3");
    // OK from the headache form with 50 and Option3 replaces that with 36, and technique 7's level
    // is read from the fixture at index 6.
    click(headache, "imgOK");
    EXPECT_EQ(rig.session.AnswerColumn[12], 36);
    EXPECT_EQ(rig.session.TechniqueAnswerValues[7][12], fixtureLevel(36, 6));

    // Clicking the option again puts 35 back, so whichever answer came last holds both the column
    // and the levels.
    clickOption();
    EXPECT_EQ(rig.session.AnswerColumn[12], 35);
    EXPECT_EQ(rig.session.TechniqueAnswerValues[7][12], fixtureLevel(35, 6));
}

} // namespace
