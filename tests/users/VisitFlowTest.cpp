#include <gtest/gtest.h>

#include <memory>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "ProgramScreens.h"
#include "app/SessionPlayer.h"
#include "store/UserStores.h"
#include "support/Doubles.h"
#include "users/ScreenSteps.h"

// Several people share the program at one desk. Whatever way one of them leaves, the next one
// sees and changes nothing of theirs: each path through the real screens, on a real store, in
// one run and across restarts.
namespace {

const QString kAppPath = QStringLiteral("/opt/pravanta");

// One run of the program: every real screen, the real store over the test's file, doubles for
// the display, the clock, the media and the browser.
struct ProgramRun {
    explicit ProgramRun(const QString& file)
        : store(file), services{rig.session, rig.forms, rig.dialogs, rig.display, rig.clock,
                           rig.browsers, rig.media, rig.printing, store.accounts, store.journal,
                           store.reminderSettings, store.userFiles, store.workBreaks, rig.help},
          steps(rig)
    {
        rig.session.AppPath = kAppPath;
        rig.media.playableMovies = {kAppPath + QStringLiteral("\\Courses\\PV001.swf")};
        addProgramScreens(rig.forms, services);
    }

    TestRig rig;
    UserStores store;
    Services services;
    Steps steps;
};

struct Person {
    const char* first;
    const char* last;
    const char* name;
    const char* password;
    const char* year = "1980";
};

const Person kAsha{"asha", "rao", "asha", "Asha pw"};
const Person kBob{"bob", "iyer", "bob", "Bob pw"};
const Person kRavi{"ravi", "nair", "ravi", "Ravi pw"};

// One option of each of the sixteen questions.
const char* const kAnswers[] = {"OptAngry2", "OptFear1", "OptShout1", "OptBlame2", "OptTired3",
    "OptUneasy2", "OptConcentrate2", "OptMemory3", "OptSleep3", "OptDream2", "OptBackache1",
    "OptHeadache1", "OptHypertension1", "OptSurgery1", "OptHeart1", "OptSchedule2"};

class VisitFlowTest : public ::testing::Test {
protected:
    VisitFlowTest() { restart(); }

    // The program ends and starts again over the same store.
    void restart()
    {
        run.reset();
        run = std::make_unique<ProgramRun>(folder.filePath(QStringLiteral("users.sqlite")));
    }

    Screen& screen(const char* name) { return run->rig.forms.screen(QString::fromLatin1(name)); }
    bool visible(const char* name) { return screen(name).isVisible(); }
    bool loaded(const char* name) { return run->rig.forms.isLoaded(QString::fromLatin1(name)); }
    Session& session() { return run->rig.session; }
    UserStores& store() { return run->store; }
    QStringList messages()
    {
        QStringList texts;
        for (const Dialogs::Message& shown : run->rig.dialogs.shown) {
            texts << shown.text;
        }
        run->rig.dialogs.shown.clear();
        return texts;
    }
    QString text(const char* screenName, const char* control)
    {
        if (auto* edit = screen(screenName).control<QLineEdit>(QString::fromLatin1(control))) {
            return edit->text();
        }
        return QString();
    }
    bool checked(const char* screenName, const char* option)
    {
        return screen(screenName)
            .control<QAbstractButton>(QString::fromLatin1(option))
            ->isChecked();
    }

    void showLogin()
    {
        if (!visible("frmLogin")) {
            screen("frmLogin").show();
        }
    }

    // From the login screen through the disclaimer and the tour request to the registration.
    void startRegistration()
    {
        showLogin();
        run->steps.then([this] {
            run->steps.then([this] { click(screen("frmQTRequest"), "imgNewUserRegOvr"); });
            click(screen("frmDisclaimer"), "cmdAgree");
        });
        click(screen("frmLogin"), "imgNewUser1");
        ASSERT_TRUE(visible("frmGeneralDetails"));
    }

