/*
 * Checks the registration screen's Next rules through checkNext and birthDateOf, passing a fixed
 * today and current year so that no result depends on the clock. The refusal cases each break one
 * entry and also every entry checked after it, so a verdict naming that entry shows the checks run
 * in that order. The age cases show the age is the current year less the birth year, whatever the
 * month and day. The date cases show which typed month, day and year strings make a real calendar
 * date.
 */
#include <gtest/gtest.h>

#include "users/RegistrationRules.h"

namespace {

// Today and the current year go to checkNext separately; the test at the end of the file gives
// them different years.
const QDate kToday(2026, 12, 13);
constexpr int kThisYear = 2026;

// Entries that pass every check: a birth date in a year long past.
PersonalDetails valid()
{
    // Month "4", day "7" and year "1980" make a real date well over ten years before kToday, so
    // these entries reach Register when a gender is chosen.
    return {"ASHA", "RAO", "ASHA", "pw", "4", "7", "1980"};
}

// One refused Next: the entries, whether a gender was chosen, and the message text, title, icon
// and field that should get the focus.
struct Case {
    const char* what;
    PersonalDetails entries;
    bool genderChosen;
    const char* text;
    const char* title;
    Dialogs::Icon icon;
    NextVerdict::Field focus;
};

// Copies valid() and applies one change, so each case differs from passing entries only by what
// its lambda alters.
PersonalDetails with(void (*change)(PersonalDetails&))
{
    PersonalDetails entries = valid();
    change(entries);
    return entries;
}

TEST(RegistrationRules, NextRefusesInItsOrderWithItsMessages)
{
    using I = Dialogs::Icon;
    using F = NextVerdict::Field;
    const Case cases[] = {
        {"no user name", with([](PersonalDetails& e) {
             // Every entry is empty and the date is 2/30, yet the verdict names the user name, so
             // the user name is checked before the date.
             e = PersonalDetails{"", "", "", "", "2", "30", "1980"};
         }),
            false, "Please Enter User Name", "Invalid User Name", I::None, F::UserName},
        {"2/30 before any personal check", with([](PersonalDetails& e) {
             // Only the user name is filled, and 2/30 is refused before the empty first name, so
             // the date is checked before the personal entries.
             e = PersonalDetails{"", "", "ASHA", "", "2", "30", "1980"};
         }),
            false, "Please Enter Valid Date", "Date Validation", I::Exclamation, F::Month},
        {"year not a number", with([](PersonalDetails& e) { e.year = "19x0"; }), true,
            "Please Enter Valid Date", "Date Validation", I::Exclamation, F::Month},
        {"day 0", with([](PersonalDetails& e) { e.day = "0"; }), true, "Please Enter Valid Date",
            "Date Validation", I::Exclamation, F::Month},
        {"a two-digit year", with([](PersonalDetails& e) { e.year = "90"; }), true,
            "Please Enter Valid Date", "Date Validation", I::Exclamation, F::Month},
        {"a year before the list", with([](PersonalDetails& e) { e.year = "1800"; }), true,
            "Please Enter Valid Date", "Date Validation", I::Exclamation, F::Month},
        {"the year before the list's last", with([](PersonalDetails& e) { e.year = "1906"; }), true,
            "Please Enter Valid Date", "Date Validation", I::Exclamation, F::Month},
        {"no first name", with([](PersonalDetails& e) {
             // Clearing the last name as well, with the first name's message expected, shows the
             // first name is checked before the last name.
             e.firstName.clear();
             e.lastName.clear();
         }),
            false, "Please enter your First name", "Pravanta", I::None, F::FirstName},
        {"no last name", with([](PersonalDetails& e) {
             // The password is cleared too, and the last name's message is still expected, so the
             // last name comes before the password.
             e.lastName.clear();
             e.password.clear();
         }),
            false, "Please enter your Last name", "Pravanta", I::None, F::LastName},
        {"no password", with([](PersonalDetails& e) { e.password.clear(); }), false,
            "Please enter your Password", "Pravanta", I::None, F::PassWord},
        {"no gender", valid(), false, "Please select the Gender.", "Pravanta", I::None, F::None},
        {"today as birth date", with([](PersonalDetails& e) {
             // A birth date equal to kToday has its own message, which begins with a blank.
             e.month = "12";
             e.day = "13";
             e.year = "2026";
         }),
            true, " Please Enter Your Birthdate.", "Pravanta", I::None, F::Day},
        {"a year to come", with([](PersonalDetails& e) { e.year = "2030"; }), true,
            "Enter the valid birthdate.", "Pravanta", I::None, F::Day},
    };
    // Every refusal shows only an OK button, so the button check is shared rather than kept per
    // case.
    for (const Case& c : cases) {
        const NextVerdict verdict = checkNext(c.entries, c.genderChosen, kToday, kThisYear);
        EXPECT_EQ(verdict.step, NextVerdict::Step::Refused) << c.what;
        EXPECT_EQ(verdict.message.text, QString::fromUtf8(c.text)) << c.what;
        EXPECT_EQ(verdict.message.title, QString::fromUtf8(c.title)) << c.what;
        EXPECT_EQ(verdict.message.buttons, Dialogs::Buttons::Ok) << c.what;
        EXPECT_EQ(verdict.message.icon, c.icon) << c.what;
        EXPECT_EQ(verdict.focus, c.focus) << c.what;
    }
}

// The year decides everything. 12/31 of 2016 gives 2026 - 2016 = 10 and registers, although on
// kToday (12/13) that birthday has not come yet. Ages 0 to 3 get the listen text, 4 to 9 the chant
// text.
TEST(RegistrationRules, TheAgeComesFromTheYearAlone)
{
    struct AgeCase {
        const char* month;
        const char* day;
        int year;
        NextVerdict::Step step;
        const char* text;
    };
    const char* listen = "You are too Young to practice Yoga, you can listen to Omkar Japa only.";
    const char* chant = "You are too Young to practice Yoga, you can chant the Omkar Japa.";
    using S = NextVerdict::Step;
    const AgeCase cases[] = {
        {"1", "1", kThisYear, S::TooYoung, listen}, // age 0, a date other than today
        {"12", "31", kThisYear - 3, S::TooYoung, listen},
        {"1", "1", kThisYear - 4, S::TooYoung, chant},
        {"12", "31", kThisYear - 9, S::TooYoung, chant},
        {"12", "31", kThisYear - 10, S::Register, ""},
        {"1", "1", kThisYear - 10, S::Register, ""},
        {"1", "1", kThisYear - 119, S::Register, ""}, // the list's last year
        {"1", "1", kThisYear + 1, S::Refused, "Enter the valid birthdate."},
    };
    for (const AgeCase& c : cases) {
        PersonalDetails entries = valid();
        entries.month = c.month;
        entries.day = c.day;
        entries.year = QString::number(c.year);
        const NextVerdict verdict = checkNext(entries, true, kToday, kThisYear);
        EXPECT_EQ(verdict.step, c.step) << c.year;
        EXPECT_EQ(verdict.message.text, QString::fromUtf8(c.text)) << c.year;
        if (c.step == S::TooYoung) {
            EXPECT_EQ(verdict.message.title, "Too Young to practice Yoga.");
            EXPECT_EQ(verdict.message.buttons, Dialogs::Buttons::OkCancel);
            EXPECT_EQ(verdict.message.icon, Dialogs::Icon::Critical);
            // A TooYoung verdict offers OK and Cancel with Cancel as the default.
            EXPECT_EQ(verdict.message.defaultButton, 2); // Cancel
        }
        if (c.step != S::Refused) {
            // Only Register and TooYoung verdicts carry an age to compare.
            EXPECT_EQ(verdict.age, kThisYear - c.year);
        }
    }
}

// A password of blanks counts as entered and does not stop Next.
TEST(RegistrationRules, ABlanksOnlyPasswordPasses)
{
    PersonalDetails entries = valid();
    entries.password = "   ";
    EXPECT_EQ(checkNext(entries, true, kToday, kThisYear).step, NextVerdict::Step::Register);
}

TEST(RegistrationRules, TheCurrentYearIsTheOneTheScreenWasLoadedIn)
{
    // Loaded on the last day of 2026, Next after midnight still counts from 2026.
    PersonalDetails entries = valid();
    entries.year = "2017";
    // Today is 2027-01-01 but the year passed is 2026, so the age is 2026 - 2017 = 9 and the
    // verdict is TooYoung. Counting from 2027 would give 10 and Register.
    EXPECT_EQ(checkNext(entries, true, QDate(2027, 1, 1), 2026).step, NextVerdict::Step::TooYoung);
}

TEST(RegistrationRules, BirthDatesMustExistOnTheCalendar)
{
    struct DateCase {
        const char* month;
        const char* day;
        const char* year;
        QDate expected;
    };
    // 2/29 passes only in a leap year, and 2/30, 4/31 and month 13 never pass. Empty, zero,
    // negative, blank-led and non-numeric fields give no date, while 12/31/1907 gives one.
    const DateCase cases[] = {
        {"2", "29", "2024", QDate(2024, 2, 29)},
        {"2", "29", "2023", QDate()},
        {"2", "30", "2024", QDate()},
        {"4", "31", "1990", QDate()},
        {"12", "31", "1907", QDate(1907, 12, 31)},
        {"13", "1", "1990", QDate()},
        {"", "1", "1990", QDate()},
        {"1", "1", "0", QDate()},
        {"-1", "1", "1990", QDate()},
        {"1", "1", " 1990", QDate()},
        {"1", "1", "abcd", QDate()},
    };
    for (const DateCase& c : cases) {
        const std::optional<QDate> date = birthDateOf(c.month, c.day, c.year);
        // An empty optional and an invalid date both compare as a null QDate here.
        EXPECT_EQ(date.value_or(QDate()), c.expected) << c.month << "/" << c.day << "/" << c.year;
    }
}

} // namespace
