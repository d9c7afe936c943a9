/*
 * Tests the registration screen frmGeneralDetails. The tests cover its state on load, how its text
 * boxes filter typed, pasted and composed input, which check refuses Next and where focus goes,
 * the too-young path, what a save records, reset, duplicate names, a store held by another
 * program, and the navigation buttons. The fixture registers the screen together with login,
 * welcome and a placeholder for the medical form, then resets its fields and shows it. By default
 * the screen works on the rig's fake user store. HeldStoreRegistrationTest instead passes real
 * UserStores on a file through the second constructor. Answers to dialogs are queued with
 * answerNext before the click that raises them, and shown messages are read back from
 * rig.dialogs.shown.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "home/frmWelcome.h"
#include "store/HeldStore.h"
#include "store/UserStores.h"
#include "support/Doubles.h"
#include "users/ScreenSteps.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"

namespace {

class RegistrationTest : public ::testing::Test {
protected:
    RegistrationTest() : RegistrationTest(nullptr) { }
    // The screen on the stores of a real file instead of the rig's fakes.
    explicit RegistrationTest(UserStores* stores)
    {
        rig.session.AppPath = QStringLiteral("/opt/pravanta");
        if (stores) {
            // The factory dereferences real_ whenever it makes the screen, so real_ must be filled
            // in before the first show below.
            real_.emplace(rig.servicesOn(*stores));
            rig.forms.add(QString::fromLatin1(frmGeneralDetails::kName), [this](Forms& forms) {
                return std::make_unique<frmGeneralDetails>(forms, *real_);
            });
        } else {
            rig.addScreen<frmGeneralDetails>();
        }
        rig.addScreen<frmLogin>();
        rig.addScreen<frmWelcome>();
        // Next shows frmMedicalDetails, and the placeholder lets the tests see that it was shown
        // without needing that screen's real code.
        addPlaceholder(rig.forms, "frmMedicalDetails");
        // Each test then starts with empty entries and no gender chosen.
        details().ResetFields();
        details().show();
    }

    frmGeneralDetails& details() { return rig.forms.get<frmGeneralDetails>(); }
    QLineEdit* edit(const char* name)
    {
        return details().control<QLineEdit>(QString::fromLatin1(name));
    }
    QComboBox* combo(const char* name)
    {
        return details().control<QComboBox>(QString::fromLatin1(name));
    }
    QRadioButton* option(const char* name)
    {
        return details().control<QRadioButton>(QString::fromLatin1(name));
    }
    void type(const char* box, const QString& text) { QTest::keyClicks(edit(box), text); }
    // Setting the edit text rather than the index lets a test enter values that are not in the
    // list, such as month 13.
    void setYear(const QString& year) { combo("cmbYear")->setEditText(year); }
    // Entries that pass every check, with the gender given by a click when asked for.
    void fillValid(const char* gender = "OptSex2")
    {
        type("txtFirstName", QStringLiteral("asha"));
        type("txtLastName", QStringLiteral("rao"));
        type("txtUserName", QStringLiteral("asha"));
        type("txtPassWord", QStringLiteral("Pw1"));
        setYear(QStringLiteral("1980"));
        if (gender) {
            option(gender)->click();
        }
    }
    // The screen acts on the overlay images, so clicking imgNextOvr is what triggers Next.
    void next() { click(details(), "imgNextOvr"); }
    bool shown(const char* screen)
    {
        return rig.forms.screen(QString::fromLatin1(screen)).isVisible();
    }
    // Only the texts are kept, in the order they were shown, so whole sequences of messages can be
    // compared.
    QStringList messages() const
    {
        QStringList texts;
        for (const Dialogs::Message& message : rig.dialogs.shown) {
            texts << message.text;
        }
        return texts;
    }

    TestRig rig;
    // Left empty unless the second constructor was given real stores.
    std::optional<Services> real_;
};

TEST_F(RegistrationTest, LoadsWithTodayInTheDateListsAndNothingRecorded)
{
    // Unloading and showing again reruns the load code; setting MedicalDetailsSaved first lets the
    // test see that loading clears it.
    details().unload();
    rig.session.MedicalDetailsSaved = true;
    details().show();
    EXPECT_EQ(details().window()->windowTitle(), " General Details");
    EXPECT_FALSE(rig.session.MedicalDetailsSaved);

    const auto items = [this](const char* name) {
        QStringList texts;
        for (int i = 0; i < combo(name)->count(); ++i) {
            texts << combo(name)->itemText(i);
        }
        return texts;
    };
    EXPECT_EQ(items("cmbMonth").size(), 12);
    EXPECT_EQ(items("cmbMonth").first(), "1");
    EXPECT_EQ(items("cmbMonth").last(), "12");
    EXPECT_EQ(items("cmbDay").size(), 31);
    EXPECT_EQ(items("cmbDay").last(), "31");
    // The year list has 120 entries, running from the rig's current year down to 119 years before
    // it, and each list starts selected on the rig's today.
    EXPECT_EQ(items("cmbYear").size(), 120);
    EXPECT_EQ(items("cmbYear").first(), "2026");
    EXPECT_EQ(items("cmbYear").last(), "1907");
    EXPECT_EQ(combo("cmbMonth")->currentText(), "12");
    EXPECT_EQ(combo("cmbDay")->currentText(), "13");
    EXPECT_EQ(combo("cmbYear")->currentText(), "2026");

    EXPECT_FALSE(details().control(QStringLiteral("lblHeading"))->isVisible());
    EXPECT_FALSE(details().control(QStringLiteral("lblTopImages"))->isVisible());
    EXPECT_EQ(details().control<QLabel>(QStringLiteral("Label9"))->text(), "  (max 12 characters)");
    EXPECT_EQ(
        details().control(QStringLiteral("imgNext"))->toolTip(), "Click Here For Medical Form.");
    EXPECT_EQ(details().control(QStringLiteral("imgReset"))->toolTip(),
        "Click Here To Reset All The Entries.");
    EXPECT_TRUE(option("OptPollution1")->isChecked());
    EXPECT_TRUE(option("OptMentalStrain1")->isChecked());
    EXPECT_FALSE(option("OptSex1")->isChecked() || option("OptSex2")->isChecked());
}

TEST_F(RegistrationTest, TypedLettersBecomeCapitalsAndTheLimitsHoldForPastedText)
{
    // Letters are made capitals as they are typed, including one sent as a key event with its
    // text. The apostrophe and the space are kept.
    type("txtUserName", QStringLiteral("o'brien "));
    QTest::sendKeyEvent(QTest::Click, edit("txtUserName"), Qt::Key_Eacute, QStringLiteral("\u00e9"),
        Qt::NoModifier);
    type("txtUserName", QStringLiteral("t"));
    EXPECT_EQ(edit("txtUserName")->text(), QStringLiteral("O'BRIEN \u00c9T"));
    type("txtFirstName", QStringLiteral("x1-"));
    EXPECT_EQ(edit("txtFirstName")->text(), "X1-");
    type("txtPassWord", QStringLiteral("aBc d123x"));
    EXPECT_EQ(edit("txtPassWord")->text(), "aBc d123"); // case kept, ninth refused
    EXPECT_EQ(edit("txtPassWord")->echoMode(), QLineEdit::Password);

    // A 30-character paste is cut to each box's limit: 24, 24, 12 and 8 characters.
    QGuiApplication::clipboard()->setText(QString(30, QLatin1Char('N')));
    for (const auto& [box, limit] : {std::pair{"txtFirstName", 24}, std::pair{"txtLastName", 24},
             std::pair{"txtUserName", 12}, std::pair{"txtPassWord", 8}}) {
        edit(box)->clear();
        edit(box)->paste();
        EXPECT_EQ(edit(box)->text().size(), limit) << box;
    }
}

TEST_F(RegistrationTest, PastedAndComposedNamesBecomeCapitalsWithoutControlCharacters)
{
    // Line breaks and tabs go, and so do a zero-width space and a right-to-left override.
    QGuiApplication::clipboard()->setText(QStringLiteral("ra\nvi\u200b\tk\u202e\u00e9"));
    // After the control and format characters are removed, the remaining letters become capitals,
    // including the accented one.
    edit("txtUserName")->paste();
    EXPECT_EQ(edit("txtUserName")->text(), QStringLiteral("RAVIK\u00c9"));

    // A dead key or an input method commits its text without a key press.
    for (const char* box : {"txtFirstName", "txtLastName", "txtUserName"}) {
        edit(box)->clear();
        // An input method event inserts its commit string without any key press, and the name
        // boxes still turn it into capitals.
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("\u00e9a"));
        QCoreApplication::sendEvent(edit(box), &composed);
        EXPECT_EQ(edit(box)->text(), QStringLiteral("\u00c9A")) << box;
    }
    // The password box keeps letters as given, so the same text stays in lower case there.
    edit("txtPassWord")->insert(QStringLiteral("\u00e9a"));
    EXPECT_EQ(edit("txtPassWord")->text(), QStringLiteral("\u00e9a"));
}

TEST_F(RegistrationTest, ThePasswordShowsAStarForEachCharacter)
{
    type("txtPassWord", QStringLiteral("Pw 1"));
    // The space also gets its own star, so four characters show as four stars.
    EXPECT_EQ(edit("txtPassWord")->displayText(), QStringLiteral("****"));
}

TEST_F(RegistrationTest, TheMonthAndDayBoxesShowTwoDigitsWhole)
{
    for (const char* name : {"cmbMonth", "cmbDay"}) {
        QComboBox* box = combo(name);
        box->setCurrentIndex(box->findText(QStringLiteral("12")));
        const QLineEdit* text = box->lineEdit();
        // The width of "12", plus the 4 pixels of QLineEdit padding, plus the text margins, must
        // fit within the box's contents.
        const int needed = text->fontMetrics().horizontalAdvance(QStringLiteral("12"));
        const QMargins margins = text->textMargins();
        // QLineEdit keeps two pixels either side of its text.
        EXPECT_LE(needed + 4 + margins.left() + margins.right(), text->contentsRect().width())
            << name;
    }
}

TEST_F(RegistrationTest, AUserNameOfBlanksCountsAsEmpty)
{
    fillValid();
    // The first name with blanks around it comes back trimmed, and the blank user name is emptied,
    // along with the single message that refuses it.
    edit("txtUserName")->setText(QStringLiteral("    "));
    edit("txtFirstName")->setText(QStringLiteral("  ASHA "));
    next();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, "Please Enter User Name");
    EXPECT_EQ(rig.dialogs.shown[0].title, "Invalid User Name");
    EXPECT_EQ(edit("txtUserName")->text(), "");
    EXPECT_EQ(edit("txtFirstName")->text(), "ASHA");
    EXPECT_TRUE(details().isVisible());
}

TEST_F(RegistrationTest, TodayAsTheBirthDateAsksForTheBirthDate)
{
    fillValid();
    // The current year, together with the default month and day, makes the birth date today's
    // date, and nothing is saved.
    setYear(QStringLiteral("2026"));
    next();
    EXPECT_EQ(messages(), QStringList{" Please Enter Your Birthdate."});
    EXPECT_TRUE(rig.users.entries.empty());
}

TEST_F(RegistrationTest, ARefusedNextSendsTheFocusToTheEntryToMend)
{
    struct Case {
        const char* what;
        const char* gender;
        const char* cleared; // a text box emptied
        const char* month;
        const char* year;
        const char* focus; // the year list, where the focus was, when no entry is named
    };
    // Each case breaks exactly one entry. A month of 13 makes the date invalid and sends focus to
    // cmbMonth. Today's date sends focus to cmbDay. A missing gender names no entry, so focus
    // stays on cmbYear.
    const Case cases[] = {
        {"no user name", "OptSex2", "txtUserName", nullptr, nullptr, "txtUserName"},
        {"no valid date", "OptSex2", nullptr, "13", nullptr, "cmbMonth"},
        {"no first name", "OptSex2", "txtFirstName", nullptr, nullptr, "txtFirstName"},
        {"no last name", "OptSex2", "txtLastName", nullptr, nullptr, "txtLastName"},
        {"no password", "OptSex2", "txtPassWord", nullptr, nullptr, "txtPassWord"},
        {"no gender", nullptr, nullptr, nullptr, nullptr, "cmbYear"},
        {"today as birth date", "OptSex2", nullptr, nullptr, "2026", "cmbDay"},
    };
    for (const Case& c : cases) {
        // Unloading and showing again gives each case fresh controls, so a previous case's entries
        // and focus cannot carry over.
        details().unload();
        details().show();
        fillValid(c.gender);
        if (c.cleared) {
            edit(c.cleared)->clear();
        }
        if (c.month) {
            combo("cmbMonth")->setEditText(QString::fromLatin1(c.month));
        }
        if (c.year) {
            setYear(QString::fromLatin1(c.year));
        }
        // Focus is put on the year list before Next, so a refusal that moves no focus leaves it
        // there.
        combo("cmbYear")->setFocus();
        // Clearing the messages lets each case count only its own single message.
        rig.dialogs.shown.clear();
        next();
        ASSERT_EQ(rig.dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(details().window()->focusWidget(), details().control(c.focus)) << c.what;
    }
}

TEST_F(RegistrationTest, ATooYoungUserMayStayOrGoOnToTheOmkarMaterial)
{
    fillValid();
    // A birth year three years before the current one makes the user too young. Cancel keeps the
    // screen open and leaves TooYoungUser false.
    setYear(QStringLiteral("2023"));
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    next();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].title, "Too Young to practice Yoga.");
    EXPECT_TRUE(details().isVisible());
    EXPECT_FALSE(rig.session.TooYoungUser);

    // Ok unloads the screen and opens the index page in the welcome screen's browser. Neither a
    // user record nor a current user name is created.
    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    next();
    EXPECT_TRUE(rig.session.TooYoungUser);
    EXPECT_FALSE(details().isLoaded());
    EXPECT_TRUE(shown("frmWelcome"));
    ASSERT_FALSE(rig.browsers.made.isEmpty());
    // The page's path is AppPath followed by a relative path that uses backslashes.
    EXPECT_EQ(rig.browsers.made.last()->navigations.last(), "/opt/pravanta\\Courses\\index.htm");
    EXPECT_TRUE(rig.session.CurrentUserName.isEmpty());
    EXPECT_TRUE(rig.users.entries.empty());
}

TEST_F(RegistrationTest, RegisteringWithoutLifestyleClicksSavesEmptyValues)
{
    fillValid();
    next();
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    // Slot 7 holds the gender and slots 8 to 13 the lifestyle answers. Slot 10 is compared as a
    // number.
    const auto& row = rig.session.UsersRow;
    EXPECT_EQ(row[8], QString());
    EXPECT_EQ(row[9], QString());
    EXPECT_EQ(row[10], 0.0);
    // Pollution and exercise were not answered: empty slots, which read as False.
    for (const int slot : {11, 12}) {
        EXPECT_FALSE(row[slot].isValid()) << slot;
        EXPECT_FALSE(row[slot].toBool()) << slot;
    }
    EXPECT_EQ(row[13], QString());
    EXPECT_EQ(row[7], "2");
    EXPECT_EQ(rig.session.UserIsFemale, "True");
    EXPECT_EQ(rig.session.CurrentUserName, "ASHA");

    ASSERT_TRUE(rig.users.entries.contains("ASHA"));
    EXPECT_EQ(rig.users.entries["ASHA"].password, "Pw1");
    EXPECT_EQ(rig.users.entries["ASHA"].user.firstName, "ASHA");
    // The creation date is the rig's today as month/day/year, with a leading space.
    EXPECT_EQ(rig.users.entries["ASHA"].program->createdOn, " 12/13/2026");
    // After saving, the medical form is shown while this screen stays loaded but hidden, so Back
    // can show it again.
    EXPECT_TRUE(shown("frmMedicalDetails"));
    EXPECT_TRUE(details().isLoaded());
    EXPECT_FALSE(details().isVisible());
}

TEST_F(RegistrationTest, EachOptionRecordsItsValueWhenClicked)
{
    fillValid("OptSex1");
    // Within a group the later click wins. Mental strain third then second records "2", and
    // pollution first then second records false.
    for (const char* name : {"OptPosition2", "optNoVehicle", "OptTravel3", "OptPollution1",
             "OptPollution2", "OptExercise1", "OptMentalStrain3", "OptMentalStrain2"}) {
        option(name)->click();
    }
    next();
    const auto& row = rig.session.UsersRow;
    EXPECT_EQ(row[7], "1");
    EXPECT_EQ(rig.session.UserIsFemale, "False");
    EXPECT_EQ(row[8], "3");
    EXPECT_EQ(row[9], "2");
    EXPECT_EQ(row[10], 3.0);
    EXPECT_EQ(row[11], false);
    EXPECT_EQ(row[12], true);
    EXPECT_EQ(row[13], "2"); // Often, then Rare
}

TEST_F(RegistrationTest, ResetClearsItsOptionsAndKeepsWhatWasRecorded)
{
    fillValid("OptSex1");
    for (const char* name : {"OptVehicle1", "OptMentalStrain3", "OptTravel3", "OptExercise2"}) {
        option(name)->click();
    }
    combo("cmbDay")->setEditText(QStringLiteral("2"));
    // Reset unchecks some options but leaves the third mental strain and travel options checked,
    // and it empties the text and puts the day back to today.
    click(details(), "imgResetOvr");

    for (const char* box : {"txtFirstName", "txtLastName", "txtUserName", "txtPassWord"}) {
        EXPECT_EQ(edit(box)->text(), "") << box;
    }
    EXPECT_EQ(combo("cmbDay")->currentText(), "13");
    EXPECT_EQ(combo("cmbYear")->currentText(), "2026");
    for (const char* name :
        {"OptSex1", "OptVehicle1", "OptExercise2", "OptPollution1", "OptMentalStrain1"}) {
        EXPECT_FALSE(option(name)->isChecked()) << name;
    }
    EXPECT_TRUE(option("OptMentalStrain3")->isChecked());
    EXPECT_TRUE(option("OptTravel3")->isChecked());

    // No gender is clicked after the reset, yet Next passes and records "1", the gender chosen
    // before it. Reset clears the marks, not what was recorded.
    fillValid(nullptr);
    next();
    EXPECT_FALSE(messages().contains("Please select the Gender."));
    EXPECT_EQ(rig.session.UsersRow[7], "1");
    EXPECT_EQ(rig.session.UsersRow[8], "1");
    EXPECT_TRUE(shown("frmMedicalDetails"));
}

TEST_F(RegistrationTest, ResetFieldsEmptiesTheDetailsAndTheGenderOptionsOnly)
{
    fillValid("OptSex2");
    option("OptPosition1")->click();
    // ResetFields empties the text and the gender options and puts the year back to the current
    // one, but leaves the other option groups as they were.
    details().ResetFields();
    EXPECT_EQ(edit("txtFirstName")->text(), "");
    EXPECT_EQ(edit("txtPassWord")->text(), "");
    EXPECT_EQ(combo("cmbYear")->currentText(), "2026");
    EXPECT_FALSE(option("OptSex2")->isChecked());
    EXPECT_TRUE(option("OptPosition1")->isChecked());
}

TEST_F(RegistrationTest, ASecondUserOfTheSameNameIsRefused)
{
    UserRecord registered;
    registered.userName = "ASHA";
    // The name is already registered with its own password and no program, so the new registration
    // must leave that entry untouched.
    rig.users.entries["ASHA"] = {registered, "theirs", std::nullopt};
    fillValid();
    next();
    EXPECT_EQ(messages(),
        QStringList{"The User Name ASHA is already registered. Please choose another User Name."});
    EXPECT_EQ(rig.dialogs.shown[0].title, "Pravanta");
    EXPECT_EQ(rig.users.entries["ASHA"].password, "theirs");
    EXPECT_TRUE(rig.session.CurrentUserName.isEmpty());
    EXPECT_TRUE(details().isVisible());
    // Because the refusal comes before anything is saved, the medical form is never even loaded.
    EXPECT_FALSE(rig.forms.isLoaded("frmMedicalDetails"));
}

// A store on a real file, made before the screens.
struct StoreOnFile {
    StoreOnFile()
    {
        // The user is added directly to the file, with a known password and last name that the
        // held-store test checks are still intact afterwards.
        EXPECT_EQ(stores.accounts.addUser(someone(), "hers", "12/13/2026"), SaveOutcome::Saved);
    }
    static UserRecord someone()
    {
        UserRecord user;
        user.userName = "ASHA";
        user.lastName = "IYER";
        return user;
    }
    QTemporaryDir folder;
    // folder is declared first, so it exists before stores opens a file inside it.
    UserStores stores{folder.filePath("users.sqlite")};
};

// Bases are built in the order they are listed, so StoreOnFile's stores already exist when
// RegistrationTest's constructor receives their address.
class HeldStoreRegistrationTest : protected StoreOnFile, public RegistrationTest {
protected:
    HeldStoreRegistrationTest() : RegistrationTest(&stores) { }
};

// ASHA is registered; another program holds the store while somebody registers ASHA again. The
// registration waits for the store or stays on its screen, and never goes on as ASHA: once the
// store is free, the name is refused.
TEST_F(HeldStoreRegistrationTest, ATakenNameWhileTheStoreIsHeldIsNeverTakenOver)
{
    const QString held = "The list of registered users is in use by another program. Choose "
                         "Retry once that program has finished, or Cancel to go back to your "
                         "details.";
    const QString taken =
        "The User Name ASHA is already registered. Please choose another User Name.";
    fillValid();
    {
        // A second program's handle on the same file holds the store for as long as this block
        // lasts.
        HeldStore other(folder.filePath("users.sqlite"));
        ASSERT_TRUE(other.held());
        // Cancel on the held message goes back to the details with nothing saved and no current
        // user.
        rig.dialogs.answerNext(Dialogs::Answer::Cancel);
        next();
        EXPECT_EQ(messages(), QStringList{held});
        EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::RetryCancel);
        EXPECT_TRUE(rig.session.CurrentUserName.isEmpty());
        EXPECT_TRUE(details().isVisible());
        EXPECT_FALSE(rig.forms.isLoaded("frmMedicalDetails"));

        // Retry while it still holds the store asks again; the program lets go meanwhile.
        rig.dialogs.answerNext(Dialogs::Answer::Retry);
        other.letGoAfter(std::chrono::milliseconds(6000));
        next();
    }
    // Once the store is free, the duplicate-name check runs against the file and refuses the name.
    EXPECT_EQ(messages(), (QStringList{held, held, taken}));
    EXPECT_TRUE(rig.session.CurrentUserName.isEmpty());
    EXPECT_FALSE(rig.forms.isLoaded("frmMedicalDetails"));
    // The existing account keeps its original password and last name, so the refused registration
    // wrote nothing over it.
    EXPECT_TRUE(stores.accounts.checkPassword("ASHA", "hers"));
    EXPECT_EQ(stores.accounts.user("ASHA")->lastName, "IYER");
}

TEST_F(RegistrationTest, BackFromTheQuestionnaireNextSavesToTheSameUser)
{
    fillValid();
    next();
    // The second Next saves to the same entry instead of refusing the name as already registered,
    // so only one entry remains and it takes the new last name.
    details().show(); // the questionnaire's Back
    edit("txtLastName")->setText(QStringLiteral("IYER"));
    next();
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    ASSERT_EQ(rig.users.entries.size(), 1u);
    EXPECT_EQ(rig.users.entries["ASHA"].user.lastName, "IYER");
}

TEST_F(RegistrationTest, AStoreThatCannotKeepTheUserSaysSoAndTheRunGoesOn)
{
    // Writes to the fake store fail. One message starting with the quoted text appears, and the
    // user still becomes current and goes on to the medical form.
    rig.users.failWrites = true;
    fillValid();
    next();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_TRUE(rig.dialogs.shown[0].text.startsWith("Your details could not be kept"));
    EXPECT_EQ(rig.session.CurrentUserName, "ASHA");
    EXPECT_TRUE(shown("frmMedicalDetails"));
}

TEST_F(RegistrationTest, SavePrescriptionKeepsWhatTheQuestionnaireFilledIn)
{
    fillValid();
    next();
    auto& session = rig.session;
    // Slot 2 of UserAsanaRow holds the date and slots 3 to 21 hold the 19 levels. For example, k =
    // 1 gives 200 and k = 4 gives 100. Question q is given the answer 3q, so question 16 holds 48.
    session.UserAsanaRow[0] = 0;
    session.UserAsanaRow[1] = 0;
    session.UserAsanaRow[2] = QDate(2026, 12, 14);
    StoredProgram expected;
    expected.createdOn = "12/14/2026";
    for (int k = 1; k <= 19; ++k) {
        session.UserAsanaRow[2 + k] = static_cast<qint16>(100 * (1 + k % 4));
        expected.levels[static_cast<size_t>(k - 1)] = 100 * (1 + k % 4);
    }
    for (int q = 1; q <= 16; ++q) {
        session.QuestionIndexRow[q] = static_cast<qint16>(3 * q);
        expected.answers[static_cast<size_t>(q - 1)] = 3 * q;
    }
    EXPECT_TRUE(details().savePrescription());
    EXPECT_EQ(rig.users.entries["ASHA"].program, expected);
    // With no current user, savePrescription has no user to save to and returns false.
    rig.session.CurrentUserName.clear();
    EXPECT_FALSE(details().savePrescription());
}

TEST_F(RegistrationTest, HomeAndExitGoBackToTheLoginScreen)
{
    for (const char* button : {"imgHomeOvr", "imgExitOvr"}) {
        details().show();
        click(details(), button);
        EXPECT_FALSE(details().isLoaded()) << button;
        EXPECT_TRUE(shown("frmLogin")) << button;
        // Unloading the login screen lets the second button's check start from a hidden login
        // screen.
        rig.forms.screen("frmLogin").unload();
    }
}

TEST_F(RegistrationTest, CreditsShowTheCreditsPageOnTheHomeScreen)
{
    // The credits page opens online in the welcome screen's browser, and the details screen stays
    // loaded behind it.
    click(details(), "imgCreditsOvr");
    EXPECT_TRUE(shown("frmWelcome"));
    ASSERT_FALSE(rig.browsers.made.isEmpty());
    EXPECT_FALSE(rig.browsers.made.last()->offline());
    EXPECT_EQ(rig.browsers.made.last()->navigations.last(), "/opt/pravanta\\Courses\\credits.htm");
    EXPECT_TRUE(details().isLoaded());
}

TEST_F(RegistrationTest, HelpExplainsTheScreen)
{
    // Help raises one dialog that explains the entries, and the screen stays in view.
    click(details(), "imgHelpOvr");
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_TRUE(rig.dialogs.shown[0].text.contains("User Name of up to 12 characters"));
    EXPECT_TRUE(details().isVisible());
}

} // namespace