    void fillDetails(const Person& person)
    {
        Screen& details = screen("frmGeneralDetails");
        for (const char* box : {"txtFirstName", "txtLastName", "txtUserName", "txtPassWord"}) {
            details.control<QLineEdit>(QString::fromLatin1(box))->clear();
        }
        QTest::keyClicks(details.control<QLineEdit>("txtFirstName"), person.first);
        QTest::keyClicks(details.control<QLineEdit>("txtLastName"), person.last);
        QTest::keyClicks(details.control<QLineEdit>("txtUserName"), person.name);
        QTest::keyClicks(details.control<QLineEdit>("txtPassWord"), person.password);
        details.control<QComboBox>("cmbYear")->setEditText(QString::fromLatin1(person.year));
        details.control<QAbstractButton>("OptSex2")->click();
    }

    // A new user, registered up to the questionnaire.
    void registerUser(const Person& person)
    {
        startRegistration();
        fillDetails(person);
        click(screen("frmGeneralDetails"), "imgNextOvr");
        ASSERT_TRUE(visible("frmMedicalDetails")) << messages().join(" | ").toStdString();
    }

    void answerAndSave()
    {
        Screen& questions = screen("frmMedicalDetails");
        for (const char* option : kAnswers) {
            click(questions, option);
        }
        click(questions, "imgSaveOvr");
        ASSERT_FALSE(loaded("frmMedicalDetails")) << messages().join(" | ").toStdString();
    }

    // A registered user on the login screen, by OK or by Edit.
    void logIn(const Person& person, const char* button = "imgOK1")
    {
        showLogin();
        Screen& login = screen("frmLogin");
        login.control<QComboBox>("UserName")
            ->setEditText(QString::fromLatin1(person.name).toUpper());
        QTest::keyClicks(login.control<QLineEdit>("txtPassWord1"), person.password);
        click(login, button);
        ASSERT_FALSE(loaded("frmLogin")) << messages().join(" | ").toStdString();
    }

    // Registered and saved in a run of their own, so that the next run finds them stored.
    void registerAndSave(const Person& person)
    {
        registerUser(person);
        answerAndSave();
        restart();
    }

    // Home on the home screen, back to the login screen.
    void homeFromWelcome()
    {
        click(screen("frmWelcome"), "imgHomeOvr");
        ASSERT_TRUE(visible("frmLogin"));
    }

    void expectNothingOfAUser()
    {
        EXPECT_TRUE(session().CurrentUserName.isEmpty());
        EXPECT_FALSE(session().UsersRow[1].isValid());
        EXPECT_FALSE(session().UserAsanaRow[3].isValid());
        EXPECT_FALSE(session().MedicalDetailsSaved);
        for (int q = 1; q <= 16; ++q) {
            EXPECT_EQ(session().QuestionAnswered[q], 0) << q;
        }
        for (const char* name : {"frmGeneralDetails", "frmMedicalDetails", "frmWelcome",
                 "frmFurtherProgram", "frmPProgram", "frmBackache", "frmProgress"}) {
            EXPECT_FALSE(loaded(name)) << name;
        }
    }

