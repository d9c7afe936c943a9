#pragma once

#include <optional>

#include <QDate>
#include <QString>

#include "store/UserRecords.h"

struct Session;

// The date as the program writes it in short form: month/day/year without leading zeros, the
// form the registration screen's date boxes give.
QString shortDate(QDate date);

// The registration screen's entries, as Next reads them.
struct PersonalDetails {
    QString firstName;
    QString lastName;
    QString userName;
    QString password;
    QString month;
    QString day;
    QString year;

    QString birthDate() const { return month + QLatin1Char('/') + day + QLatin1Char('/') + year; }
};

// The values the gender and lifestyle options record when clicked; nothing until then.
struct LifestyleAnswers {
    QString genderCode; // "1" after "M", "2" after "F"
    bool genderChosen = false;
    QString vehicle;
    QString position;
    double travel = 0;
    std::optional<bool> pollution; // none until an option is clicked
    std::optional<bool> exercise;
    QString mentalStrain;
};

// Records the new user in the session's rows (the registration's SaveUserDetails). A yes-or-no
// question left unanswered leaves its slot empty, which reads as False. An edited user
// keeps the user number, registration date and music settings their row already holds. Returns
// false, changing nothing, when there is no first name.
bool SaveUserDetails(Session& session, const PersonalDetails& details,
    const LifestyleAnswers& answers, QDate today, bool newUser);

// The store's record of the user in the session's UsersRow.
UserRecord userRecordOf(const Session& session);

// The session's prescription and answer rows as the store keeps them.
StoredProgram programOf(const Session& session);

// Brings a returning user's stored details and program back into the session's rows and makes
// them the current user. `password` is the one just checked: the row holds it as registration
// left it. Without a stored program the program rows are left empty. A user whose medical
// answers are stored has saved the medical questionnaire.
void restoreUser(Session& session, const UserRecord& user, const QString& password,
    const std::optional<StoredProgram>& program);

// The gender and the music choice a login brings back.
void restoreMusicSettings(Session& session, const MusicSettings& settings);
