/*
 * Tests two ways of ending a user's visit, forgetProgram and endVisit. Each test starts from the
 * fixture's three shown screens: frmA declares program data, frmB declares personal details, and
 * frmC declares nothing. Holder is both a UserDataScreen and an AnswerForm, so one screen can show
 * whether it was closed and whether its answer was forgotten. Another test checks that endVisit
 * resets the user and program parts of the session and leaves the run part alone. The last test
 * builds the program's real screens and checks which of them declare holding a user's data, and
 * which part.
 */
#include <gtest/gtest.h>

#include <map>

#include "ProgramScreens.h"
#include "app/AnswerForm.h"
#include "app/UserDataScreen.h"
#include "core/ScreenNames.h"
#include "support/Doubles.h"
#include "users/Visit.h"

// The visit's end closes the screens that say they hold a user's data, whatever they are, and
// leaves the others; the program's own screens say it where the end of a visit needs them to.
namespace {

using Holds = UserDataScreen::Holds;

// A screen of the kind asked, with a remembered answer to forget.
class Holder : public Screen, public UserDataScreen, public AnswerForm {
public:
    // The part it reports comes from the fixture, so this one class serves as both a program
    // screen and a details screen.
    Holder(Forms& forms, const QString& name, Holds part) : Screen(forms, name), part_(part) { }
    Holds holds() const override { return part_; }
    void forgetAnswer() override { answer = 0; }

    // It starts at a non-zero value, so reading 0 afterwards shows that forgetAnswer ran.
    int answer = 7;

protected:
    void createControls(QWidget*) override { }

private:
    Holds part_;
};

// A screen that holds nothing of the user's.
class Bystander : public Screen {
public:
    using Screen::Screen;

protected:
    void createControls(QWidget*) override { }
};

class VisitTest : public ::testing::Test {
protected:
    VisitTest()
    {
        // Each factory captures the name and part by value, so it does not refer to the loop's own
        // variables.
        for (const auto& held : {std::pair{"frmA", Holds::Program}, {"frmB", Holds::Details}}) {
            const QString name = QString::fromLatin1(held.first);
            rig.forms.add(name, [name, part = held.second](Forms& forms) {
                return std::make_unique<Holder>(forms, name, part);
            });
        }
        rig.forms.add(QStringLiteral("frmC"), [](Forms& forms) {
            return std::make_unique<Bystander>(forms, QStringLiteral("frmC"));
        });
        // All three screens are shown first, so each test starts with every screen loaded and
        // checks only which ones the call unloads.
        for (const char* name : {"frmA", "frmB", "frmC"}) {
            rig.forms.show(QString::fromLatin1(name));
        }
    }

    bool loaded(const char* name) { return rig.forms.isLoaded(QString::fromLatin1(name)); }
    Holder& holder(const char* name)
    {
        // A reference dynamic_cast throws std::bad_cast if the named screen is not a Holder, so
        // this is only called for frmA and frmB.
        return dynamic_cast<Holder&>(rig.forms.screen(QString::fromLatin1(name)));
    }

    TestRig rig;
};

TEST_F(VisitTest, ANewRegistrationClosesTheScreensOfTheProgramAndForgetsTheirAnswers)
{
    // Only the program holder is closed, yet the answers of both holders must read 0, so
    // forgetting answers reaches the details screen as well.
    forgetProgram(rig.services);
    EXPECT_FALSE(loaded("frmA"));
    EXPECT_TRUE(loaded("frmB"));
    EXPECT_TRUE(loaded("frmC"));
    EXPECT_EQ(holder("frmA").answer, 0);
    EXPECT_EQ(holder("frmB").answer, 0);
}

TEST_F(VisitTest, TheVisitsEndClosesEveryScreenThatHoldsTheUsersDataAndNoOther)
{
    // frmC has no UserDataScreen base, so it has nothing to declare and must survive the end of
    // the visit.
    endVisit(rig.services);
    EXPECT_FALSE(loaded("frmA"));
    EXPECT_FALSE(loaded("frmB"));
    EXPECT_TRUE(loaded("frmC"));
}

// Every field of the user and of their program goes, whatever it held; the run's stay.
TEST_F(VisitTest, TheVisitsEndForgetsTheUserAndTheirProgramWholeAndKeepsTheRun)
{
    // The run's fields get values that differ from their defaults before the copy, so the later
    // comparison checks real values that were kept.
    Session& session = rig.session;
    session.AppPath = QStringLiteral("/opt/pravanta");
    session.TourNewUser = true;
    session.TourFromRequest = true;
    session.AsanaNames[19] = QStringLiteral("Vajrasana (chain)");
    // Copying into a RunState keeps only the run part of the session.
    const RunState run = session;

    // Every user and program field is set away from its default, so comparing with
    // default-constructed states afterwards proves that each one was reset.
    session.CurrentUserName = QStringLiteral("asha");
    session.TooYoungUser = true;
    session.UserIsFemale = QStringLiteral("True");
    session.BgMusicOn = true;
    session.CurrentBgMusicClip = QStringLiteral("Music\\Flute.wav");
    session.UsersRow[1] = QStringLiteral("asha");
    session.MedicalDetailsSaved = true;
    session.UserAsanaRow[1] = QStringLiteral("asha");
    session.QuestionIndexRow[3] = 8;
    session.AnswerColumn[3] = 8;
    session.QuestionAnswered[3] = 3;
    session.TechniqueAnswerValues[7][3] = 100;
    session.FreshPrescription = true;
    session.ProgramRecord[7] = 100;
    session.PrescriptionTexts[1] = QStringLiteral("Not Allowed.");
    session.PlaylistFiles[1] = QStringLiteral("\\Courses\\Course7\\om_chanting\\OM_Learn.wma");
    session.PlaylistCaptions[1] = QStringLiteral("Omkar");

    endVisit(rig.services);
    // The cast limits the comparison to the run part, because the user and program parts are meant
    // to change.
    EXPECT_TRUE(static_cast<const RunState&>(session) == run);
    EXPECT_TRUE(session.user() == UserState());
    EXPECT_TRUE(session.program() == ProgramState());
}

TEST_F(VisitTest, TheProgramsScreensThatHoldAUsersDataSaySo)
{
    // A program screen missing from this list must not declare anything, because any extra key in
    // the found map fails the equality.
    const std::map<QString, Holds> expected = {
        {screens::frmMedicalDetails, Holds::Program},
        {screens::frmSleep, Holds::Program},
        {screens::frmBackache, Holds::Program},
        {screens::frmHeadache, Holds::Program},
        {screens::frmHypertension, Holds::Program},
        {screens::frmHeart, Holds::Program},
        {screens::frmFurtherProgram, Holds::Program},
        {screens::frmPProgram, Holds::Program},
        {screens::frmPracticeSession, Holds::Program},
        {screens::frmAsanaVideo, Holds::Program},
        {screens::frmProgress, Holds::Program},
        {screens::frmGeneralDetails, Holds::Details},
        {screens::frmWelcome, Holds::Details},
    };
    // A rig of its own holds only the real screens, so the fixture's test screens cannot appear
    // among the results.
    TestRig program;
    addProgramScreens(program.forms, program.services);
    std::map<QString, Holds> found;
    for (const QString& name : programScreenNames()) {
        // The pointer cast yields null for a screen that declares nothing, and such screens are
        // skipped.
        if (auto* holder = dynamic_cast<UserDataScreen*>(&program.forms.screen(name))) {
            found[name] = holder->holds();
        }
    }
    EXPECT_EQ(found, expected);
}

} // namespace
