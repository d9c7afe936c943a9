/*
 * Copies a user between the session's positional rows and the store's records. UsersRow keeps the
 * user in numbered slots: 0 user number, 1 user name, 2 password, 3 and 4 the names, 5
 * registration date, 6 birth date, 7 to 13 the gender and lifestyle answers, and 14 to 16 music.
 * UserAsanaRow keeps the program's creation date and technique levels, and QuestionIndexRow the
 * medical answers, each keyed by the user name. SaveUserDetails and restoreUser write these rows
 * and then call LoadAsanaNames, while userRecordOf and programOf read them back for the store.
 */
#include "users/UserRows.h"

#include <algorithm>

#include "app/Session.h"
#include "medical/AsanaNames.h"

namespace {
// Medical answers occupy QuestionIndexRow slots 1 to 16; slot 0 holds the user name.
constexpr int kQuestions = 16;

// Turns stored creation text into a QDate when, after trimming, it parses as month/day/year; text
// that does not parse stays a string, so createdOnText gives it back unchanged.
QVariant createdOnValue(const QString& stored)
{
    // The defaults write the date after a blank; a saved program writes it plainly.
    const QDate date = QDate::fromString(stored.trimmed(), QStringLiteral("M/d/yyyy"));
    return date.isValid() ? QVariant(date) : QVariant(stored);
}

// An unanswered yes-or-no question becomes an invalid QVariant, the empty slot, which answerOf
// reads back as nullopt.
QVariant answerValue(const std::optional<bool>& answer)
{
    return answer ? QVariant(*answer) : QVariant();
}

std::optional<bool> answerOf(const QVariant& slot)
{
    return slot.isValid() ? std::optional<bool>(slot.toBool()) : std::nullopt;
}

// A slot holding a QDate is written in shortDate form; any other value, including text
// createdOnValue could not parse, goes out as its string.
QString createdOnText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate) {
        return shortDate(value.toDate());
    }
    return value.toString();
}
} // namespace

QString shortDate(QDate date)
{
    return date.toString(QStringLiteral("M/d/yyyy"));
}

bool SaveUserDetails(Session& session, const PersonalDetails& details,
    const LifestyleAnswers& answers, QDate today, bool newUser)
{
    if (details.firstName.isEmpty()) {
        return false;
    }
    auto& row = session.UsersRow;
    // Only a new user gets these defaults: user number 0, today as registration date, music on
    // with no clip and the default clip name; an edited user's slots 0, 5 and 14 to 16 stay as
    // they are.
    if (newUser) {
        row[0] = 0;
        row[5] = today;
        row[14] = true;
        row[15] = QString();
        row[16] = QStringLiteral("\\YoganidraBgMusic.wav");
    }
    row[1] = details.userName;
    row[2] = details.password;
    row[3] = details.firstName;
    row[4] = details.lastName;
    row[6] = details.birthDate();
    row[7] = answers.genderCode;
    row[8] = answers.vehicle;
    row[9] = answers.position;
    row[10] = answers.travel;
    row[11] = answerValue(answers.pollution);
    row[12] = answerValue(answers.exercise);
    row[13] = answers.mentalStrain;

    // The program rows are keyed by the new name before LoadAsanaNames runs on them.
    session.CurrentUserName = details.userName;
    session.UserAsanaRow[0] = 0;
    session.UserAsanaRow[1] = session.CurrentUserName;
    session.QuestionIndexRow[0] = session.CurrentUserName;
    LoadAsanaNames(session);
    return true;
}

UserRecord userRecordOf(const Session& session)
{
    const auto& row = session.UsersRow;
    UserRecord user;
    // Slot 2, the password, is not copied: the store is handed the password separately.
    user.userNo = row[0].toLongLong();
    user.userName = row[1].toString();
    user.firstName = row[3].toString();
    user.lastName = row[4].toString();
    user.registeredOn = row[5].toDate();
    user.birthDate = row[6].toString();
    user.gender = row[7].toString();
    user.vehicle = row[8].toString();
    user.workingPosition = row[9].toString();
    user.travelTime = row[10].toDouble();
    user.pollution = answerOf(row[11]);
    user.exercise = answerOf(row[12]);
    user.mentalStrain = row[13].toString();
    user.bgMusic = row[14].toBool();
    user.bgMusicClip = row[15].toString();
    user.bgMusicClipName = row[16].toString();
    return user;
}

StoredProgram programOf(const Session& session)
{
    StoredProgram program;
    program.createdOn = createdOnText(session.UserAsanaRow[2]);
    for (int k = 1; k <= kTechniqueCount; ++k) {
        // An empty slot reads as 0 through toInt, so a session without a program gives all-zero
        // levels and answers.
        program.levels[static_cast<size_t>(k - 1)] = session.UserAsanaRow[userAsanaSlot(k)].toInt();
    }
    for (int q = 1; q <= kQuestions; ++q) {
        program.answers[static_cast<size_t>(q - 1)] = session.QuestionIndexRow[q].toInt();
    }
    return program;
}

void restoreUser(Session& session, const UserRecord& user, const QString& password,
    const std::optional<StoredProgram>& program)
{
    auto& row = session.UsersRow;
    row[0] = user.userNo;
    row[1] = user.userName;
    row[2] = password;
    row[3] = user.firstName;
    row[4] = user.lastName;
    row[5] = user.registeredOn;
    row[6] = user.birthDate;
    row[7] = user.gender;
    row[8] = user.vehicle;
    row[9] = user.workingPosition;
    row[10] = user.travelTime;
    row[11] = answerValue(user.pollution);
    row[12] = answerValue(user.exercise);
    row[13] = user.mentalStrain;
    row[14] = user.bgMusic;
    row[15] = user.bgMusicClip;
    row[16] = user.bgMusicClipName;

    session.CurrentUserName = user.userName;
    session.UserAsanaRow[0] = 0;
    session.UserAsanaRow[1] = user.userName;
    session.QuestionIndexRow[0] = user.userName;
    // Without a stored program every program slot, the creation date included, is emptied rather
    // than left from the previous user.
    session.UserAsanaRow[2] = program ? createdOnValue(program->createdOn) : QVariant();
    for (int k = 1; k <= kTechniqueCount; ++k) {
        session.UserAsanaRow[userAsanaSlot(k)] =
            program ? QVariant(program->levels[static_cast<size_t>(k - 1)]) : QVariant();
    }
    for (int q = 1; q <= kQuestions; ++q) {
        session.QuestionIndexRow[q] =
            program ? QVariant(program->answers[static_cast<size_t>(q - 1)]) : QVariant();
    }
    // The new-user defaults answer every question with 0; a saved questionnaire never does.
    session.MedicalDetailsSaved =
        program && std::ranges::none_of(program->answers, [](int column) { return column == 0; });
    LoadAsanaNames(session);
}

void restoreMusicSettings(Session& session, const MusicSettings& settings)
{
    // Gender code 1 marks the user as not female and 2 as female; any other code leaves
    // UserIsFemale as it was, while the clip name is always taken, even when empty.
    if (settings.gender == QLatin1String("1")) {
        session.UserIsFemale = QStringLiteral("False");
    } else if (settings.gender == QLatin1String("2")) {
        session.UserIsFemale = QStringLiteral("True");
    }
    session.CurrentBgMusicClip = settings.bgMusicClipName;
}