    QTemporaryDir folder;
    std::unique_ptr<ProgramRun> run;
};

TEST_F(VisitFlowTest, AnEditFormLeftBehindNeverReachesTheNextUser)
{
    registerAndSave(kAsha);
    registerUser(kBob);
    restart();

    // ASHA edits her details as far as the questionnaire and goes Home from there.
    logIn(kAsha, "imgEdit1");
    ASSERT_TRUE(visible("frmGeneralDetails"));
    EXPECT_EQ(text("frmGeneralDetails", "txtUserName"), "ASHA");
    click(screen("frmGeneralDetails"), "imgNextOvr");
    click(screen("frmMedicalDetails"), "imgHomeOvr");
    expectNothingOfAUser();

    // BOB has not saved his questionnaire: Further Program sends him there, and Back shows a
    // registration form with nothing of ASHA's in it.
    logIn(kBob);
    click(screen("frmWelcome"), "imgFurtherProgramOvr");
    EXPECT_EQ(messages(), QStringList{"Please Fill the Medical Details First."});
    ASSERT_TRUE(visible("frmMedicalDetails"));
    click(screen("frmMedicalDetails"), "imgBackOvr");
    ASSERT_TRUE(visible("frmGeneralDetails"));
    for (const char* box : {"txtFirstName", "txtLastName", "txtUserName", "txtPassWord"}) {
        EXPECT_EQ(text("frmGeneralDetails", box), "") << box;
    }
    click(screen("frmGeneralDetails"), "imgHomeOvr");

    // Edit, then Credits and Home on the home screen: the form does not stay behind the login.
    logIn(kAsha, "imgEdit1");
    click(screen("frmGeneralDetails"), "imgCreditsOvr");
    ASSERT_TRUE(visible("frmWelcome"));
    homeFromWelcome();
    expectNothingOfAUser();

    restart();
    EXPECT_TRUE(store().accounts.checkPassword("ASHA", "Asha pw"));
    EXPECT_TRUE(store().accounts.checkPassword("BOB", "Bob pw"));
    EXPECT_EQ(store().accounts.userNames(), (QStringList{"ASHA", "BOB"}));
}

TEST_F(VisitFlowTest, GoingBackToTheLoginEndsTheVisitWhicheverWayTheHomeScreenComesBack)
{
    registerAndSave(kAsha);
    logIn(kAsha);
    click(screen("frmWelcome"), "cmdMusicOff");
    homeFromWelcome();
    expectNothingOfAUser();

    // The quick tour's way to registration, then Credits: a home screen with nobody's program.
    run->steps.then([this] {
        run->steps.then([this] { click(screen("frmDisclaimer"), "cmdAgree"); });
        click(screen("frmPTour1"), "imgNewUserOvr");
    });
    click(screen("frmLogin"), "imgQuickTour1");
    ASSERT_TRUE(visible("frmGeneralDetails"));
    click(screen("frmGeneralDetails"), "imgCreditsOvr");
    ASSERT_TRUE(visible("frmWelcome"));
    click(screen("frmWelcome"), "imgPProgramOvr");
    EXPECT_EQ(messages(), QStringList{"Please register as new user first."});
    EXPECT_FALSE(loaded("frmPProgram"));
    click(screen("frmWelcome"), "imgMusicOff"); // music on, for nobody's account
    homeFromWelcome();

    // A session from the login's course menu, without a login: its Exit comes back here.
    Screen& login = screen("frmLogin");
    login.control<QComboBox>("cmbRegCourse")->setCurrentIndex(1); // RH-10
    run->steps.then([this] {
        ASSERT_TRUE(visible("frmAsanaVideo"));
        click(screen("frmAsanaVideo"), "imgExitOvr");
    });
    click(login, "imgPlay1");
    EXPECT_TRUE(visible("frmLogin"));
    EXPECT_FALSE(loaded("frmWelcome"));
    expectNothingOfAUser();

    restart();
    const std::optional<MusicSettings> music = store().accounts.musicSettings("ASHA");
    ASSERT_TRUE(music);
    EXPECT_FALSE(music->bgMusic); // as she left it; nobody after her changed it
}

TEST_F(VisitFlowTest, TheProgressScreenClosesWithTheVisit)
{
    registerAndSave(kAsha);
    logIn(kAsha);
    click(screen("frmWelcome"), "imgProgressOvr");
    ASSERT_TRUE(visible("frmProgress"));
    homeFromWelcome();
    expectNothingOfAUser();
}

TEST_F(VisitFlowTest, FurtherProgramShowsTheUserLoggedInAfterTheirOwnSave)
{
    registerAndSave(kAsha);
    registerUser(kBob);
    restart();

    // ASHA's answers are stored from an earlier run: her further program opens at once.
    logIn(kAsha);
    click(screen("frmWelcome"), "imgFurtherProgramOvr");
    EXPECT_TRUE(messages().isEmpty());
    ASSERT_TRUE(visible("frmFurtherProgram"));
    EXPECT_EQ(screen("frmFurtherProgram").control<QLabel>("lblUser")->text(),
        "The whole program of ASHA");
    homeFromWelcome();
    EXPECT_FALSE(loaded("frmFurtherProgram"));

    // BOB's questionnaire is not saved: ASHA's save does not count for him.
    logIn(kBob);
    click(screen("frmWelcome"), "imgFurtherProgramOvr");
    EXPECT_EQ(messages(), QStringList{"Please Fill the Medical Details First."});
    answerAndSave();
    click(screen("frmWelcome"), "imgFurtherProgramOvr");
    ASSERT_TRUE(visible("frmFurtherProgram"));
    EXPECT_EQ(
        screen("frmFurtherProgram").control<QLabel>("lblUser")->text(), "The whole program of BOB");
    EXPECT_EQ(
        screen("frmFurtherProgram").control<QTreeWidget>("lstProgram")->topLevelItemCount(), 19);
}

TEST_F(VisitFlowTest, TheHomeScreenShowsTheRestrictionsAndTheMusicOnEveryShowing)
{
    // The home screen is loaded through Credits before a child's registration reaches it.
    startRegistration();
    click(screen("frmGeneralDetails"), "imgCreditsOvr");
    ASSERT_TRUE(visible("frmWelcome"));
    EXPECT_TRUE(screen("frmWelcome").control("imgPProgram")->isEnabled());
    fillDetails({"mira", "rao", "mira", "pw", "2020"});
    run->rig.dialogs.answerNext(Dialogs::Answer::Ok);
    click(screen("frmGeneralDetails"), "imgNextOvr");
    ASSERT_TRUE(visible("frmWelcome"));
    for (const char* name : {"imgPProgram", "imgPracticeSession", "imgFurtherProgram"}) {
        EXPECT_FALSE(screen("frmWelcome").control(QString::fromLatin1(name))->isEnabled()) << name;
    }
    messages();
    homeFromWelcome();

    // A grown-up's music plays; the player stops it, and the home screen says so on return.
    registerUser(kAsha);
    answerAndSave();
    Screen& home = screen("frmWelcome");
    ASSERT_TRUE(home.isVisible());
    EXPECT_TRUE(home.control("imgPProgram")->isEnabled());
    EXPECT_TRUE(home.control("imgMusicOn")->isVisible());
    SessionPlayer* player = run->rig.forms.find<SessionPlayer>();
    ASSERT_NE(player, nullptr);
    player->playCourse(10, QStringLiteral("h"));
    run->steps.then([this] { click(screen("frmAsanaVideo"), "imgExitOvr"); });
    screen("frmAsanaVideo").showModal();
    EXPECT_FALSE(session().BgMusicOn);
    EXPECT_TRUE(home.isVisible());
    EXPECT_TRUE(home.control("imgMusicOff")->isVisible());
    EXPECT_FALSE(home.control("imgMusicOn")->isVisible());
}

TEST_F(VisitFlowTest, ANewRegistrationStartsWithNoAnswersAndTheDetailFormsCloseWithTheirQuestions)
{
    registerUser(kAsha);
    Screen& questions = screen("frmMedicalDetails");
    for (const char* option : kAnswers) {
        click(questions, option);
    }
    click(questions, "cmdBachacheDet");
    ASSERT_TRUE(visible("frmBackache"));
    click(questions, "imgBackOvr");
    click(screen("frmGeneralDetails"), "imgHomeOvr");
    EXPECT_FALSE(loaded("frmBackache"));
    // Her music, which began with her registration, ends with her visit.
    EXPECT_FALSE(session().BgMusicOn);
    EXPECT_EQ(run->rig.media.backgroundPlayer()->stops, 1);

    registerUser(kRavi);
    EXPECT_EQ(screen("frmMedicalDetails").control<QLabel>("Label18")->text(), "RAVI");
    for (const char* option : kAnswers) {
        EXPECT_FALSE(checked("frmMedicalDetails", option)) << option;
    }
    click(screen("frmMedicalDetails"), "imgSaveOvr");
    EXPECT_EQ(messages(), QStringList{"please enter the option for your question no 1"});

    // The detail form closes with its questionnaire, and its OK no longer reaches it.
    click(screen("frmMedicalDetails"), "cmdBachacheDet");
    click(screen("frmMedicalDetails"), "imgHomeOvr");
    EXPECT_FALSE(loaded("frmBackache"));
    EXPECT_FALSE(loaded("frmMedicalDetails"));
}

TEST_F(VisitFlowTest, ADetailFormsGradeDoesNotPassToTheNextPerson)
{
    // ASHA grades her backache on the scale.
    registerUser(kAsha);
    click(screen("frmMedicalDetails"), "cmdBachacheDet");
    Screen& backache = screen("frmBackache");
    QTest::keyClicks(backache.control<QLineEdit>("Text1"), "80");
    click(backache, "Option1");
    click(backache, "Option3");
    click(backache, "imgOKOvr");
    ASSERT_FALSE(loaded("frmBackache")) << messages().join(" | ").toStdString();
    const qint16 hers = session().AnswerColumn[11];
    EXPECT_NE(hers, 0);
    click(screen("frmMedicalDetails"), "imgHomeOvr");

    // RAVI answers the same options without the scale: nothing of her grade comes with them.
    registerUser(kRavi);
    click(screen("frmMedicalDetails"), "cmdBachacheDet");
    click(backache, "Option1");
    click(backache, "Option3");
    click(backache, "imgOKOvr");
    ASSERT_FALSE(loaded("frmBackache"));
    EXPECT_NE(session().AnswerColumn[11], hers);
}

TEST_F(VisitFlowTest, ANewUsersMusicIsTheStoredOneAndComesBackAsTheyLeftIt)
{
    registerUser(kAsha);
    EXPECT_TRUE(session().BgMusicOn);
    EXPECT_EQ(session().CurrentBgMusicClip, "\\YoganidraBgMusic.wav");
    answerAndSave();
    Screen& home = screen("frmWelcome");
    EXPECT_TRUE(home.control("imgMusicOn")->isVisible());
    click(home, "imgMusicOn"); // off
    click(home, "imgMusicOff"); // on again
    EXPECT_EQ(run->rig.media.backgroundPlayer()->opened.last(),
        kAppPath + "\\Courses\\WaveFiles\\\\YoganidraBgMusic.wav");
    restart();

    EXPECT_EQ(store().accounts.musicSettings("ASHA"),
        (MusicSettings{true, "", "\\YoganidraBgMusic.wav", "2"}));
    logIn(kAsha);
    EXPECT_TRUE(screen("frmWelcome").control("imgMusicOn")->isVisible());
    EXPECT_TRUE(session().BgMusicOn);
    click(screen("frmWelcome"), "imgMusicOn"); // off, and so it stays
    restart();
    logIn(kAsha);
    EXPECT_TRUE(screen("frmWelcome").control("imgMusicOff")->isVisible());
    EXPECT_FALSE(session().BgMusicOn);
}

TEST_F(VisitFlowTest, EditShowsExactlyTheAnswersStored)
{
    // Registered without a click on any lifestyle question, with "Yes" and "No" shown selected.
    registerAndSave(kAsha);
    logIn(kAsha, "imgEdit1");
    for (const char* option : {"OptPollution1", "OptPollution2", "OptExercise1", "OptExercise2",
             "OptMentalStrain1", "OptPosition1", "OptTravel1", "OptVehicle1"}) {
        EXPECT_FALSE(checked("frmGeneralDetails", option)) << option;
    }
    EXPECT_TRUE(checked("frmGeneralDetails", "OptSex2"));

    // Answers chosen are shown as chosen, "No" included.
    Screen& details = screen("frmGeneralDetails");
    for (const char* option : {"OptPollution2", "OptExercise1", "OptMentalStrain3"}) {
        details.control<QAbstractButton>(QString::fromLatin1(option))->click();
    }
    click(details, "imgNextOvr");
    click(screen("frmMedicalDetails"), "imgHomeOvr");
    restart();
    logIn(kAsha, "imgEdit1");
    for (const char* option : {"OptPollution2", "OptExercise1", "OptMentalStrain3"}) {
        EXPECT_TRUE(checked("frmGeneralDetails", option)) << option;
    }
    EXPECT_FALSE(checked("frmGeneralDetails", "OptPollution1"));
}

// A typo in the user name, mended after Back: the same person, renamed, with what they answered.
TEST_F(VisitFlowTest, ANameCorrectedAfterBackRenamesTheUserJustRegistered)
{
    registerUser(Person{"asha", "rao", "ashaa", "Asha pw"});
    click(screen("frmMedicalDetails"), "OptAngry2");
    click(screen("frmMedicalDetails"), "imgBackOvr");
    Screen& details = screen("frmGeneralDetails");
    details.control<QLineEdit>("txtUserName")->setText("ASHA");
    click(details, "imgNextOvr");
    ASSERT_TRUE(visible("frmMedicalDetails")) << messages().join(" | ").toStdString();
    EXPECT_EQ(session().CurrentUserName, "ASHA");
    EXPECT_TRUE(screen("frmMedicalDetails").control<QRadioButton>("OptAngry2")->isChecked());
    answerAndSave();
    restart();

    EXPECT_EQ(store().accounts.userNames(), QStringList{"ASHA"});
    EXPECT_TRUE(store().accounts.checkPassword("ASHA", "Asha pw"));
}

TEST_F(VisitFlowTest, ASecondRegistrationAfterBackAndResetLeavesTheFirstAccountWhole)
{
    registerUser(kAsha);
    click(screen("frmMedicalDetails"), "imgBackOvr");
    // Back to correct her own details: the same user is updated.
    Screen& details = screen("frmGeneralDetails");
    details.control<QLineEdit>("txtLastName")->setText("RAO-DEV");
    click(details, "imgNextOvr");
    ASSERT_TRUE(visible("frmMedicalDetails"));
    EXPECT_EQ(store().accounts.userNames(), QStringList{"ASHA"});
    EXPECT_EQ(store().accounts.user("ASHA")->lastName, "RAO-DEV");

    // Back, Reset, and another person's details: a new user beside her.
    click(screen("frmMedicalDetails"), "imgBackOvr");
    click(details, "imgResetOvr");
    fillDetails(kRavi);
    click(details, "imgNextOvr");
    ASSERT_TRUE(visible("frmMedicalDetails"));
    EXPECT_EQ(session().CurrentUserName, "RAVI");
    answerAndSave();
    restart();

    EXPECT_EQ(store().accounts.userNames(), (QStringList{"ASHA", "RAVI"}));
    EXPECT_TRUE(store().accounts.checkPassword("ASHA", "Asha pw"));
    EXPECT_TRUE(store().accounts.checkPassword("RAVI", "Ravi pw"));
    EXPECT_EQ(store().accounts.user("ASHA")->firstName, "ASHA");
    EXPECT_EQ(store().accounts.user("RAVI")->firstName, "RAVI");
    EXPECT_NE(store().accounts.program("RAVI"),
        store().accounts.program("ASHA")); // hers is still the defaults

    // A registration that takes a name already there is refused, whoever registered before.
    registerUser(kBob);
    click(screen("frmMedicalDetails"), "imgBackOvr");
    screen("frmGeneralDetails").control<QLineEdit>("txtUserName")->setText("ASHA");
    click(screen("frmGeneralDetails"), "imgNextOvr");
    EXPECT_EQ(messages(),
        QStringList{"The User Name ASHA is already registered. Please choose "
                    "another User Name."});
    EXPECT_TRUE(store().accounts.checkPassword("ASHA", "Asha pw"));
}

} // namespace
