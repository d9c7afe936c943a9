/*
 * Describes the hypertension details form as constant data for DetailForm. It holds a satisfaction
 * scale box, two count lists and one Yes/No frame, tied to question 13 and columns 38 to 40. Being
 * on regular medicines rates Middle. The counts rate Middle up to 10 and High above. The readings
 * count does not take a zero into account, while the emotional swings count does.
 */
#include "medical/frmHypertension.h"

namespace {
using namespace designRows;

// clang-format off
constexpr ControlDesign kControls[] = {
    picture("Image1", {0, 0, 7800, 4920}, "backdrop"),
    label("Label1", {240, 360, 4740, 480},
        QT_TRANSLATE_NOOP("frmHypertension", " 1.  Mark the overall satisfaction  level at home\nand at workplace on the scale of  0 to "
        "100.")),
    textBox("Text1", {5040, 400, 960, 330}, 2).spoken(QT_TRANSLATE_NOOP("frmHypertension", "Overall satisfaction, 0 to 100")),
    label("Label2", {5040, 790, 2000, 255}, QT_TRANSLATE_NOOP("frmHypertension", "Enter 0 for none.")),
    label("Label3", {240, 1260, 4740, 480},
        QT_TRANSLATE_NOOP("frmHypertension", " 2.   Number of times your Blood Pressure was high\nout of last 10 readings.")),
    comboBox("Combo1", {5040, 1260, 960, 330})
        .spoken(QT_TRANSLATE_NOOP("frmHypertension", "Times the blood pressure was high out of last 10 readings")),
    label("Label4", {6060, 1320, 1600, 255}, QT_TRANSLATE_NOOP("frmHypertension", "No. of times ")),
    label("Label5", {240, 2040, 4740, 720},
        QT_TRANSLATE_NOOP("frmHypertension", " 3.   Number of times you experienced emotional swings\nalong with sweating , pounding of "
        "heart and/or\nheadache.")),
    comboBox("Combo2", {5040, 2040, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmHypertension", "Times of emotional swings")),
    label("Label6", {6060, 2100, 1600, 255}, QT_TRANSLATE_NOOP("frmHypertension", "No. of times ")),
    label("Label7", {240, 3060, 4740, 480}, QT_TRANSLATE_NOOP("frmHypertension", " 4.   Are you on regular medicines for hypertension?")),
    frame("Frame2", {5040, 3000, 2400, 480}).spoken(QT_TRANSLATE_NOOP("frmHypertension", "Regular medicines for hypertension")),
    option("Option1", {120, 90, 900, 300}, QT_TRANSLATE_NOOP("frmHypertension", "Yes")).in("Frame2"),
    option("Option2", {1200, 90, 900, 300}, QT_TRANSLATE_NOOP("frmHypertension", "No")).in("Frame2"),
    pair("imgOK", "imgOKOvr", {6000, 4200, 1440, 420}, QT_TRANSLATE_NOOP("frmHypertension", "OK")).tip(QT_TRANSLATE_NOOP("frmHypertension", "Exit Hypertension Details.")),
};

// Combo1's 10 lines up with "out of last 10 readings", and its zeroCounts is false, so no blood
// pressure highs add no rating. Combo2 counts zero as Middle, like the episode lists of the
// backache and headache forms. Above 10, which Combo2's 30 leaves room for, rates High.
constexpr CountList kCountLists[] = {
    {"Combo1", 10, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = false, .atZero = Severity::Low}},
    {"Combo2", 30, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle}},
};
// The frame holds only these two options, Yes and No, and one of them must be chosen.
constexpr const char* kGivenOptions[] = {"Option1", "Option2"};
// Both count lists must be given, or the notGiven message is shown.
constexpr const char* kGivenLists[] = {"Combo1", "Combo2"};
// Only Yes to regular medicines rates, as Middle. No (Option2) carries no rule.
constexpr OptionRule kOptionRules[] = {{"Option1", Severity::Middle}};
// clang-format on

constexpr DetailFormDesign kDesign{
    QT_TRANSLATE_NOOP("frmHypertension", "Hypertension Details"), 7800, 4920, kControls};

// Question 13 and columns 38 to 40 follow the headache form's 12 and 35 to 37. The scale is keyed
// DigitsOnly, with Text1 as its box.
constexpr DetailFormRules kRules{
    .question = 13,
    .columns = {38, 39, 40},
    .scale = {"Text1", ScaleKeys::DigitsOnly,
        QT_TRANSLATE_NOOP("frmHypertension", "Please type a No."), ""},
    .countLists = kCountLists,
    .givenOptions = kGivenOptions,
    .givenLists = kGivenLists,
    .notGiven = QT_TRANSLATE_NOOP("frmHypertension", "Please select the option."),
    .rulesBeforeCheck = false,
    .optionRules = kOptionRules,
    .textRules = {},
};
} // namespace

// Passes constants of static storage, which stay valid for as long as the form lives.
frmHypertension::frmHypertension(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

// The same rules object the constructor gives the base, for callers without a form.
const DetailFormRules& frmHypertension::rules()
{
    return kRules;
}
