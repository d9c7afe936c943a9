/*
 * Drives the login screen through a rig of fakes and checks what each action leaves behind: the
 * dialogs shown, the session fields, the count of program ends, and which screens are visible. The
 * fixture registers the login, welcome and general-details screens, a fake technique player and a
 * placeholder for the medical-details screen, so every way out of the login lands on something
 * observable. Each test starts with the login shown and its user list filled from a fake store of
 * two users. Tests that need a fresh load unload the login and show it again, because the list is
 * filled only after the window is drawn. Dialog answers are queued before the action that raises
 * the dialog.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <QRadioButton>
#include <QTimer>

#include "app/SessionPlayer.h"
#include "core/Translation.h"
#include "home/frmWelcome.h"
#include "support/Doubles.h"
#include "users/ScreenSteps.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"

namespace {

// The technique player as the login's Play sees it: it records what it is asked to play, and
// closes itself once shown.
class FakeTechniquePlayer : public Screen, public SessionPlayer {
    Q_OBJECT
public:
    // Takes SessionPlayer's name as the screen name passed to the Screen base in the constructor
    // below.
    static constexpr const char* kName = SessionPlayer::kName;
    FakeTechniquePlayer(Forms& forms, Services&) : Screen(forms, QString::fromLatin1(kName)) { }

    // Each call appends one line built from its arguments, so a 10-minute session with place "h"
    // records "playCourse 10 h"; the Play tests compare against these exact strings.
    void playCourse(int minutes, const QString& place) override
    {
        played << QStringLiteral("playCourse %1 %2").arg(minutes).arg(place);
    }
    // Recorded under its own prefix, so the tests can tell which of the two course kinds the login
    // chose for an entry.
    void playCourse1(int minutes, const QString& place) override
    {
        played << QStringLiteral("playCourse1 %1 %2").arg(minutes).arg(place);
    }

    QStringList played;
    // Counts loads, so the Play test can check that a heading entry shows no player at all.
    int shownModal = 0;

protected:
    void createControls(QWidget*) override { }
    void Form_Load() override
    {
        ++shownModal;
        // Unloads on a later event-loop pass rather than inside Form_Load, so the showing
        // completes first; the tests call processEvents after Play to let this run.
        QTimer::singleShot(0, this, [this] { unload(); });
    }
};

// The answers here come back as checked radio buttons in the Edit test: gender "2" checks OptSex2,
// travelTime 3 checks OptTravel3, pollution false checks OptPollution2, and exercise true checks
// OptExercise1.
UserRecord asha()
{
    UserRecord user;
    user.userNo = 0;
    user.userName = "ASHA";
    user.firstName = "ASHA";
    user.lastName = "RAO";
    user.registeredOn = QDate(2025, 3, 1);
    user.birthDate = "4/7/1980";
    user.gender = "2";
    user.vehicle = "2";
    user.workingPosition = "1";
    user.travelTime = 3;
    user.pollution = false;
    user.exercise = true;
    user.mentalStrain = "4";
    user.bgMusic = true;
    user.bgMusicClipName = "\\OmBgMusic.wav";
    return user;
}

StoredProgram ashasProgram()
{
    StoredProgram program;
    program.createdOn = "12/14/2026";
    for (int k = 0; k < 19; ++k) {
        // The first six levels (k from 0 to 5) are 200 and the other thirteen are 100; the
        // good-login test reads them back one position later as k from 1 to 19.
        program.levels[static_cast<size_t>(k)] = k < 6 ? 200 : 100;
    }
    for (int q = 0; q < 16; ++q) {
        // Answer q is 3 times (q + 1), so the last one, q = 15, is 48, the value the good-login
        // test expects at QuestionIndexRow[16].
        program.answers[static_cast<size_t>(q)] = 3 * (q + 1);
    }
    return program;
}

class LoginTest : public ::testing::Test {
protected:
    LoginTest()
    {
        // Prefix of the background-music path that the good-login test expects the player to open.
        rig.session.AppPath = "/opt/pravanta";
        rig.addScreen<frmLogin>();
        rig.addScreen<frmWelcome>();
        rig.addScreen<frmGeneralDetails>();
        rig.addScreen<FakeTechniquePlayer>();
        // The registration's Next goes on to this screen, so it must exist for the Edit test to
        // see it shown.
        addPlaceholder(rig.forms, "frmMedicalDetails");
        // Each entry holds the record, its password and an optional stored program.
        rig.users.entries["ASHA"] = {asha(), "Om 1", ashasProgram()};
        UserRecord ravi = asha();
        ravi.userName = "RAVI";
        ravi.gender = "1";
        ravi.bgMusic = false;
        // This user has music off and no stored program, the case the quiet-login test needs.
        rig.users.entries["RAVI"] = {ravi, "ravi", std::nullopt};
        // Showing here means every test begins with the list already filled, or with a failed
        // expectation if it never fills.
        showLogin();
    }
    frmLogin& login() { return rig.forms.get<frmLogin>(); }
    // Shows the login screen and waits for its user list, which it fills once it is drawn.
    void showLogin()
    {
        login().show();
        // Polls for up to 5000 ms until the list holds as many names as the store; checking
        // straight after show would see an empty list.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return users()->count() == qsizetype(rig.users.entries.size()); }, 5000));
    }
    QComboBox* users() { return login().control<QComboBox>(QStringLiteral("UserName")); }
    // Sets both texts directly, without key events, so nothing is validated or pressed until a
    // test clicks.
    void enter(const QString& name, const QString& typed)
    {
        users()->setEditText(name);
        password()->setText(typed);
    }
    // Only the texts of the dialogs shown, in order, so a test can compare the whole sequence at
    // once.
    QStringList messages() const
    {
        QStringList texts;
        for (const Dialogs::Message& message : rig.dialogs.shown) {
            texts << message.text;
        }
        return texts;
    }
    QComboBox* courses() { return login().control<QComboBox>(QStringLiteral("cmbRegCourse")); }
    QLineEdit* password() { return login().control<QLineEdit>(QStringLiteral("txtPassWord1")); }
    // Sent to the window, so it reaches whichever control has the focus.
    void pressEscape() { QTest::keyClick(login().window(), Qt::Key_Escape); }

    TestRig rig;
};

TEST_F(LoginTest, LoadsWithItsCaptionCourseMenuAndTooYoungCleared)
{
    // The menu has two headings, six RH entries and four PH entries; its current text is not among
    // the items, so nothing is chosen yet.
    EXPECT_EQ(login().window()->windowTitle(), QStringLiteral("Pravanta(Login)"));
    QStringList entries;
    for (int i = 0; i < courses()->count(); ++i) {
        entries << courses()->itemText(i);
    }
    EXPECT_EQ(entries,
        (QStringList{"Relief in Home", ".....RH-10 Minutes", ".....RH-20 Minutes",
            ".....RH-30 Minutes", ".....RH-40 Minutes", ".....RH-50 Minutes", ".....RH-60 Minutes",
            "Prevention (Home)", ".....PH-15 Minutes", ".....PH-30 Minutes", ".....PH-45 Minutes",
            ".....PH-60 Minutes"}));
    EXPECT_EQ(courses()->currentText(), QStringLiteral("Regular Courses..."));
    for (const char* name : {"Image1", "UserName", "imgOK", "imgOK1", "imgEdit", "imgEdit1",
             "imgPlay", "imgPlay1", "imgNewUser", "imgNewUser1", "imgQuickTour", "imgQuickTour1",
             "imgExit", "imgExitOvr"}) {
        EXPECT_NE(login().control(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(login().control(QStringLiteral("imgNewUser"))->toolTip(),
        QStringLiteral("New User Registration Form"));
    EXPECT_EQ(login().control(QStringLiteral("imgQuickTour"))->toolTip(),
        QStringLiteral("Pravanta Tour"));
}

TEST_F(LoginTest, EveryShowingStartsFromLoad)
{
    // Unloading and showing again must run the load afresh: the flag set beforehand is cleared,
    // and the menu is rebuilt to 12 entries rather than growing to 24.
    login().unload();
    rig.session.TooYoungUser = true;
    login().show();
    EXPECT_FALSE(rig.session.TooYoungUser);
    EXPECT_EQ(courses()->count(), 12);
}

TEST_F(LoginTest, ThePasswordTakesEightCharactersShownAsStars)
{
    // An empty box, as designed: no grey hint in it, its name is for screen readers.
    EXPECT_TRUE(password()->placeholderText().isEmpty());
    EXPECT_EQ(password()->accessibleName(), QStringLiteral("Password"));
    password()->setFocus();
    // Nine letters typed, but the box keeps only the first eight.
    QTest::keyClicks(password(), QStringLiteral("abcdefghi"));
    EXPECT_EQ(password()->text(), QStringLiteral("abcdefgh"));
    EXPECT_EQ(password()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(password()->displayText(), QStringLiteral("********"));
}

TEST_F(LoginTest, EnterInThePasswordBoxPressesOk)
{
    QSignalSpy ok(
        login().control<QAbstractButton>(QStringLiteral("imgOK1")), &QAbstractButton::clicked);
    // A plain letter must not press OK; only Return does.
    QTest::keyClick(password(), Qt::Key_A);
    EXPECT_EQ(ok.count(), 0);
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_EQ(ok.count(), 1);
}

TEST_F(LoginTest, EscapeAsksWithAnEmptyPromptAndCancelLeavesTheScreenAsItWas)
{
    QTest::keyClicks(password(), QStringLiteral("secret"));
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    // Cancel must leave the typed password in place and must not end the program.
    pressEscape();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text, QString());
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("End Pravanta Session?"));
    EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::OkCancel);
    EXPECT_TRUE(login().isVisible());
    EXPECT_EQ(password()->text(), QStringLiteral("secret"));
    // programEnds counts how often the rig was asked to end the program.
    EXPECT_EQ(rig.programEnds, 0);
}

// The window manager's close button asks as Esc does: Cancel keeps the program running, OK ends it.
TEST_F(LoginTest, TheWindowsCloseButtonAsksAsEscapeDoes)
{
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    // Closing the window raises the same question; the second close below is answered OK and ends
    // the program once.
    login().window()->close();
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("End Pravanta Session?"));
    EXPECT_TRUE(login().isVisible());
    EXPECT_EQ(rig.programEnds, 0);

    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    login().window()->close();
    EXPECT_EQ(rig.dialogs.shown.size(), 2);
    EXPECT_EQ(rig.programEnds, 1);
}

TEST_F(LoginTest, EscapeAsksFromEveryControlButAnOpenListClosesFirst)
{
    // The password box, the editable part of the user box, and the course menu each get their own
    // Esc.
    for (QWidget* control : QList<QWidget*>{password(), users()->lineEdit(), courses()}) {
        rig.dialogs.shown.clear();
        control->setFocus();
        rig.dialogs.answerNext(Dialogs::Answer::Cancel);
        QTest::keyClick(control, Qt::Key_Escape);
        ASSERT_EQ(rig.dialogs.shown.size(), 1) << control->objectName().toStdString();
        EXPECT_EQ(rig.dialogs.shown[0].title, QStringLiteral("End Pravanta Session?"));
    }

    // Esc closes the open list; the release that follows asks nothing.
    rig.dialogs.shown.clear();
    // With the user list open, the Esc press goes to the popup and closes it; the release that
    // follows on the user box must not ask.
    users()->showPopup();
    QWidget* list = QApplication::activePopupWidget();
    ASSERT_NE(list, nullptr);
    QTest::keyPress(list, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyRelease(users(), Qt::Key_Escape);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_EQ(rig.programEnds, 0);
}

TEST_F(LoginTest, TheCourseMenuTakesNoTypedText)
{
    courses()->setFocus();
    // The menu is not editable, so typed letters leave the shown text unchanged.
    QTest::keyClicks(courses(), QStringLiteral("xyz"));
    EXPECT_EQ(courses()->currentText(), QStringLiteral("Regular Courses..."));
}

TEST_F(LoginTest, TypedAndPastedUserNamesLogInAsTheirCapitals)
{
    users()->setFocus();
    // Typed lower case is shown in capitals.
    QTest::keyClicks(users()->lineEdit(), QStringLiteral("ravi"));
    EXPECT_EQ(users()->currentText(), QStringLiteral("RAVI"));
    // A pasted line break inside the name is dropped, so this text still logs in as the stored
    // capitalised name.
    users()->setEditText(QStringLiteral("ra\nvi"));
    password()->setText(QStringLiteral("ravi"));
    click(login(), "imgOK1");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(rig.session.CurrentUserName, QStringLiteral("RAVI"));
}

TEST_F(LoginTest, AUserStoredWithAnInvisibleCharacterInTheNameStillLogsIn)
{
    // Registered before registration dropped such characters.
    const QString stored = QStringLiteral("ME\u200bERA");
    UserRecord meera = asha();
    meera.userName = stored;
    rig.users.entries[stored] = {meera, "m", std::nullopt};
    // Unloads and shows again so the load reads the store with the new entry.
    login().unload();
    showLogin();
    users()->setCurrentIndex(users()->findText(stored));
    password()->setText(QStringLiteral("m"));
    click(login(), "imgOK1");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(rig.session.CurrentUserName, stored);
}

TEST_F(LoginTest, EscapeAndOkEndTheProgram)
{
    rig.dialogs.answerNext(Dialogs::Answer::Ok);
    pressEscape();
    EXPECT_EQ(rig.programEnds, 1);
    EXPECT_FALSE(login().isLoaded());
}

TEST_F(LoginTest, TheUserListIsFilledFromTheStoreOnEveryLoad)
{
    QStringList names;
    for (int i = 0; i < users()->count(); ++i) {
        names << users()->itemText(i);
    }
    EXPECT_EQ(names, (QStringList{"ASHA", "RAVI"}));
    // Both stored names are listed, but the edit text is left empty so no user is chosen.
    EXPECT_EQ(users()->currentText(), "");
    UserRecord registered;
    registered.userName = "ZOE";
    rig.users.entries["ZOE"] = {registered, "z", std::nullopt};
    // Adding a third entry and loading again gives 3, so each load reads the store again instead
    // of keeping the old list.
    login().unload();
    showLogin();
    EXPECT_EQ(users()->count(), 3);
}

TEST_F(LoginTest, TheOnlyRegisteredUserIsChosenAndThePasswordAsked)
{
    // With a single stored user, that user is chosen at index 0 and the focus goes to the empty
    // password box.
    rig.users.entries.erase("RAVI");
    login().unload();
    showLogin();
    EXPECT_EQ(users()->currentText(), "ASHA");
    EXPECT_EQ(users()->currentIndex(), 0);
    EXPECT_TRUE(password()->text().isEmpty());
    EXPECT_EQ(login().window()->focusWidget(), password());
    // A name typed before the list came stays as typed.
    login().unload();
    login().show();
    // Text typed after show but before the list arrives is kept, not replaced by the only user.
    users()->setEditText(QStringLiteral("RA"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return users()->count() == 1; }, 5000));
    EXPECT_EQ(users()->currentText(), "RA");
}

TEST_F(LoginTest, TheUserListIsFilledOnceTheScreenHasBeenDrawnAndKeepsWhatWasTyped)
{
    login().unload();
    login().show();
    // Right after show the list is still empty, which shows it is filled only after drawing.
    EXPECT_EQ(users()->count(), 0);
    users()->setEditText(QStringLiteral("AS"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return users()->count() == 2; }, 5000));
    EXPECT_TRUE(login().window()->windowHandle()->isExposed());
    EXPECT_EQ(users()->currentText(), QStringLiteral("AS"));
}

TEST_F(LoginTest, AUserChosenFromAReminderIsChosenInTheListOnceAndThePasswordIsAsked)
{
    login().unload();
    // As the command line gives it, in any case.
    login().chooseUser(QStringLiteral("ravi"));
    showLogin();
    EXPECT_EQ(users()->currentText(), "RAVI");
    EXPECT_TRUE(password()->text().isEmpty());
    // OK then asks for the password, showing that choosing the user left the password empty.
    click(login(), "imgOK1");
    EXPECT_EQ(messages(), QStringList{"Please enter your Password"});
    // The next visit starts afresh; a name not stored chooses nobody.
    login().unload();
    showLogin();
    // The choice applies to one load only, and a name not in the store chooses nobody.
    EXPECT_EQ(users()->currentText(), "");
    login().unload();
    login().chooseUser(QStringLiteral("NOBODY"));
    showLogin();
    EXPECT_EQ(users()->currentText(), "");
}

TEST_F(LoginTest, ALoginIsRefusedPlainlyUntilNameAndPasswordMatch)
{
    // Each case gives the texts entered, the one message expected, the control that should get the
    // focus, and the password text left afterwards.
    struct Case {
        const char* name;
        const char* password;
        const char* message;
        const char* focus;
        const char* passwordAfter;
    };
    // An empty or unknown name keeps the password and focuses the user box; a wrong password,
    // whether it differs only in letter case or belongs to another user, clears the box and
    // focuses it.
    const Case cases[] = {
        {"", "Om 1", "Please select your User Name from the list.", "UserName", "Om 1"},
        {"NOBODY", "Om 1", "Please select your User Name from the list.", "UserName", "Om 1"},
        {"ASHA", "", "Please enter your Password", "txtPassWord1", ""},
        {"ASHA", "om 1", "The Password is not correct. Please try again.", "txtPassWord1", ""},
        {"RAVI", "Om 1", "The Password is not correct. Please try again.", "txtPassWord1", ""},
    };
    // The focus checks read QApplication::focusWidget, which needs the login's window to be active
    // first.
    login().window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(login().window()));
    for (const Case& c : cases) {
        rig.dialogs.shown.clear();
        enter(c.name, c.password);
        login().control<QAbstractButton>(QStringLiteral("imgOK1"))->click();
        ASSERT_EQ(messages(), QStringList{c.message}) << c.name;
        EXPECT_EQ(rig.dialogs.shown[0].title, "Pravanta");
        EXPECT_EQ(password()->text(), c.passwordAfter) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), login().control(c.focus)) << c.name;
        EXPECT_TRUE(login().isVisible());
        EXPECT_TRUE(rig.session.CurrentUserName.isEmpty());
    }
}

// The user box's text field, where the focus is, says what it is for whatever it holds: before a
// login and after a refused one, which keeps the name typed.
TEST_F(LoginTest, TheUserBoxKeepsItsNameAfterARefusedLogin)
{
    // Reads the accessible name of the user box's text field, giving an empty string when no
    // interface is found.
    const auto said = [this] {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(users()->lineEdit());
        return field ? field->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(said(), "User Name");
    enter("ASHA", "om 1");
    login().control<QAbstractButton>(QStringLiteral("imgOK1"))->click();
    ASSERT_EQ(messages(), QStringList{"The Password is not correct. Please try again."});
    EXPECT_EQ(users()->currentText(), "ASHA");
    EXPECT_EQ(said(), "User Name");
}

TEST_F(LoginTest, AGoodLoginBringsTheUserAndTheirProgramBackAndOpensTheHomeScreen)
{
    enter("ASHA", "");
    QTest::keyClicks(password(), QStringLiteral("Om 1"));
    QTest::keyClick(password(), Qt::Key_Return);
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_FALSE(login().isLoaded());
    EXPECT_TRUE(rig.forms.screen("frmWelcome").isVisible());

    const Session& session = rig.session;
    EXPECT_EQ(session.CurrentUserName, "ASHA");
    // UsersRow[4] holds the last name and UsersRow[13] the mental-strain answer.
    EXPECT_EQ(session.UsersRow[4], "RAO");
    EXPECT_EQ(session.UsersRow[13], "4");
    EXPECT_EQ(session.UserAsanaRow[2], QDate(2026, 12, 14));
    for (int k = 1; k <= 19; ++k) {
        // Position 2 + k holds level k - 1, so k up to 6 covers the six levels of 200.
        EXPECT_EQ(session.UserAsanaRow[2 + k].toInt(), k <= 6 ? 200 : 100) << k;
    }
    EXPECT_EQ(session.QuestionIndexRow[16].toInt(), 48);
    EXPECT_EQ(session.UserIsFemale, "True");
    EXPECT_EQ(session.AsanaNames[1], "Relaxation");
    // Music was on when the user left it, so it plays again.
    EXPECT_EQ(session.CurrentBgMusicClip, "\\OmBgMusic.wav");
    EXPECT_TRUE(session.BgMusicOn);
    ASSERT_NE(rig.media.backgroundPlayer(), nullptr);
    // The app path, then the folder with backslashes, then the clip, whose own leading backslash
    // gives the doubled separator.
    EXPECT_EQ(rig.media.backgroundPlayer()->opened,
        QStringList{"/opt/pravanta\\Courses\\WaveFiles\\\\OmBgMusic.wav"});
}

TEST_F(LoginTest, AUserWhoseMusicWasOffAndWhoHasNoProgramYetLogsInQuietly)
{
    // A stale value left in the row must be cleared to an invalid QVariant when the user has no
    // stored program.
    rig.session.UserAsanaRow[5] = 300; // left by someone earlier in the run
    enter("RAVI", "ravi");
    login().control<QAbstractButton>(QStringLiteral("imgOK1"))->click();
    EXPECT_EQ(rig.session.CurrentUserName, "RAVI");
    EXPECT_EQ(rig.session.UserIsFemale, "False");
    EXPECT_FALSE(rig.session.BgMusicOn);
    EXPECT_FALSE(rig.session.UserAsanaRow[5].isValid());
    // The background player may never have been made, or made but asked to open nothing; either
    // passes.
    EXPECT_TRUE(
        rig.media.backgroundPlayer() == nullptr || rig.media.backgroundPlayer()->opened.isEmpty());
    EXPECT_TRUE(rig.forms.screen("frmWelcome").isVisible());
}

TEST_F(LoginTest, EditOpensTheRegistrationOnTheUserAndSavesToThem)
{
    enter("ASHA", "Om 1");
    // Edit leaves the login and opens the registration filled from the chosen user, password
    // included.
    login().control<QAbstractButton>(QStringLiteral("imgEdit1"))->click();
    EXPECT_FALSE(login().isLoaded());
    auto& details = rig.forms.get<frmGeneralDetails>();
    ASSERT_TRUE(details.isVisible());
    const auto text = [&details](const char* name) {
        return details.control<QLineEdit>(QString::fromLatin1(name))->text();
    };
    const auto checked = [&details](const char* name) {
        return details.control<QRadioButton>(QString::fromLatin1(name))->isChecked();
    };
    EXPECT_EQ(text("txtFirstName"), "ASHA");
    EXPECT_EQ(text("txtLastName"), "RAO");
    EXPECT_EQ(text("txtUserName"), "ASHA");
    EXPECT_EQ(text("txtPassWord"), "Om 1");
    // The last part of the stored birth date becomes the year and the first part the month.
    EXPECT_EQ(details.control<QComboBox>("cmbYear")->currentText(), "1980");
    EXPECT_EQ(details.control<QComboBox>("cmbMonth")->currentText(), "4");
    for (const char* name : {"OptSex2", "OptVehicle2", "OptPosition1", "OptTravel3",
             "OptPollution2", "OptExercise1", "OptMentalStrain4"}) {
        EXPECT_TRUE(checked(name)) << name;
    }
    EXPECT_FALSE(checked("OptPollution1"));
    EXPECT_FALSE(checked("OptMentalStrain1"));

    details.control<QLineEdit>("txtLastName")->setText("IYER");
    // Next saves: the store still holds two entries, so the user is updated rather than added, and
    // the registration date and program are kept.
    details.control<QAbstractButton>("imgNextOvr")->click();
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    ASSERT_EQ(rig.users.entries.size(), 2u);
    const FakeUserData::Entry& stored = rig.users.entries["ASHA"];
    EXPECT_EQ(stored.user.lastName, "IYER");
    EXPECT_EQ(stored.user.mentalStrain, "4"); // answers not clicked again stay as they were
    EXPECT_EQ(stored.user.registeredOn, QDate(2025, 3, 1));
    EXPECT_EQ(stored.program, ashasProgram());
    EXPECT_TRUE(rig.forms.screen("frmMedicalDetails").isVisible());
}

TEST_F(LoginTest, PlayPlaysTheChosenHomeSessionAndHeadingsPlayNothing)
{
    // Indexed by menu entry: the headings at 0 and 7 play nothing, RH entries call playCourse with
    // their minutes, PH entries call playCourse1, and the place is always "h".
    const QStringList expected = {"", "playCourse 10 h", "playCourse 20 h", "playCourse 30 h",
        "playCourse 40 h", "playCourse 50 h", "playCourse 60 h", "", "playCourse1 15 h",
        "playCourse1 30 h", "playCourse1 45 h", "playCourse1 60 h"};
    auto& player = rig.forms.get<FakeTechniquePlayer>();
    for (int entry = 0; entry < courses()->count(); ++entry) {
        player.played.clear();
        const int shownBefore = player.shownModal;
        courses()->setCurrentIndex(entry);
        login().control<QAbstractButton>(QStringLiteral("imgPlay1"))->click();
        processEvents();
        const QString wanted = expected[entry];
        EXPECT_EQ(player.played, wanted.isEmpty() ? QStringList() : QStringList{wanted}) << entry;
        // A heading must not show the player; a course shows it exactly once.
        EXPECT_EQ(player.shownModal - shownBefore, wanted.isEmpty() ? 0 : 1) << entry;
    }
    player.played.clear();
    // With nothing chosen, Play plays nothing.
    courses()->setCurrentIndex(-1);
    login().control<QAbstractButton>(QStringLiteral("imgPlay1"))->click();
    EXPECT_TRUE(player.played.isEmpty());
}

// The menu speaks the program's language; the course played is the one chosen, whatever its
// entry reads.
TEST_F(LoginTest, TheCourseMenuIsShownTranslatedAndPlaysTheCourseChosen)
{
    // Loads the "eo" catalogue for as long as this object lives; the login is loaded again so the
    // menu is built in that language.
    const Translation translation(QStringLiteral(PRAVANTA_TEST_TRANSLATIONS), {"eo"});
    login().unload();
    showLogin();
    EXPECT_EQ(courses()->currentText(), QStringLiteral("Regulaj kursoj..."));
    EXPECT_EQ(courses()->itemText(2), QStringLiteral(".....RH-20 Minutoj"));
    // This entry is left untranslated, yet it still plays 30 minutes, so the course comes from the
    // entry chosen, not from its text.
    EXPECT_EQ(courses()->itemText(3), QStringLiteral(".....RH-30 Minutes"));
    auto& player = rig.forms.get<FakeTechniquePlayer>();
    for (const auto& [entry, wanted] :
        {std::pair{2, "playCourse 20 h"}, std::pair{3, "playCourse 30 h"}}) {
        player.played.clear();
        courses()->setCurrentIndex(entry);
        login().control<QAbstractButton>(QStringLiteral("imgPlay1"))->click();
        processEvents();
        EXPECT_EQ(player.played, QStringList{QString::fromLatin1(wanted)}) << entry;
    }
}

TEST_F(LoginTest, AProblemWithTheStoredUsersIsToldOnceARun)
{
    // Makes the store report this problem; two loads in a row must show it only once.
    rig.users.problemText = "The list of registered users could not be read.";
    login().unload();
    showLogin();
    login().unload();
    showLogin();
    EXPECT_EQ(messages(), QStringList{"The list of registered users could not be read."});
}

TEST_F(LoginTest, AStoreHeldByAnotherProgramIsAskedAboutUntilItIsFreeOrTheUserQuits)
{
    const QString held = "The list of registered users is in use by another program. Choose "
                         "Retry once that program has finished, or Cancel to quit Pravanta.";
    login().unload();
    rig.users.lockedAsked = 0;
    // The store reports itself held this many times, and each time is answered Retry, so the reads
    // reach 3: two held and one free.
    rig.users.lockedAnswers = 2;
    rig.dialogs.answerNext(Dialogs::Answer::Retry);
    rig.dialogs.answerNext(Dialogs::Answer::Retry);
    showLogin();
    EXPECT_EQ(messages(), (QStringList{held, held}));
    EXPECT_EQ(rig.dialogs.shown[0].buttons, Dialogs::Buttons::RetryCancel);
    EXPECT_EQ(rig.dialogs.shown[0].icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(rig.users.lockedAsked, 3);
    EXPECT_EQ(rig.programEnds, 0);

    login().unload();
    // Held once more and answered Cancel, which ends the program; the wait is needed because the
    // list is read only after drawing.
    rig.users.lockedAnswers = 1;
    rig.dialogs.answerNext(Dialogs::Answer::Cancel);
    login().show();
    EXPECT_TRUE(QTest::qWaitFor([this] { return rig.programEnds == 1; }, 5000));
    // Messages are not cleared between the two rounds, so the total is three.
    EXPECT_EQ(messages(), (QStringList{held, held, held}));
}

TEST_F(LoginTest, ExitEndsTheProgramWithoutAsking)
{
    // Exit ends the program at once and unloads the login without asking.
    login().control<QAbstractButton>(QStringLiteral("imgExitOvr"))->click();
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_EQ(rig.programEnds, 1);
    EXPECT_FALSE(login().isLoaded());
}

} // namespace

#include "frmLoginTest.moc"
