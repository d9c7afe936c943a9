/*
 * Lays out the backache details form as constant data and passes it, with its answer rules, to
 * DetailForm, which builds and runs the form. The control list places a pain scale box, two Yes/No
 * frames and a count list for bad episodes. The rules tie these to question 11 and columns 32 to
 * 34, name the answers that must be given and say which answers rate High or Middle. rules() hands
 * out the same rules object the constructor uses.
 */
#include "medical/frmBackache.h"

namespace {
using namespace designRows;

// clang-format off
constexpr ControlDesign kControls[] = {
    picture("Image1", {0, 0, 7680, 4440}, "backdrop"),
    label("Label1", {240, 360, 4440, 480}, QT_TRANSLATE_NOOP("frmBackache", " 1.   Mark the pain severity on the scale of\n0 to 100.")),
    textBox("Text1", {4920, 400, 960, 330}, 3).spoken(QT_TRANSLATE_NOOP("frmBackache", "Pain severity, 0 to 100")),
    label("Label2", {240, 1140, 4440, 480},
        QT_TRANSLATE_NOOP("frmBackache", " 2.   Can you perform normal activities in\nthe morning  after getting up ?")),
    frame("Frame2", {4920, 1080, 2400, 480}).spoken(QT_TRANSLATE_NOOP("frmBackache", "Normal activities in the morning")),
    option("Option1", {120, 90, 900, 300}, QT_TRANSLATE_NOOP("frmBackache", "Yes")).in("Frame2"),
    option("Option4", {1200, 90, 900, 300}, QT_TRANSLATE_NOOP("frmBackache", "No")).in("Frame2"),
    label("Label3", {240, 1920, 4440, 480},
        QT_TRANSLATE_NOOP("frmBackache", " 3.   Do you need  tablets or treatment  to control\nthe backache?")),
    frame("Frame1", {4920, 1860, 2400, 480}).spoken(QT_TRANSLATE_NOOP("frmBackache", "Tablets or treatment")),
    option("Option2", {120, 90, 900, 300}, QT_TRANSLATE_NOOP("frmBackache", "Yes")).in("Frame1"),
    option("Option3", {1200, 90, 900, 300}, QT_TRANSLATE_NOOP("frmBackache", "No")).in("Frame1"),
    label("Label4", {240, 2700, 4440, 480}, QT_TRANSLATE_NOOP("frmBackache", " 4.   Very bad episodes in last one month?")),
    comboBox("Combo1", {4920, 2640, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmBackache", "Very bad episodes in last one month")),
    label("Label5", {5940, 2700, 1600, 255}, QT_TRANSLATE_NOOP("frmBackache", " No. in last month.")),
    label("Label6", {4920, 3030, 2000, 255}, QT_TRANSLATE_NOOP("frmBackache", " Enter 0 for none.")),
    pair("imgOK", "imgOKOvr", {5880, 3720, 1440, 420}, QT_TRANSLATE_NOOP("frmBackache", "OK")).tip(QT_TRANSLATE_NOOP("frmBackache", "Exit Backache Details.")),
};

// Combo1, the bad episodes of a month, is the only count list. With a limit of 10, a count up to
// 10 rates Middle and one above rates High. Zero still counts, as Middle, which fits the label's
// "Enter 0 for none".
constexpr CountList kCountLists[] = {
    {"Combo1", 30, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle}},
};
// Both halves of each Yes/No pair are listed. The episode list is not a given list here
// (givenLists is empty below), unlike in the headache form.
constexpr const char* kGivenOptions[] = {"Option1", "Option2", "Option3", "Option4"};
// Option2 is Yes to needing tablets and Option4 is No to normal morning activities. Both rate
// High; their partners Option3 and Option1 carry no rule.
constexpr OptionRule kOptionRules[] = {{"Option2", Severity::High}, {"Option4", Severity::High}};
// clang-format on

constexpr DetailFormDesign kDesign{
    QT_TRANSLATE_NOOP("frmBackache", "Backache Details"), 7680, 4440, kControls};

// Columns 32 to 34 sit just before the headache form's 35 to 37. The scale uses DigitsOnceStarted,
// where the headache and hypertension forms use DigitsOnly.
constexpr DetailFormRules kRules{
    .question = 11,
    .columns = {32, 33, 34},
    .scale = {"Text1", ScaleKeys::DigitsOnceStarted,
        QT_TRANSLATE_NOOP("frmBackache", "Please type a No."), ""},
    .countLists = kCountLists,
    .givenOptions = kGivenOptions,
    .givenLists = {},
    .notGiven = QT_TRANSLATE_NOOP("frmBackache", "Please select the option. "),
    // The yes/no answers raise the column before the check, so a refused OK keeps them.
    .rulesBeforeCheck = true,
    .optionRules = kOptionRules,
    .textRules = {},
};
} // namespace

// kName, kDesign and kRules are constants with static storage, so they outlive the form that is
// given them.
frmBackache::frmBackache(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

// Returns the very object the constructor passes on, so code that reads the rules without a form
// sees the same ones.
const DetailFormRules& frmBackache::rules()
{
    return kRules;
}
