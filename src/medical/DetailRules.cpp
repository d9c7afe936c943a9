/*
 * Grades a detail form's question into one of the form's three rule-table columns. Each input
 * moves DetailAnswer.SeverityColumn through columnOf: the scale field by thresholds, a count list
 * by its CountRule, and OK by option and text rules. detailOk orders the OK rules around the
 * DetailsGiven check as rulesBeforeCheck says.
 */
#include "medical/DetailRules.h"

#include "medical/RuleTable.h"

namespace {
// Only ASCII digits, so no other script's digits pass.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Each match overwrites the column. The last selected option rule, then the last matching text
// rule, decides.
void applyOkRules(const DetailFormRules& rules, DetailAnswer& answer, const DetailInputs& inputs)
{
    for (const OptionRule& rule : rules.optionRules) {
        if (inputs.selected(rule.option)) {
            answer.SeverityColumn = columnOf(rules, rule.severity);
        }
    }
    for (const TextRule& rule : rules.textRules) {
        if (inputs.text(rule.list) == QString::fromUtf8(rule.text)) {
            answer.SeverityColumn = columnOf(rules, rule.severity);
        }
    }
}
} // namespace

qint16 columnOf(const DetailFormRules& rules, Severity severity)
{
    // The Severity value is the index: Low 0, Middle 1, High 2.
    return rules.columns[static_cast<std::size_t>(severity)];
}

void SetColumnFromScale(const DetailFormRules& rules, DetailAnswer& answer)
{
    // For example, 30 gives low, 31 middle and 61 high.
    if (answer.ScaleValue <= 30) {
        answer.SeverityColumn = columnOf(rules, Severity::Low);
    } else if (answer.ScaleValue <= 60) {
        answer.SeverityColumn = columnOf(rules, Severity::Middle);
    } else {
        answer.SeverityColumn = columnOf(rules, Severity::High);
    }
}

ScaleChange takeScaleText(const DetailFormRules& rules, DetailAnswer& answer, const QString& text)
{
    // Compared as text, as the field holds it: "101" to "999" (and any other three characters
    // sorting after "100") are over the scale.
    if (text.size() == 3 && text > QStringLiteral("100")) {
        return ScaleChange::OverHundred;
    }
    // Text that is no number keeps the older ScaleValue, yet the column is set again from it.
    // Empty text after 45 still gives the middle column.
    if (const std::optional<qint16> value = ParseLevelCode(text)) {
        answer.ScaleValue = *value;
    }
    SetColumnFromScale(rules, answer);
    return ScaleChange::Taken;
}

bool scaleKeyPasses(ScaleKeys keys, const QString& fieldText, QChar key)
{
    switch (keys) {
    case ScaleKeys::DigitsOnceStarted:
        // With "5" in the field a letter is refused and Backspace passes; an empty field, or one
        // of three or more characters, lets any key through.
        if (fieldText.size() == 1 || fieldText.size() == 2) {
            return isDigit(key) || key == u'\b';
        }
        return true;
    case ScaleKeys::DigitsOnly:
        return isDigit(key);
    }
    // Reached only by a ScaleKeys value other than the two listed.
    return true;
}

bool scaleKeyReleaseAccepts(const QString& fieldText)
{
    if (fieldText.isEmpty()) {
        return false;
    }
    const QChar last = fieldText.back();
    // "40" ends in '0', so its first character '4' decides: accepted. "a0" and "4a" are refused.
    return isDigit(last == u'0' ? fieldText.front() : last);
}

void takePickedCount(
    const DetailFormRules& rules, const CountRule& rule, DetailAnswer& answer, int picked)
{
    // With a limit of 2, picks 1 and 2 give upToLimit and 3 gives aboveLimit. A pick of 0 is
    // graded only when zeroCounts is set.
    if (picked == 0) {
        if (rule.zeroCounts) {
            answer.SeverityColumn = columnOf(rules, rule.atZero);
        }
    } else if (picked <= rule.limit) {
        answer.SeverityColumn = columnOf(rules, rule.upToLimit);
    } else {
        answer.SeverityColumn = columnOf(rules, rule.aboveLimit);
    }
}

bool DetailsGiven(const DetailFormRules& rules, const DetailInputs& inputs)
{
    // One selected option or one non-empty list is enough.
    for (const char* option : rules.givenOptions) {
        if (inputs.selected(option)) {
            return true;
        }
    }
    for (const char* list : rules.givenLists) {
        if (!inputs.text(list).isEmpty()) {
            return true;
        }
    }
    return false;
}

QString detailOk(const DetailFormRules& rules, DetailAnswer& answer, const DetailInputs& inputs)
{
    // Here the rules can change the column even when the "not given" message follows.
    if (rules.rulesBeforeCheck) {
        applyOkRules(rules, answer, inputs);
    }
    if (!DetailsGiven(rules, inputs)) {
        return QString::fromUtf8(rules.notGiven);
    }
    // Otherwise the column changes only once some detail is given.
    if (!rules.rulesBeforeCheck) {
        applyOkRules(rules, answer, inputs);
    }
    return QString();
}
