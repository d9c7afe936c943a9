/*
 * Checks the registration screen's entries. birthDateOf builds a date only from positive digit
 * texts; namesRefused tests a stored user's names against what registration keeps. checkNext runs
 * its checks in a fixed order and returns at the first failure a NextVerdict with the message and
 * the field to focus; past every check it gives Register with the age in years.
 */
#include "users/RegistrationRules.h"

#include <QCoreApplication>

#include "users/Capitals.h"

namespace {
// ASCII digits only, one to nine of them so toInt cannot overflow; "07" gives 7, while "0", "+7"
// and "1e3" give none.
std::optional<int> positiveNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 9) {
        return std::nullopt;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    const int value = text.toInt();
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

// Any number text but zero passes, "-3" and "1.5" included.
bool numberOtherThanZero(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value != 0;
}

using Field = NextVerdict::Field;

NextVerdict refused(const QString& text, Field focus)
{
    return {NextVerdict::Step::Refused, Dialogs::Message{text}, focus, 0};
}

NextVerdict tooYoung(const QString& text, int age)
{
    return {NextVerdict::Step::TooYoung,
        Dialogs::Message{text,
            QCoreApplication::translate("RegistrationRules", "Too Young to practice Yoga."),
            Dialogs::Buttons::OkCancel, Dialogs::Icon::Critical, 2},
        Field::None, age};
}
} // namespace

std::optional<QDate> birthDateOf(const QString& month, const QString& day, const QString& year)
{
    const std::optional<int> m = positiveNumber(month);
    const std::optional<int> d = positiveNumber(day);
    const std::optional<int> y = positiveNumber(year);
    if (!m || !d || !y) {
        return std::nullopt;
    }
    // QDate rejects days a month lacks: month "2", day "30", year "2001" gives none.
    const QDate date(*y, *m, *d);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString namesRefused(const UserRecord& user)
{
    // An empty result means all three names pass.
    if (isRegisteredName(user.userName, kUserNameLength) &&
        isRegisteredName(user.firstName, kPersonNameLength) &&
        isRegisteredName(user.lastName, kPersonNameLength)) {
        return QString();
    }
    return QCoreApplication::translate("RegistrationRules",
        "The names in this user file are not names Pravanta registers: they "
        "are in capitals, with no hidden characters and no blanks at either "
        "end, the user name at most %1 characters long and the first and last "
        "names at most %2. Nothing has been changed.")
        .arg(kUserNameLength)
        .arg(kPersonNameLength);
}

NextVerdict checkNext(
    const PersonalDetails& entries, bool genderChosen, QDate today, int currentYear)
{
    // The user name is checked before anything else, with its own title.
    if (entries.userName.isEmpty()) {
        NextVerdict verdict =
            refused(QCoreApplication::translate("RegistrationRules", "Please Enter User Name"),
                Field::UserName);
        verdict.message.title =
            QCoreApplication::translate("RegistrationRules", "Invalid User Name");
        return verdict;
    }
    // The year list goes back 119 years; an earlier year ("90", "1800") is no birth date.
    const std::optional<QDate> birthDate = birthDateOf(entries.month, entries.day, entries.year);
    // A year of currentYear - 119 passes and one earlier is refused, with the focus on the month.
    if (!birthDate || birthDate->year() < currentYear - 119) {
        NextVerdict verdict =
            refused(QCoreApplication::translate("RegistrationRules", "Please Enter Valid Date"),
                Field::Month);
        verdict.message.title = QCoreApplication::translate("RegistrationRules", "Date Validation");
        verdict.message.icon = Dialogs::Icon::Exclamation;
        return verdict;
    }
    // ValidatePersonalDetails
    if (entries.firstName.isEmpty()) {
        return refused(
            QCoreApplication::translate("RegistrationRules", "Please enter your First name"),
            Field::FirstName);
    }
    if (entries.lastName.isEmpty()) {
        return refused(
            QCoreApplication::translate("RegistrationRules", "Please enter your Last name"),
            Field::LastName);
    }
    if (entries.password.isEmpty()) {
        return refused(
            QCoreApplication::translate("RegistrationRules", "Please enter your Password"),
            Field::PassWord);
    }
    if (!numberOtherThanZero(entries.day)) {
        return refused(QCoreApplication::translate(
                           "RegistrationRules", "Please select the Day from the list."),
            Field::Day);
    }
    if (!numberOtherThanZero(entries.month)) {
        return refused(QCoreApplication::translate(
                           "RegistrationRules", "Please select the month from the list."),
            Field::Month);
    }
    if (!numberOtherThanZero(entries.year)) {
        return refused(QCoreApplication::translate("RegistrationRules", "Please enter the Year."),
            Field::Year);
    }
    if (!genderChosen) {
        return refused(
            QCoreApplication::translate("RegistrationRules", "Please select the Gender."),
            Field::None);
    }

    // An entered date that formats the same as today's short date counts as not entered.
    if (entries.birthDate() == shortDate(today)) {
        return refused(
            QCoreApplication::translate("RegistrationRules", " Please Enter Your Birthdate."),
            Field::Day);
    }
    // Years only, ignoring month and day: someone born in December of last year counts as 1.
    const int age = currentYear - entries.year.toInt();
    // Ages 0 to 3 and 4 to 9 get TooYoung verdicts carrying the age; a year after currentYear
    // gives a negative age, refused below with the focus on the day.
    if (age >= 0 && age <= 3) {
        return tooYoung(
            QCoreApplication::translate("RegistrationRules",
                "You are too Young to practice Yoga, you can listen to Omkar Japa only."),
            age);
    }
    if (age >= 4 && age <= 9) {
        return tooYoung(QCoreApplication::translate("RegistrationRules",
                            "You are too Young to practice Yoga, you can chant the Omkar Japa."),
            age);
    }
    if (age < 0) {
        return refused(
            QCoreApplication::translate("RegistrationRules", "Enter the valid birthdate."),
            Field::Day);
    }
    // Ten or older registers, with an empty message.
    return {NextVerdict::Step::Register, Dialogs::Message{}, Field::None, age};
}
