/*
 * Tests the medical questionnaire screen end to end. A QuestionnaireRig writes the rule table and
 * owns the TestRig, and ScreenProbe instances stand in for the welcome, program, registration and
 * login screens, recording loads and calls in log. Option clicks must fill the session's answer
 * column and technique values from the rule table. Save either stops at the first unanswered
 * question or hands a fresh prescription to the program screen. Detail forms, navigation, help,
 * the keyboard, rule-table reloading and a full run against the built sample course are also
 * covered.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "core/CourseFiles.h"
#include "home/frmWelcome.h"
#include "medical/RuleFixture.h"
#include "medical/ScreenProbe.h"
#include "support/QuestionnaireRig.h"

namespace {

// Pairs an option's object name with its question number, counted from 1, and the rule-table
// column that the option reports.
struct OptionCase {
    const char* name;
    int question;
    int column;
};

// Every option of the questionnaire with its question and the column it reports.
constexpr OptionCase kOptions[] = {
    {"OptAngry1", 1, 2},
    {"OptAngry2", 1, 3},
    {"OptAngry3", 1, 4},
    {"OptFear1", 2, 5},
    {"OptFear2", 2, 6},
    {"OptFear3", 2, 7},
    {"OptShout1", 3, 8},
    {"OptShout2", 3, 9},
    {"OptShout3", 3, 10},
    {"OptBlame1", 4, 11},
    {"OptBlame2", 4, 12},
    {"OptBlame3", 4, 13},
    {"OptTired1", 5, 14},
    {"OptTired2", 5, 15},
    {"OptTired3", 5, 16},
    {"OptUneasy1", 6, 17},
    {"OptUneasy2", 6, 18},
    {"OptUneasy3", 6, 19},
    {"OptConcentrate1", 7, 20},
    {"OptConcentrate2", 7, 21},
    {"OptConcentrate3", 7, 22},
    {"OptMemory1", 8, 23},
    {"OptMemory2", 8, 24},
    {"OptMemory3", 8, 25},
    {"OptSleep3", 9, 28},
    {"OptDream1", 10, 29},
    {"OptDream2", 10, 30},
    {"OptDream3", 10, 31},
    {"OptBackache1", 11, 32},
    {"OptHeadache1", 12, 35},
    {"OptHypertension1", 13, 38},
    {"OptSurgery1", 14, 41},
    {"OptSurgery2", 14, 42},
    {"OptSurgery3", 14, 43},
    {"OptHeart1", 15, 44},
    {"OptSchedule1", 16, 47},
    {"OptSchedule2", 16, 48},
    {"OptSchedule3", 16, 49},
};

// Shared setup: the rule table is written and the four neighbouring screens are replaced by probes
// before any test touches the questionnaire.
class MedicalDetailsTest : public ::testing::Test {
protected:
    MedicalDetailsTest()
    {
        // The table has to be on disk before the screen first opens, because every opening reads
        // it again.
        fixture.writeRuleTable(ruleFileBytes());
        rig.session.CurrentUserName = QStringLiteral("asha");
        // Probes sit in place of the real screens, so navigation and savePrescription calls land
        // in log instead of building those screens.
        for (const char* other : {"frmWelcome", "frmPProgram", "frmGeneralDetails", "frmLogin"}) {
            addProbe(rig, other, log);
        }
    }
    frmMedicalDetails& screen() { return rig.forms.get<frmMedicalDetails>(); }
    // The default type lets click and isChecked serve both option buttons and image buttons. An
    // unknown name is reported with that name.
    template <typename T = QAbstractButton> T* control(const char* name)
    {
        T* found = screen().control<T>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void answerAll() { fixture.answerEveryQuestion(); }
    // Results follow kOptions order, not click order, which is why expected lists are written in
    // table order.
    QStringList checkedOptions()
    {
        QStringList checked;
        for (const OptionCase& option : kOptions) {
            if (control(option.name)->isChecked()) {
                checked << QString::fromLatin1(option.name);
            }
        }
        return checked;
    }
    // Reads technique 1..kTechniqueCount for one question. The session indexes techniques from 1,
    // while columnLevels uses 0-based t, so technique k lines up with fixtureLevel(column, k - 1).
    std::vector<int> valuesOf(int question) const
    {
        std::vector<int> values;
        for (int k = 1; k <= kTechniqueCount; ++k) {
            values.push_back(rig.session.TechniqueAnswerValues[k][question]);
        }
        return values;
    }
    static std::vector<int> columnLevels(int column)
    {
        std::vector<int> values;
        for (int t = 0; t < kTechniqueCount; ++t) {
            values.push_back(fixtureLevel(column, t));
        }
        return values;
    }

    QStringList log; // loads and calls of the other subsystems' screens
    QuestionnaireRig fixture;
    // Refers to the rig owned by fixture. It is declared after fixture, so it binds to the
    // fixture's rig before the constructor body uses it.
    TestRig& rig = fixture.rig;
};

TEST_F(MedicalDetailsTest, LoadsWithItsTextsTheUserNameAndNothingSelected)
{
    screen().show();
    EXPECT_EQ(screen().window()->windowTitle(), QStringLiteral("Medical Details"));
    EXPECT_EQ(control<QLabel>("Label18")->text(), QStringLiteral("asha"));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Do you"));
    auto* heading = control<QLabel>("lblHeading");
    auto* topImages = control<QLabel>("lblTopImages");
    EXPECT_FALSE(heading->isVisible());
    EXPECT_FALSE(topImages->isVisible());
    EXPECT_EQ(heading->text(),
        QStringLiteral("The Selection Of Asanas and other Yogic Processes depends upon your "
                       "problem, so carefully select the option"));
    EXPECT_EQ(
        topImages->text(), QStringLiteral("  Home         Help          Credits            Exit"));
    EXPECT_EQ(
        control("imgBack")->toolTip(), QStringLiteral("Click Here To Edit General Details Form."));
    EXPECT_EQ(control("imgSave")->toolTip(), QStringLiteral("Click Here To Save Medical Details."));
    const char* captions[] = {" 1. Become angry?", " 2. Have fear in mind?",
        " 3. Shout unnecessarily?", " 4. Blame others?", " 5. Feel tired?", " 6. Feel uneasy?",
        " 7. Concentrate?", " 8. Memorize?", " 9. Have Sound Sleep?", " 10. Have Dreams in sleep?",
        " 11. Have Backache ?", " 12. Have Headache?", " 13. Have Hypertension?",
        " 14. Any Surgery?", " 15. Heart Problem?", " 16. Daily Schedule"};
    QStringList shown;
    for (auto* label : screen().window()->findChildren<QLabel*>()) {
        shown << label->text();
    }
    for (const char* caption : captions) {
        EXPECT_TRUE(shown.contains(QString::fromLatin1(caption))) << caption;
    }
    for (const char* details :
        {"cmdSleepDetails", "cmdBachacheDet", "cmbHeadacheDet", "cmdHyperDet", "cmdHeartDet"}) {
        EXPECT_EQ(control(details)->text(), QStringLiteral("Details"));
    }
    // Four question rows say "If Yes" and one says "If No".
    EXPECT_EQ(shown.count(QStringLiteral("If Yes Click Details")), 4);
    EXPECT_EQ(shown.count(QStringLiteral("If No Click Details")), 1);
    EXPECT_TRUE(checkedOptions().isEmpty());
    // Loading also fills the session's asana names from the course data.
    EXPECT_EQ(rig.session.AsanaNames[19], QStringLiteral("Vajrasana (chain)"));
}

// The options are clicked one after another; since each question has its own group, earlier
// answers do not disturb later checks.
TEST_F(MedicalDetailsTest, EveryOptionRecordsItsColumnForItsQuestion)
{
    screen().show();
    for (const OptionCase& option : kOptions) {
        click(option.name);
        SCOPED_TRACE(option.name);
        EXPECT_TRUE(control(option.name)->isChecked());
        // Each option carries its column as a string in a dynamic "Tag" property.
        EXPECT_EQ(control(option.name)->property("Tag"), QVariant(QString::number(option.column)));
        EXPECT_EQ(rig.session.AnswerColumn[option.question], option.column);
        // QuestionAnswered holds the question's own number rather than a true/false flag; 0 means
        // unanswered.
        EXPECT_EQ(rig.session.QuestionAnswered[option.question], option.question);
        EXPECT_EQ(valuesOf(option.question), columnLevels(option.column));
    }
}

TEST_F(MedicalDetailsTest, TheOptionsOfAQuestionExcludeEachOtherAndTheLastClickWins)
{
    screen().show();
    click("OptShout2");
    click("OptAngry3");
    click("OptShout1");
    // OptShout1 replaced OptShout2 within question 3, while question 1's OptAngry3 was not
    // touched.
    EXPECT_EQ(checkedOptions(), (QStringList{"OptAngry3", "OptShout1"}));
    // The last click on question 3 decides its column: OptShout1's 8, not OptShout2's 9.
    EXPECT_EQ(rig.session.AnswerColumn[3], 8);
    EXPECT_EQ(valuesOf(3), columnLevels(8));
}

TEST_F(MedicalDetailsTest, DetailsButtonsShowTheirFormsAndAnswerNothing)
{
    screen().show();
    const std::pair<const char*, const char*> buttons[] = {{"cmdSleepDetails", "frmSleep"},
        {"cmdBachacheDet", "frmBackache"}, {"cmbHeadacheDet", "frmHeadache"},
        {"cmdHeartDet", "frmHeart"}};
    for (const auto& [button, form] : buttons) {
        click(button);
        EXPECT_TRUE(rig.forms.screen(QString::fromLatin1(form)).isVisible()) << form;
    }
    // Opening the four modeless forms leaves the questionnaire visible.
    EXPECT_TRUE(screen().isVisible()) << "modeless: the questionnaire stays usable";

    Screen& hypertension = rig.forms.get<frmHypertension>();
    bool wasModal = false;
    // The hypertension form opens modally, so click does not return until its nested loop ends.
    // This zero-delay timer runs inside that loop, records whether the form is the active modal
    // widget, and unloads it to end the loop.
    QTimer::singleShot(0, [&] {
        wasModal = QApplication::activeModalWidget() == hypertension.window();
        hypertension.unload(); // closed without OK
    });
    click("cmdHyperDet");
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(hypertension.isLoaded());
    // Comparing with a default Session shows that closing without OK answered nothing.
    EXPECT_EQ(rig.session.QuestionAnswered, Session().QuestionAnswered);
    EXPECT_EQ(rig.session.AnswerColumn, Session().AnswerColumn);
}

TEST_F(MedicalDetailsTest, TheModalHypertensionFormAnswersItsQuestionOnOk)
{
    screen().show();
    Screen& hypertension = rig.forms.get<frmHypertension>();
    // Runs inside the modal loop: Option1 and then OK answer question 13 and close the form, which
    // lets click return.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(
            hypertension.control<QAbstractButton>(QStringLiteral("Option1")), Qt::LeftButton);
        QTest::mouseClick(
            hypertension.control<QAbstractButton>(QStringLiteral("imgOK")), Qt::LeftButton);
    });
    click("cmdHyperDet");
    EXPECT_FALSE(hypertension.isLoaded());
    EXPECT_EQ(rig.session.QuestionAnswered[13], 13);
    EXPECT_EQ(rig.session.AnswerColumn[13], 39);
    EXPECT_EQ(valuesOf(13), columnLevels(39));
}

// Every first answer except OptSleep3 is given, so question 9 is the one left unanswered.
TEST_F(MedicalDetailsTest, ASaveWithAnUnansweredQuestionStopsAfterSettingTheFlag)
{
    screen().show();
    const Session before = rig.session;
    for (const FirstAnswer& answer : kFirstAnswers) {
        if (QLatin1String(answer.option) != QLatin1String("OptSleep3")) {
            click(answer.option);
        }
    }
    click("imgSave");
    ASSERT_EQ(rig.dialogs.shown.size(), 1);
    EXPECT_EQ(rig.dialogs.shown[0].text,
        QStringLiteral("please enter the option for your question no 9"));
    // The saved flag is set before the check stops the save, but no prescription is made, no rows
    // change, and no other screen is loaded or called.
    EXPECT_TRUE(rig.session.MedicalDetailsSaved);
    EXPECT_FALSE(rig.session.FreshPrescription);
    EXPECT_EQ(rig.session.UserAsanaRow, before.UserAsanaRow);
    EXPECT_EQ(rig.session.QuestionIndexRow, before.QuestionIndexRow);
    EXPECT_TRUE(screen().isVisible());
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(rig.media.backgroundPlayer(), nullptr);
}

TEST_F(MedicalDetailsTest, ASaveHandsTheFreshPrescriptionToTheProgramScreen)
{
    // Slot 22 lies past the technique slots; presetting it shows that Save does not write it.
    rig.session.UserAsanaRow[22] = QStringLiteral("untouched");
    // Creates the background player with music off; the save must then stop it exactly once.
    rig.media.background(); // music was played and has ended
    screen().show();
    answerAll();

    Session atProgramLoad;
    bool questionnaireLoaded = true;
    // Snapshots the session at the moment the program screen loads and records whether the
    // questionnaire was already unloaded by then.
    dynamic_cast<ScreenProbe&>(rig.forms.screen(QStringLiteral("frmPProgram"))).onLoad = [&] {
        atProgramLoad = rig.session;
        questionnaireLoaded = screen().isLoaded();
    };
    click("imgSave");

    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    // Order matters: the welcome screen loads, registration is asked to save the prescription, and
    // the program screen loads last.
    EXPECT_EQ(
        log, (QStringList{"frmWelcome", "frmGeneralDetails.savePrescription", "frmPProgram"}));
    EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmWelcome")).isVisible());
    EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmPProgram")).isVisible());
    EXPECT_FALSE(questionnaireLoaded);
    EXPECT_TRUE(atProgramLoad.FreshPrescription);
    EXPECT_TRUE(rig.session.MedicalDetailsSaved);
    EXPECT_EQ(rig.media.backgroundPlayer()->stops, 1);

    // The first option of question q is column 3q - 1 (question 9: 28); with the fixture the
    // smallest is the first question's, 200 + t.
    EXPECT_EQ(atProgramLoad.UserAsanaRow[2], QVariant(rig.clock.today()));
    for (int k = 1; k <= kTechniqueCount; ++k) {
        EXPECT_EQ(atProgramLoad.UserAsanaRow[2 + k].toInt(), fixtureLevel(2, k - 1)) << k;
    }
    EXPECT_EQ(atProgramLoad.UserAsanaRow[22], QVariant(QStringLiteral("untouched")));
    for (int q = 1; q <= kQuestionCount; ++q) {
        // Question 9 was answered with OptSleep3, column 28; every other question used its first
        // option, for example question 14 gives 3 * 14 - 1 = 41.
        EXPECT_EQ(atProgramLoad.QuestionIndexRow[q].toInt(), q == 9 ? 28 : 3 * q - 1) << q;
    }
    // Events queued by the save are run before checking that nothing asked the program to end.
    processEvents();
    EXPECT_EQ(rig.programEnds, 0);
}

TEST_F(MedicalDetailsTest, ASaveWithNoMusicMadeYetLeavesTheMediaComponentsUnstarted)
{
    screen().show();
    answerAll();
    click("imgSave");
    EXPECT_TRUE(rig.session.FreshPrescription);
    // Save creates no player when none existed before.
    EXPECT_EQ(rig.media.backgroundPlayer(), nullptr);
}

TEST_F(MedicalDetailsTest, MusicThatIsOnKeepsPlayingThroughTheSave)
{
    rig.session.BgMusicOn = true;
    rig.media.background();
    screen().show();
    answerAll();
    click("imgSave");
    // With music switched on, the running player is not stopped.
    EXPECT_EQ(rig.media.backgroundPlayer()->stops, 0);
    EXPECT_TRUE(rig.session.FreshPrescription);
}

TEST_F(MedicalDetailsTest, AReopenedScreenShowsNothingSelectedYetSavesTheSameAnswers)
{
    screen().show();
    answerAll();
    // Changes question 14 to column 43 before saving, so the second save can show that this answer
    // was kept.
    click("OptSurgery3");
    click("imgSave");
    processEvents();
    const Session first = rig.session;

    // Moving the clock a day makes the rewritten date in slot 2 distinguishable from the first
    // save.
    rig.clock.set(rig.clock.today().addDays(1));
    screen().show();
    // Save unloaded the screen, so it opens with nothing checked, yet the session's answers remain
    // and the second Save raises no dialog.
    EXPECT_TRUE(checkedOptions().isEmpty());
    click("imgSave");
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_EQ(rig.session.UserAsanaRow[2], QVariant(rig.clock.today()));
    for (int slot = 3; slot <= 21; ++slot) {
        EXPECT_EQ(rig.session.UserAsanaRow[slot], first.UserAsanaRow[slot]) << slot;
    }
    EXPECT_EQ(rig.session.QuestionIndexRow, first.QuestionIndexRow);
    EXPECT_EQ(rig.session.QuestionIndexRow[14].toInt(), 43);
}

// Back only hides the screen, so on reopening the checked option is still there, unlike after
// Save, which unloads it.
TEST_F(MedicalDetailsTest, BackShowsRegistrationAndOnlyHidesTheQuestionnaire)
{
    screen().show();
    click("OptFear2");
    click("imgBack");
    EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmGeneralDetails")).isVisible());
    EXPECT_FALSE(screen().isVisible());
    EXPECT_TRUE(screen().isLoaded());
    screen().show();
    EXPECT_EQ(checkedOptions(), QStringList{"OptFear2"});
}

TEST_F(MedicalDetailsTest, HomeAndExitCloseTheQuestionnaireAndShowTheLogin)
{
    for (const char* button : {"imgHome", "imgExit"}) {
        // The log is cleared and the login hidden after each button, so both rounds start alike.
        log.clear();
        screen().show();
        click("OptFear2");
        click(button);
        EXPECT_FALSE(screen().isLoaded()) << button;
        EXPECT_TRUE(rig.forms.screen(QStringLiteral("frmLogin")).isVisible()) << button;
        // The answer to question 2 (OptFear2, column 6) survives the screen closing.
        EXPECT_EQ(rig.session.AnswerColumn[2], 6) << "closing keeps the answers";
        rig.forms.screen(QStringLiteral("frmLogin")).hide();
    }
}

TEST_F(MedicalDetailsTest, CreditsShowTheCreditsPageInTheHomeScreensBrowser)
{
    // A separate rig uses the real welcome screen instead of a probe, so its browser can be
    // inspected.
    TestRig withHome;
    withHome.session.AppPath = QStringLiteral("/opt/pravanta");
    withHome.addScreen<frmMedicalDetails>();
    withHome.addScreen<frmWelcome>();
    auto& questionnaire = withHome.forms.get<frmMedicalDetails>();
    questionnaire.show();
    QTest::mouseClick(
        questionnaire.control<QAbstractButton>(QStringLiteral("imgCredits")), Qt::LeftButton);
    ASSERT_EQ(withHome.browsers.made.size(), 1);
    EXPECT_EQ(withHome.browsers.made[0]->navigations.last(),
        QStringLiteral("/opt/pravanta\\Courses\\credits.htm"));
    EXPECT_TRUE(withHome.forms.get<frmWelcome>().isVisible());
    EXPECT_TRUE(questionnaire.isVisible()) << "the questionnaire stays open behind";
    processEvents();
}

TEST_F(MedicalDetailsTest, HelpOpensTheHelpFileAtTheQuestionnairesPage)
{
    rig.session.AppPath = QStringLiteral("/opt/pravanta");
    screen().show();
    click("OptFear2");
    click("imghelp");
    ASSERT_EQ(rig.help.requests.size(), 1);
    EXPECT_EQ(rig.help.requests[0].file, QStringLiteral("/opt/pravanta\\help.chm"));
    EXPECT_EQ(rig.help.requests[0].topic, QStringLiteral("questionnaire.htm"));
    // The help request is owned by the questionnaire's window.
    EXPECT_EQ(rig.help.requests[0].owner, screen().window());
    // A help file that is not there shows nothing and asks nothing; the answers stay.
    EXPECT_TRUE(rig.dialogs.shown.isEmpty());
    EXPECT_TRUE(screen().isVisible());
    EXPECT_TRUE(control("OptFear2")->isChecked());
}

// The option of a graded question against its detail form, in either order: the screen shows the
// answer that counts, and the last one given is the one saved.
TEST_F(MedicalDetailsTest, TheBackacheOptionAndItsDetailFormReplaceEachOtherAsTheScreenShows)
{
    screen().show();
    auto& backache = rig.forms.get<frmBackache>();
    // Opens the backache form, chooses Option2 and confirms with OK; the form must be unloaded
    // afterwards. ASSERT_FALSE here leaves only the lambda, not the test.
    const auto gradeSevere = [&] {
        click("cmdBachacheDet");
        // Tablets needed: the high column.
        QTest::mouseClick(
            backache.control<QAbstractButton>(QStringLiteral("Option2")), Qt::LeftButton);
        QTest::mouseClick(
            backache.control<QAbstractButton>(QStringLiteral("imgOK")), Qt::LeftButton);
        ASSERT_FALSE(backache.isLoaded());
    };
    QAbstractButton* never = control("OptBackache1");

    // "Never", then the form: the form's grade replaces it, and "Never" no longer shows chosen.
    click("OptBackache1");
    gradeSevere();
    // The form's severe grade is column 34, which replaces Never's 32.
    EXPECT_EQ(rig.session.AnswerColumn[11], 34);
    EXPECT_EQ(valuesOf(11), columnLevels(34));
    EXPECT_FALSE(never->isChecked());

    // The form, then "Never": "Never" replaces it again, and stays chosen when clicked once more.
    gradeSevere();
    click("OptBackache1");
    EXPECT_TRUE(never->isChecked());
    // Clicking the already chosen radio keeps it checked and keeps column 32.
    click("OptBackache1");
    EXPECT_TRUE(never->isChecked());
    EXPECT_EQ(rig.session.AnswerColumn[11], 32);
    EXPECT_EQ(valuesOf(11), columnLevels(32));

    // The rest answered mildly, then Save: question 11 is saved as "Never".
    for (const FirstAnswer& answer : kFirstAnswers) {
        if (QLatin1String(answer.option) != QLatin1String("OptBackache1")) {
            click(answer.option);
        }
    }
    click("imgSave");
    ASSERT_TRUE(rig.dialogs.shown.isEmpty());
    // Question 11 is saved with Never's column 32, not the form's 34.
    EXPECT_EQ(rig.session.QuestionIndexRow[11].toInt(), 32);
}

TEST_F(MedicalDetailsTest, TheKeyboardOpensADetailFormWithEnterAndTheirHelpWithF1)
{
    rig.session.AppPath = QStringLiteral("/opt/pravanta");
    screen().show();
    auto* details = control("cmdBachacheDet");
    details->setFocus();
    // Return on the focused Details button opens the backache form, just as a click would.
    QTest::keyClick(details, Qt::Key_Return);
    Screen& backache = rig.forms.get<frmBackache>();
    ASSERT_TRUE(backache.isVisible());
    // F1 on the questionnaire and on its form, wherever the keyboard is.
    QTest::keyClick(control("OptFear2"), Qt::Key_F1);
    QTest::keyClick(backache.control(QStringLiteral("Option1")), Qt::Key_F1);
    ASSERT_EQ(rig.help.requests.size(), 2);
    EXPECT_EQ(rig.help.requests[0].owner, screen().window());
    // Each F1 request is owned by the window that had the key, while both ask for the
    // questionnaire topic.
    EXPECT_EQ(rig.help.requests[1].owner, backache.window());
    for (const FakeHelpViewer::Request& asked : rig.help.requests) {
        EXPECT_EQ(asked.topic, QStringLiteral("questionnaire.htm"));
        EXPECT_EQ(asked.file, QStringLiteral("/opt/pravanta\\help.chm"));
    }
    // Enter on an option leaves it to Space: nothing is answered by it.
    QTest::keyClick(control("OptFear2"), Qt::Key_Return);
    EXPECT_EQ(rig.session.QuestionAnswered[2], 0);
}

TEST_F(MedicalDetailsTest, AddToArraySpecialLoadsTheScreen)
{
    ASSERT_FALSE(screen().isLoaded());
    // Arguments are the column and then the question: 34 for question 11. The call loads the
    // screen without showing it and records the answer as a click would.
    screen().AddToArray_special(34, 11);
    EXPECT_TRUE(screen().isLoaded());
    EXPECT_FALSE(screen().isVisible());
    EXPECT_EQ(rig.session.AnswerColumn[11], 34);
    EXPECT_EQ(valuesOf(11), columnLevels(34));
}

TEST_F(MedicalDetailsTest, TheRuleTableIsReadAgainAtEveryOpening)
{
    screen().show();
    click("OptTired2");
    // Technique 1 for question 5: OptTired2 reports column 15, and fixtureLevel takes t = 0 for
    // technique 1.
    EXPECT_EQ(rig.session.TechniqueAnswerValues[1][5], fixtureLevel(15, 0));
    screen().unload();
    // After the unload, every level in the rewritten table is negated, so the reopened screen must
    // show the new values.
    fixture.writeRuleTable(
        ruleFileBytes([](int c, int t) { return QString::number(-fixtureLevel(c, t)); }));
    screen().show();
    click("OptTired2");
    EXPECT_EQ(rig.session.TechniqueAnswerValues[1][5], -fixtureLevel(15, 0));
}

TEST_F(MedicalDetailsTest, AnAngerAnswerSendsTheKeyboardOnToTheFearQuestion)
{
    screen().show();
    const auto order = [this] {
        QStringList names;
        QWidget* window = screen().window();
        // Follows the focus chain from the window until it wraps back, keeping only the anger
        // options and OptFear1 in the order met.
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            if (w->objectName().startsWith(QLatin1String("OptAngry")) ||
                w->objectName() == QLatin1String("OptFear1")) {
                names << w->objectName();
            }
        }
        return names;
    };
    EXPECT_EQ(order(), (QStringList{"OptAngry1", "OptAngry2", "OptAngry3", "OptFear1"}));
    click("OptAngry1");
    // After an anger answer, OptFear1 moves ahead of OptAngry3 in the chain.
    EXPECT_EQ(order(), (QStringList{"OptAngry1", "OptAngry2", "OptFear1", "OptAngry3"}));
}

// The sample course's rule table, one questionnaire answered by mouse and keyboard as a user
// would, two of the questions through their detail forms.
TEST_F(MedicalDetailsTest, AWholeQuestionnaireGivesTheSampleCoursesPrescription)
{
    const QString binaryDir = QStringLiteral(PRAVANTA_BINARY_DIR);
    // This test needs the real course files next to the binary, built by the 'course' target.
    ASSERT_TRUE(QFile::exists(binaryDir + QStringLiteral("/Courses/WinSys007.dll")))
        << "build the target 'course'";
    rig.session.AppPath = binaryDir;
    screen().show();

    for (const char* name : {"OptAngry2", "OptFear1", "OptShout3", "OptBlame1", "OptTired2",
             "OptUneasy1", "OptConcentrate3", "OptMemory2", "OptSleep3", "OptDream2",
             "OptHeadache1", "OptSurgery2", "OptHeart1", "OptSchedule3"}) {
        click(name);
    }

    // Backache: pain 45, then 15 bad episodes picked with the arrow keys; able in the morning,
    // no tablets; OK pressed with the space bar. The episodes came last: severe (34).
    click("cmdBachacheDet");
    auto& backache = rig.forms.get<frmBackache>();
    auto* pain = backache.control<QLineEdit>(QStringLiteral("Text1"));
    pain->setFocus();
    QTest::keyClicks(pain, QStringLiteral("45"));
    auto* episodes = backache.control<QComboBox>(QStringLiteral("Combo1"));
    episodes->setFocus();
    // Sixteen Down presses are expected to land on "15", as the next line checks.
    for (int i = 0; i <= 15; ++i) {
        QTest::keyClick(episodes, Qt::Key_Down);
    }
    EXPECT_EQ(episodes->currentText(), QStringLiteral("15"));
    QTest::mouseClick(backache.control<QAbstractButton>(QStringLiteral("Option1")), Qt::LeftButton);
    QTest::mouseClick(backache.control<QAbstractButton>(QStringLiteral("Option3")), Qt::LeftButton);
    // Space on the focused OK image button confirms the form, like a click.
    QTest::keyClick(backache.control<QAbstractButton>(QStringLiteral("imgOK")), Qt::Key_Space);
    EXPECT_FALSE(backache.isLoaded());

    // Hypertension, modal: satisfaction 20, no regular medicines: the low column (38).
    auto& hypertension = rig.forms.get<frmHypertension>();
    // Runs inside the modal form's loop started by the click on cmdHyperDet below.
    QTimer::singleShot(0, [&] {
        auto* satisfaction = hypertension.control<QLineEdit>(QStringLiteral("Text1"));
        satisfaction->setFocus();
        QTest::keyClicks(satisfaction, QStringLiteral("20"));
        QTest::mouseClick(
            hypertension.control<QAbstractButton>(QStringLiteral("Option2")), Qt::LeftButton);
        QTest::mouseClick(
            hypertension.control<QAbstractButton>(QStringLiteral("imgOK")), Qt::LeftButton);
    });
    click("cmdHyperDet");

    click("imgSave");
    // On failure the first dialog's text is printed to show which question went unanswered.
    ASSERT_TRUE(rig.dialogs.shown.isEmpty()) << rig.dialogs.shown[0].text.toStdString();

    // Expected column for each question 1..16, in order, including 34 and 38 from the two detail
    // forms.
    const int columns[kQuestionCount] = {
        3, 5, 10, 11, 15, 17, 22, 24, 28, 30, 34, 35, 38, 42, 44, 49};
    RuleTable table;
    ASSERT_TRUE(LoadRuleTable(table, CourseFiles(binaryDir)));
    for (int q = 1; q <= kQuestionCount; ++q) {
        EXPECT_EQ(rig.session.QuestionIndexRow[q].toInt(), columns[q - 1]) << q;
    }
    for (int k = 1; k <= kTechniqueCount; ++k) {
        // Starts at the 16-bit maximum, so the result is the lowest level that technique has
        // across all sixteen answered columns, and that minimum must be what its slot holds.
        int smallest = 32767;
        for (int column : columns) {
            smallest = std::min<int>(smallest, table.value(column, k - 1).value());
        }
        EXPECT_EQ(rig.session.UserAsanaRow[userAsanaSlot(k)].toInt(), smallest)
            << asanaName(k).toStdString();
    }
    // Severe backache bars the forward bend; relaxation stays open.
    EXPECT_EQ(rig.session.UserAsanaRow[userAsanaSlot(Technique::Hastapadasana)].toInt(), 100);
    EXPECT_NE(rig.session.UserAsanaRow[userAsanaSlot(Technique::Relaxation)].toInt(), 100);
    EXPECT_TRUE(rig.session.FreshPrescription);
}

} // namespace
