#pragma once

#include <array>
#include <span>

#include <QString>
#include <QtGlobal>

// The ailment detail forms (sleep, backache, headache, hypertension, heart) grade one question
// of the medical questionnaire into one of its three rule-table columns. They are one family:
// each form is a DetailFormRules value, and the functions below are the one mechanism.

enum class Severity { Low, Middle, High };

// What picking the number n from a count list does to the column.
struct CountRule {
    int limit; // 1..limit gives `upToLimit`, more gives `aboveLimit`
    Severity upToLimit;
    Severity aboveLimit;
    bool zeroCounts; // false: picking 0 changes nothing
    Severity atZero;
};

// A drop-down list of the numbers "0" to `maximum`.
struct CountList {
    const char* name;
    int maximum;
    CountRule rule;
};

// Which keys a scale field lets through.
enum class ScaleKeys {
    DigitsOnceStarted, // a field of one or two characters takes only digits and Backspace
    DigitsOnly, // any key but a digit is refused, Backspace included
};

// The 0-to-100 scale field of a form; `name` is empty on a form without one.
struct ScaleField {
    const char* name = "";
    ScaleKeys keys = ScaleKeys::DigitsOnly;
    const char* refusal = ""; // the message for a refused key
    const char* initialText = "";
};

// At OK: a selected option, or a list showing a given text, sets the column.
struct OptionRule {
    const char* option;
    Severity severity;
};
struct TextRule {
    const char* list;
    const char* text;
    Severity severity;
};

struct DetailFormRules {
    int question;
    std::array<qint16, 3> columns; // low, middle, high
    ScaleField scale;
    std::span<const CountList> countLists;
    // DetailsGiven: one of these options selected, or one of these lists holding text.
    std::span<const char* const> givenOptions;
    std::span<const char* const> givenLists;
    const char* notGiven; // the message when no detail is given
    // The OK's own rules, applied in this order; before DetailsGiven on the backache form only.
    bool rulesBeforeCheck;
    std::span<const OptionRule> optionRules;
    std::span<const TextRule> textRules;
};

// The values a form keeps from one opening to the next in a run.
struct DetailAnswer {
    qint16 SeverityColumn = 0; // the column OK reports; 0 until an input sets one
    int ScaleValue = 0; // the number last taken from the scale field
};

qint16 columnOf(const DetailFormRules& rules, Severity severity);

// Up to 30 the low column, 31 to 60 the middle one, above that the high one.
void SetColumnFromScale(const DetailFormRules& rules, DetailAnswer& answer);

// The scale field changed to `text`. OverHundred: the text is three characters sorting after
// "100"; the form says so, sets the field to "0" (a change again) and keeps the focus there.
// Taken: a number became ScaleValue; other text kept the older ScaleValue. Either way the column
// follows ScaleValue.
enum class ScaleChange { Taken, OverHundred };
ScaleChange takeScaleText(const DetailFormRules& rules, DetailAnswer& answer, const QString& text);

// A key typed into the scale field while it holds `fieldText`; Backspace is u'\b'.
bool scaleKeyPasses(ScaleKeys keys, const QString& fieldText, QChar key);

// After a key is released in a scale field: its last character, or its first when the last is
// "0", must be a digit. False: the form says "Please Type Number" and empties the field.
bool scaleKeyReleaseAccepts(const QString& fieldText);

// The number `picked` was picked from a count list.
void takePickedCount(
    const DetailFormRules& rules, const CountRule& rule, DetailAnswer& answer, int picked);

// What the OK button reads from the form.
class DetailInputs {
public:
    virtual ~DetailInputs() = default;
    virtual bool selected(const char* option) const = 0;
    virtual QString text(const char* list) const = 0;
};

bool DetailsGiven(const DetailFormRules& rules, const DetailInputs& inputs);

// OK: applies the form's rules and checks DetailsGiven in the form's order. Returns the message
// to show when no detail was given (nothing is reported then), or an empty text when the column
// in `answer` is to be reported.
QString detailOk(const DetailFormRules& rules, DetailAnswer& answer, const DetailInputs& inputs);
