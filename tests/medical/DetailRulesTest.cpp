/*
 * Checks the shared rule engine behind five detail forms. Each form's DetailFormRules carries its
 * question number, its three severity columns and its count lists. The free functions
 * takeScaleText, takePickedCount, scaleKeyPasses, scaleKeyReleaseAccepts, DetailsGiven and
 * detailOk apply those rules to a DetailAnswer. A test drives an answer the way a form would: it
 * types scale text and picks list counts in some order, then calls detailOk with an Inputs object
 * that shows what the form holds at OK. SeverityColumn carries over from call to call, so the
 * order of inputs matters, and several tests check that the last input decides.
 */
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "medical/DetailRules.h"
#include "medical/frmBackache.h"
#include "medical/frmHeadache.h"
#include "medical/frmHeart.h"
#include "medical/frmHypertension.h"
#include "medical/frmSleep.h"

namespace {

// What a form shows at OK: the selected options and the lists' texts.
class Inputs : public DetailInputs {
public:
    // Options the test marks as selected; any option not in the set reads as unselected.
    std::set<std::string> options;
    std::map<std::string, QString> lists;

    bool selected(const char* option) const override { return options.contains(option); }
    // A list that is not in the map reads as an empty QString, which is how a list with nothing
    // chosen is shown here.
    QString text(const char* list) const override
    {
        const auto found = lists.find(list);
        return found == lists.end() ? QString() : found->second;
    }
};

// Finds a form's count list by comparing names as Latin-1, so a plain const char* name matches. A
// missing name fails the current test but still returns the first list so the caller can go on,
// which needs countLists to be non-empty.
const CountList& countList(const DetailFormRules& rules, const char* name)
{
    for (const CountList& list : rules.countLists) {
        if (QLatin1String(list.name) == QLatin1String(name)) {
            return list;
        }
    }
    ADD_FAILURE() << "no count list " << name;
    return rules.countLists.front();
}

void pick(const DetailFormRules& rules, DetailAnswer& answer, const char* list, int n)
{
    // Feeds count n through that list's own rule, as choosing entry n in the list would.
    takePickedCount(rules, countList(rules, list).rule, answer, n);
}

// Each form's rules must carry its own question number and its three columns in the order low,
// middle, high, which the later tests rely on.
TEST(DetailRules, EachFormGradesItsOwnQuestion)
{
    struct Form {
        const DetailFormRules& rules;
        int question;
        std::array<qint16, 3> columns;
    };
    const Form forms[] = {
        {frmSleep::rules(), 9, {26, 27, 28}},
        {frmBackache::rules(), 11, {32, 33, 34}},
        {frmHeadache::rules(), 12, {35, 36, 37}},
        {frmHypertension::rules(), 13, {38, 39, 40}},
        {frmHeart::rules(), 15, {44, 45, 46}},
    };
    for (const Form& form : forms) {
        EXPECT_EQ(form.rules.question, form.question);
        EXPECT_EQ(form.rules.columns, form.columns) << form.question;
    }
}

TEST(DetailRules, TheScaleGivesLowUpTo30MiddleUpTo60AndHighAbove)
{
    const DetailFormRules& rules = frmBackache::rules();
    // The bands include their top value: 30 still gives the low column 32 and 31 gives 33; 60
    // gives 33 and 61 gives 34. "7" checks a one-digit entry. ScaleValue must hold the parsed
    // number as well.
    const std::pair<QString, qint16> cases[] = {
        {"0", 32}, {"30", 32}, {"31", 33}, {"60", 33}, {"61", 34}, {"100", 34}, {"7", 32}};
    for (const auto& [text, column] : cases) {
        DetailAnswer answer;
        EXPECT_EQ(takeScaleText(rules, answer, text), ScaleChange::Taken);
        EXPECT_EQ(answer.SeverityColumn, column) << text.toStdString();
        EXPECT_EQ(answer.ScaleValue, text.toInt());
    }
}

TEST(DetailRules, TextThatIsNoNumberKeepsTheOlderScaleValue)
{
    const DetailFormRules& rules = frmHeadache::rules();
    DetailAnswer answer;
    // 45 lies in the middle band, so the headache form's middle column 36 is set and 45 is kept as
    // ScaleValue.
    takeScaleText(rules, answer, QStringLiteral("45"));
    answer.SeverityColumn = 37; // a count list raised it since
    // Empty, half-numeric and letter-only text are all Taken without an error; each time the kept
    // 45 is applied again, which pulls the column back from 37 to 36, so the loop resets 37 before
    // the next text.
    for (const QString& text : {QString(), QStringLiteral("4x"), QStringLiteral("x")}) {
        EXPECT_EQ(takeScaleText(rules, answer, text), ScaleChange::Taken);
        EXPECT_EQ(answer.ScaleValue, 45);
        EXPECT_EQ(answer.SeverityColumn, 36) << "the older value is applied again";
        answer.SeverityColumn = 37;
    }
}

TEST(DetailRules, ThreeCharactersAbove100AreRefused)
{
    const DetailFormRules& rules = frmBackache::rules();
    // OverHundred covers three-character text above 100 and "abc" alike; the answer must stay
    // exactly 33 and 40, so a refused entry never wipes an earlier one.
    for (const char* text : {"101", "150", "999", "abc"}) {
        DetailAnswer answer{.SeverityColumn = 33, .ScaleValue = 40};
        EXPECT_EQ(takeScaleText(rules, answer, QString::fromLatin1(text)), ScaleChange::OverHundred)
            << text;
        EXPECT_EQ(answer.SeverityColumn, 33);
        EXPECT_EQ(answer.ScaleValue, 40);
    }
}

TEST(DetailRules, NoTextEverGivesAColumnOutsideTheFormsThree)
{
    const DetailFormRules& rules = frmSleep::rules();
    // Signs, blanks, hex, exponent forms, a trailing colon, a leading zero and empty or blank
    // text; any of them that is Taken must still land inside the sleep form's 26..28. Refused
    // texts are not checked further.
    for (const char* text : {"-5", "-99", "+99", " 99", "0x1", "1e2", "10:", "099", "", "   "}) {
        DetailAnswer answer;
        if (takeScaleText(rules, answer, QString::fromLatin1(text)) == ScaleChange::Taken) {
            EXPECT_TRUE(answer.SeverityColumn >= 26 && answer.SeverityColumn <= 28) << text;
        }
    }
}

TEST(DetailRules, KeyPressesOnTheScaleFields)
{
    struct Case {
        ScaleKeys keys;
        const char* field;
        QChar key;
        bool passes;
    };
    // The cases show the rule for DigitsOnceStarted: it filters only when the field already holds
    // one or two characters, so an empty or three-character field lets anything through, and
    // Backspace passes. DigitsOnly refuses every non-digit, Backspace and space included, whatever
    // the field holds.
    const Case cases[] = {
        // Backache: only a field of one or two characters is strict.
        {ScaleKeys::DigitsOnceStarted, "", u'a', true},
        {ScaleKeys::DigitsOnceStarted, "4", u'a', false},
        {ScaleKeys::DigitsOnceStarted, "45", u'.', false},
        {ScaleKeys::DigitsOnceStarted, "45", u'7', true},
        {ScaleKeys::DigitsOnceStarted, "4", u'\b', true},
        {ScaleKeys::DigitsOnceStarted, "100", u'x', true},
        // Headache, hypertension, sleep: digits only, Backspace refused too.
        {ScaleKeys::DigitsOnly, "", u'5', true},
        {ScaleKeys::DigitsOnly, "", u'a', false},
        {ScaleKeys::DigitsOnly, "4", u'\b', false},
        {ScaleKeys::DigitsOnly, "4", u' ', false},
        {ScaleKeys::DigitsOnly, "4", u'9', true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scaleKeyPasses(c.keys, QString::fromLatin1(c.field), c.key), c.passes)
            << c.field << " + " << int(c.key.unicode());
    }
}

TEST(DetailRules, KeyReleaseLooksAtTheLastCharacterOrTheFirstAfterAZero)
{
    // The last character must be a digit, except that a trailing 0 hands the decision to the first
    // character: "50" and "100" pass on their leading digit, "a0" fails, "a5" passes on its 5, and
    // empty text fails.
    const std::pair<const char*, bool> cases[] = {{"5", true}, {"50", true}, {"0", true},
        {"100", true}, {"", false}, {"a", false}, {"a0", false}, {"5a", false}, {"a5", true}};
    for (const auto& [text, accepted] : cases) {
        EXPECT_EQ(scaleKeyReleaseAccepts(QString::fromLatin1(text)), accepted) << text;
    }
}

TEST(DetailRules, CountListsFollowTheirFormsRules)
{
    struct Case {
        const DetailFormRules& rules;
        const char* list;
        int picked;
        // Each case starts from a fresh answer and picks one count in one list, so the column is
        // what that list's rule alone gives.
        qint16 column; // 0: unchanged from the 0 it started with
    };
    // Thresholds differ by list. Backache Combo1 stays middle up to 10 and goes high at 11.
    // Hypertension Combo1 leaves a count of 0 alone but gives middle from 1. Sleep Combo2 switches
    // at 4, not 11. Heart Combo3 gives high at 1.
    const Case cases[] = {
        {frmBackache::rules(), "Combo1", 0, 33},
        {frmBackache::rules(), "Combo1", 10, 33},
        {frmBackache::rules(), "Combo1", 11, 34},
        {frmHeadache::rules(), "Combo1", 0, 36},
        {frmHeadache::rules(), "Combo1", 30, 37},
        {frmHypertension::rules(), "Combo1", 0, 0},
        {frmHypertension::rules(), "Combo1", 1, 39},
        {frmHypertension::rules(), "Combo1", 10, 39},
        {frmHypertension::rules(), "Combo2", 0, 39},
        {frmHypertension::rules(), "Combo2", 11, 40},
        {frmHeart::rules(), "Combo2", 0, 44},
        {frmHeart::rules(), "Combo3", 1, 46},
        {frmHeart::rules(), "Combo5", 30, 46},
        {frmSleep::rules(), "Combo1", 0, 27},
        {frmSleep::rules(), "Combo1", 10, 27},
        {frmSleep::rules(), "Combo1", 11, 28},
        {frmSleep::rules(), "Combo2", 3, 27},
        {frmSleep::rules(), "Combo2", 4, 28},
        {frmSleep::rules(), "Combo3", 4, 28},
        {frmSleep::rules(), "Combo4", 10, 27},
    };
    for (const Case& c : cases) {
        DetailAnswer answer;
        pick(c.rules, answer, c.list, c.picked);
        EXPECT_EQ(answer.SeverityColumn, c.column)
            << "question " << c.rules.question << ", " << c.list << " " << c.picked;
    }
}

TEST(DetailRules, CountListsHoldTheirNumbers)
{
    struct Case {
        const DetailFormRules& rules;
        const char* list;
        int maximum;
    };
    // maximum is the highest count each list offers; countList fails the test if a list name is
    // missing.
    const Case cases[] = {
        {frmBackache::rules(), "Combo1", 30},
        {frmHeadache::rules(), "Combo1", 30},
        {frmHypertension::rules(), "Combo1", 10},
        {frmHypertension::rules(), "Combo2", 30},
        {frmHeart::rules(), "Combo2", 15},
        {frmHeart::rules(), "Combo3", 7},
        {frmHeart::rules(), "Combo4", 15},
        {frmHeart::rules(), "Combo5", 30},
        {frmSleep::rules(), "Combo1", 15},
        {frmSleep::rules(), "Combo2", 7},
        {frmSleep::rules(), "Combo3", 15},
        {frmSleep::rules(), "Combo4", 30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(countList(c.rules, c.list).maximum, c.maximum) << c.rules.question << c.list;
    }
}

TEST(DetailRules, BackacheOkRaisesForTablesOrNoMorningActivityAndTheLastInputWins)
{
    const DetailFormRules& rules = frmBackache::rules();
    // Pain 45, then 15 episodes: the episodes came last.
    DetailAnswer answer;
    // 45 gives the middle 33, then 15 episodes (above 10) give the high 34, and that later value
    // stands.
    takeScaleText(rules, answer, QStringLiteral("45"));
    pick(rules, answer, "Combo1", 15);
    // With Option1 and Option3, OK adds nothing, so the result is whatever came last.
    Inputs yesNo; // question 2 "Yes", question 3 "No"
    yesNo.options = {"Option1", "Option3"};
    EXPECT_EQ(detailOk(rules, answer, yesNo), QString());
    EXPECT_EQ(answer.SeverityColumn, 34);

    // 15 episodes, then pain 45: the pain came last, and OK raises nothing.
    answer = {};
    // Reversed order: the count sets 34 first, then pain 45 sets 33, and OK keeps 33.
    pick(rules, answer, "Combo1", 15);
    takeScaleText(rules, answer, QStringLiteral("45"));
    EXPECT_EQ(detailOk(rules, answer, yesNo), QString());
    EXPECT_EQ(answer.SeverityColumn, 33);

    // Option2 or Option4 alone raises a low pain of 10 to the high column 34 at OK.
    for (const char* raising : {"Option2", "Option4"}) {
        answer = {};
        takeScaleText(rules, answer, QStringLiteral("10"));
        Inputs inputs;
        inputs.options = {raising};
        EXPECT_EQ(detailOk(rules, answer, inputs), QString());
        EXPECT_EQ(answer.SeverityColumn, 34) << raising;
    }
}

TEST(DetailRules, BackacheOkWithOnlyAnOptionOnAFirstOpeningReportsColumn0)
{
    // No scale or count was ever taken, so OK has no column to keep and leaves the starting 0;
    // Option1 alone still counts as a detail, since no message comes back.
    DetailAnswer answer;
    Inputs inputs;
    inputs.options = {"Option1"};
    EXPECT_EQ(detailOk(frmBackache::rules(), answer, inputs), QString());
    EXPECT_EQ(answer.SeverityColumn, 0);
}

TEST(DetailRules, OkWithoutDetailsSaysSoInEachFormsWords)
{
    struct Case {
        const DetailFormRules& rules;
        const char* message;
    };
    // The messages differ only in wording and where the blank stands, so they are compared
    // exactly.
    const Case cases[] = {
        {frmBackache::rules(), "Please select the option. "},
        {frmHeadache::rules(), " Please select the option."},
        {frmHypertension::rules(), "Please select the option."},
        {frmHeart::rules(), " Please select the option."},
        {frmSleep::rules(), "Please select the options."},
    };
    for (const Case& c : cases) {
        // The column starts at 7 so that any change made by a refused OK would show.
        DetailAnswer answer{.SeverityColumn = 7, .ScaleValue = 0};
        Inputs given;
        if (&c.rules == &frmHeart::rules()) {
            // The distance is not a detail, and its rule waits for the check.
            given.lists["Combo1"] = QStringLiteral("Less than 500");
        }
        EXPECT_EQ(detailOk(c.rules, answer, given), QString::fromLatin1(c.message))
            << c.rules.question;
        EXPECT_EQ(answer.SeverityColumn, 7);
    }
}

TEST(DetailRules, DetailsGivenLooksAtEachFormsOwnInputs)
{
    struct Case {
        const DetailFormRules& rules;
        std::set<std::string> options;
        std::map<std::string, QString> lists;
        bool given;
    };
    // DetailsGiven counts only each form's own details: a list showing "0" still counts, while
    // backache's Combo1, heart's distance list and sleep's Text5 do not.
    const Case cases[] = {
        {frmBackache::rules(), {"Option3"}, {}, true},
        {frmBackache::rules(), {}, {{"Combo1", "5"}}, false},
        {frmHeadache::rules(), {}, {{"Combo1", "0"}}, true},
        {frmHeadache::rules(), {"Option4"}, {}, true},
        {frmHypertension::rules(), {}, {{"Combo2", "3"}}, true},
        {frmHypertension::rules(), {"Option2"}, {}, true},
        {frmHeart::rules(), {}, {{"Combo1", "Less than 500"}}, false},
        {frmHeart::rules(), {}, {{"Combo4", "0"}}, true},
        {frmSleep::rules(), {}, {{"Combo3", "0"}}, true},
        {frmSleep::rules(), {}, {{"Text5", "50"}}, false},
    };
    for (const Case& c : cases) {
        Inputs inputs;
        inputs.options = c.options;
        inputs.lists = c.lists;
        EXPECT_EQ(DetailsGiven(c.rules, inputs), c.given) << c.rules.question;
    }
}

TEST(DetailRules, HeadachePain80ThenTabletsGivesTheMiddleColumn)
{
    const DetailFormRules& rules = frmHeadache::rules();
    DetailAnswer answer;
    // Pain 80 alone gives the high column 37; Option2 at OK then brings it down to 36, so OK can
    // lower a column as well as raise it.
    takeScaleText(rules, answer, QStringLiteral("80"));
    EXPECT_EQ(answer.SeverityColumn, 37);
    Inputs inputs;
    inputs.options = {"Option2"};
    EXPECT_EQ(detailOk(rules, answer, inputs), QString());
    EXPECT_EQ(answer.SeverityColumn, 36);
}

TEST(DetailRules, HypertensionMedicinesGiveTheMiddleColumn)
{
    const DetailFormRules& rules = frmHypertension::rules();
    DetailAnswer answer;
    takeScaleText(rules, answer, QStringLiteral("90"));
    Inputs medicines;
    medicines.options = {"Option1"};
    EXPECT_EQ(detailOk(rules, answer, medicines), QString());
    EXPECT_EQ(answer.SeverityColumn, 39);

    takeScaleText(rules, answer, QStringLiteral("90"));
    Inputs none;
    none.options = {"Option2"};
    EXPECT_EQ(detailOk(rules, answer, none), QString());
    EXPECT_EQ(answer.SeverityColumn, 40);
}

TEST(DetailRules, HeartDistanceDecidesAtOk)
{
    const DetailFormRules& rules = frmHeart::rules();
    struct Case {
        QString distance;
        qint16 column;
    };
    // Combo3 at 0 first sets the low column 44; the distance shown in Combo1 then decides at OK:
    // under 500 gives 46, both ranges from 500 give 45, and empty or prompt text leaves 44.
    const Case cases[] = {
        {"Less than 500", 46},
        {"500 to 1000", 45},
        {"1000 to 5000", 45},
        {"", 44},
        {"Select the Distance", 44},
    };
    for (const Case& c : cases) {
        DetailAnswer answer;
        pick(rules, answer, "Combo3", 0);
        Inputs inputs;
        inputs.lists = {{"Combo3", "0"}, {"Combo1", c.distance}};
        EXPECT_EQ(detailOk(rules, answer, inputs), QString());
        EXPECT_EQ(answer.SeverityColumn, c.column) << c.distance.toStdString();
    }
}

TEST(DetailRules, SleepWithEveryListAtZeroGivesTheMiddleColumn)
{
    const DetailFormRules& rules = frmSleep::rules();
    DetailAnswer answer;
    Inputs inputs;
    // Each pick of 0 is matched by a "0" in that list's text, so what the form shows at OK agrees
    // with the picks.
    for (const char* list : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
        pick(rules, answer, list, 0);
        inputs.lists[list] = QStringLiteral("0");
    }
    EXPECT_EQ(detailOk(rules, answer, inputs), QString());
    EXPECT_EQ(answer.SeverityColumn, 27);
}

} // namespace
