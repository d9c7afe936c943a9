/*
 * Checks the functions that carry a user between the Session's rows (UsersRow, UserAsanaRow,
 * QuestionIndexRow, the music fields) and stored records. SaveUserDetails fills the rows from
 * typed details and lifestyle answers, differently for a new user and an edited one, and changes
 * nothing when the first name is empty. restoreUser loads a stored user and program, and
 * userRecordOf and programOf rebuild them unchanged from the rows. restoreMusicSettings brings
 * back the music clip and, from the gender code, UserIsFemale.
 */
#include <gtest/gtest.h>

#include "app/Session.h"
#include "users/UserRows.h"

namespace {

// SaveUserDetails stores this date as a new user's registration date in UsersRow slot 5.
const QDate kToday(2026, 12, 13);

PersonalDetails details()
{
    return {"ASHA", "RAO", "ASHA R", "Pw 1", "4", "7", "1980"};
}

TEST(UserRows, ShortDatesHaveNoLeadingZeros)
{
    EXPECT_EQ(shortDate(QDate(2026, 1, 5)), "1/5/2026");
    EXPECT_EQ(shortDate(QDate(2026, 12, 13)), "12/13/2026");
}

TEST(UserRows, SaveUserDetailsFillsTheRowsOfANewUser)
{
    Session session;
    // Slot 5 is filled beforehand to show that saving writes only the first slots of the asana
    // row.
    session.UserAsanaRow[5] = 300;
    LifestyleAnswers answers;
    answers.genderCode = "2";
    answers.genderChosen = true;
    answers.vehicle = "3";
    answers.position = "2";
    answers.travel = 3;
    answers.pollution = true;
    answers.mentalStrain = "4";
    // The last argument marks a new user. The edit test below passes false and keeps the number,
    // the date, slot 14 and the music.
    ASSERT_TRUE(SaveUserDetails(session, details(), answers, kToday, true));

    // Exercise was not answered: its slot is empty, which reads as False.
    const QList<QVariant> expected = {0, "ASHA R", "Pw 1", "ASHA", "RAO", kToday, "4/7/1980", "2",
        "3", "2", 3.0, true, QVariant(), "4", true, "", "\\YoganidraBgMusic.wav"};
    // Slot 6 shows the birth date written from month "4", day "7" and year "1980" as "4/7/1980".
    // Travel becomes a double (3.0), and slot 12, the exercise answer, stays an invalid QVariant.
    for (int slot = 0; slot <= 16; ++slot) {
        EXPECT_EQ(session.UsersRow[slot], expected[slot]) << slot;
    }
    EXPECT_EQ(session.UsersRow[10].typeId(), QMetaType::Double);
    EXPECT_EQ(session.UsersRow[11].typeId(), QMetaType::Bool);
    EXPECT_FALSE(session.UsersRow[12].toBool());
    EXPECT_EQ(session.CurrentUserName, "ASHA R");
    EXPECT_EQ(session.UserAsanaRow[0], 0);
    EXPECT_EQ(session.UserAsanaRow[1], "ASHA R");
    EXPECT_EQ(session.UserAsanaRow[5], 300); // the rest of the row is the questionnaire's
    EXPECT_EQ(session.QuestionIndexRow[0], "ASHA R");
    EXPECT_EQ(session.AsanaNames[19], "Vajrasana (chain)");
}

TEST(UserRows, AnEditedUserKeepsNumberDateAndMusic)
{
    Session session;
    session.UsersRow[0] = 7;
    session.UsersRow[5] = QDate(2020, 2, 2);
    session.UsersRow[14] = false;
    session.UsersRow[16] = "\\MediBgMusic.wav";
    // Default lifestyle answers with false: slots 0, 5, 14 and 16 keep the values set above, while
    // slot 1 takes the typed user name.
    ASSERT_TRUE(SaveUserDetails(session, details(), LifestyleAnswers(), kToday, false));
    EXPECT_EQ(session.UsersRow[0], 7);
    EXPECT_EQ(session.UsersRow[5], QDate(2020, 2, 2));
    EXPECT_EQ(session.UsersRow[14], false);
    EXPECT_EQ(session.UsersRow[16], "\\MediBgMusic.wav");
    EXPECT_EQ(session.UsersRow[1], "ASHA R");
}

TEST(UserRows, WithoutAFirstNameNothingChanges)
{
    Session session;
    PersonalDetails entries = details();
    entries.firstName.clear();
    // An empty first name returns false before any row is written: neither the user name, slots 0
    // to 17 nor the question row change.
    EXPECT_FALSE(SaveUserDetails(session, entries, LifestyleAnswers(), kToday, true));
    EXPECT_TRUE(session.CurrentUserName.isEmpty());
    for (int slot = 0; slot <= 17; ++slot) {
        EXPECT_FALSE(session.UsersRow[slot].isValid()) << slot;
    }
    EXPECT_FALSE(session.QuestionIndexRow[0].isValid());
}

TEST(UserRows, AStoredUserComesBackIntoTheRowsAndOutAgainUnchanged)
{
    UserRecord user;
    user.userNo = 4;
    user.userName = "ASHA";
    user.firstName = "ASHA";
    user.registeredOn = QDate(2025, 3, 1);
    user.birthDate = "4/7/1980";
    user.gender = "2";
    user.travelTime = 2;
    user.exercise = true;
    user.bgMusic = false;
    user.bgMusicClipName = "\\OmBgMusic.wav";
    StoredProgram program;
    program.createdOn = "12/14/2026";
    program.levels = {100, 200, 300, 400, 100, 200, 300, 400, 100, 200, 300, 400, 100, 200, 300,
        400, 100, 200, 300};
    program.answers = {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49, 2, 6, 10};

    Session session;
    session.UserAsanaRow[22] = "untouched";
    // The program's date text becomes a QDate in asana slot 2. Its 19 levels fill slots 3 to 21
    // (100 through 300), and slot 22 is left alone. The 16 answers fill question slots 1 to 16, so
    // slot 16 gets the last answer, 10.
    restoreUser(session, user, "pw", program);
    EXPECT_EQ(session.CurrentUserName, "ASHA");
    EXPECT_EQ(session.UsersRow[2], "pw");
    EXPECT_EQ(session.UsersRow[5], QDate(2025, 3, 1));
    EXPECT_EQ(session.UserAsanaRow[2], QDate(2026, 12, 14));
    EXPECT_EQ(session.UserAsanaRow[3], 100);
    EXPECT_EQ(session.UserAsanaRow[21], 300);
    EXPECT_EQ(session.UserAsanaRow[22], "untouched");
    EXPECT_EQ(session.QuestionIndexRow[16], 10);
    EXPECT_TRUE(session.MedicalDetailsSaved); // her answers are stored
    EXPECT_EQ(userRecordOf(session), user);
    EXPECT_EQ(programOf(session), program);

    // The new-user defaults write their date after a blank; it reads as that date.
    program.createdOn = " 12/13/2026";
    restoreUser(session, user, "pw", program);
    EXPECT_EQ(programOf(session).createdOn, "12/13/2026");

    // The new-user defaults answer nothing: the questionnaire is still to be saved.
    program.answers.fill(0);
    restoreUser(session, user, "pw", program);
    EXPECT_FALSE(session.MedicalDetailsSaved);

    // Without a stored program the rows of the previous user do not stay behind.
    restoreUser(session, user, "pw", std::nullopt);
    EXPECT_FALSE(session.UserAsanaRow[3].isValid());
    EXPECT_FALSE(session.QuestionIndexRow[1].isValid());
    EXPECT_EQ(session.UserAsanaRow[1], "ASHA");
}

TEST(UserRows, TheGenderBringsBackWhetherTheUserIsFemale)
{
    struct Case {
        const char* gender;
        const char* before;
        const char* after;
    };
    for (const Case& c :
        {Case{"1", "True", "False"}, Case{"2", "False", "True"}, Case{"", "True", "True"}}) {
        Session session;
        session.UserIsFemale = c.before;
        restoreMusicSettings(session, MusicSettings{true, "", "\\YogaBgMusic.wav", c.gender});
        EXPECT_EQ(session.UserIsFemale, c.after) << c.gender;
        EXPECT_EQ(session.CurrentBgMusicClip, "\\YogaBgMusic.wav");
    }
}

} // namespace
