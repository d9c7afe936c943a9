#pragma once

#include <optional>

#include <QDate>
#include <QString>

#include "controls/Dialogs.h"
#include "users/UserRows.h"

// The birth date the three date boxes give, if it is a real calendar date: month/day/year in
// whole positive numbers.
std::optional<QDate> birthDateOf(const QString& month, const QString& day, const QString& year);

// What the registration's Next makes of the entries, checked in its fixed order.
struct NextVerdict {
    enum class Step {
        Refused, // a message; the focus goes to `focus` (unchanged when None)
        TooYoung, // the too-young question; OK restricts the user to the Omkar material
        Register, // save the user and go on to the medical questionnaire
    };
    // The entry a refusal sends the user back to.
    enum class Field { None, FirstName, LastName, UserName, PassWord, Month, Day, Year };
    Step step = Step::Refused;
    Dialogs::Message message;
    Field focus = Field::None;
    int age = 0;
};

// What is wrong with the user name or the first and last names of `user` for registration
// (isRegisteredName), in words for the user; empty when registration could have kept them all.
QString namesRefused(const UserRecord& user);

// `entries` are trimmed as Next trims them; `currentYear` is the year the screen was loaded in.
NextVerdict checkNext(
    const PersonalDetails& entries, bool genderChosen, QDate today, int currentYear);
