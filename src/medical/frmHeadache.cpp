/*
 * Describes the headache details form as constant data for DetailForm: a pain scale box, two
 * Yes/No frames and a count list for bad episodes. It matches the backache form control for
 * control. Its rules differ: question 12, columns 35 to 37, Middle instead of High for the rated
 * Yes/No answers, the episode list required, the scale keyed DigitsOnly, and rulesBeforeCheck off.
 */
#include "medical/frmHeadache.h"

namespace {
using namespace designRows;

// clang-format off
constexpr ControlDesign kControls[] = {
    picture("Image1", {0, 0, 7680, 4440}, "backdrop"),
    label("Label1", {240, 360, 4440, 480}, QT_TRANSLATE_NOOP("frmHeadache", " 1.   Mark the pain severity on the scale of\n0 to 100.")),
    textBox("Text1", {4920, 400, 960, 330}, 2).spoken(QT_TRANSLATE_NOOP("frmHeadache", "Pain severity, 0 to 100")),
    label("Label2", {240, 1140, 4440, 480},
        QT_TRANSLATE_NOOP("frmHeadache", " 2.   Can you perform normal activities\nin the morning  after getting up ?")),
    frame("Frame2", {4920, 1080, 2400, 480}).spoken(QT_TRANSLATE_NOOP("frmHeadache", "Normal activities in the morning")),
    option("Option1", {120, 90, 900, 300}, QT_TRANSLATE_NOOP("frmHeadache", "Yes")).in("Frame2"),
    option("Option4", {1200, 90, 900, 300}, QT_TRANSLATE_NOOP("frmHeadache", "No")).in("Frame2"),
    label("Label3", {240, 1920, 4440, 480},
        QT_TRANSLATE_NOOP("frmHeadache", " 3.   Do you need  tablets or treatment  to control the\nheadache?")),
    frame("Frame1", {4920, 1860, 2400, 480}).spoken(QT_TRANSLATE_NOOP("frmHeadache", "Tablets or treatment")),
    option("Option2", {120, 90, 900, 300}, QT_TRANSLATE_NOOP("frmHeadache", "Yes")).in("Frame1"),
    option("Option3", {1200, 90, 900, 300}, QT_TRANSLATE_NOOP("frmHeadache", "No")).in("Frame1"),
    label("Label4", {240, 2700, 4440, 480}, QT_TRANSLATE_NOOP("frmHeadache", " 4.   Very bad episodes in last 1 month?")),
    comboBox("Combo1", {4920, 2640, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmHeadache", "Very bad episodes in last 1 month")),
    label("Label5", {5940, 2700, 1600, 255}, QT_TRANSLATE_NOOP("frmHeadache", "No. in last month")),
    label("Label6", {4920, 3030, 2000, 255}, QT_TRANSLATE_NOOP("frmHeadache", "Enter 0 for none.")),
    pair("imgOK", "imgOKOvr", {5880, 3720, 1440, 420}, QT_TRANSLATE_NOOP("frmHeadache", "OK")).tip(QT_TRANSLATE_NOOP("frmHeadache", "Exit Headache Details.")),
};

// The same count rule as the backache form. Up to 10 episodes rate Middle, more than 10 rate High,
// and zero counts as Middle.
constexpr CountList kCountLists[] = {
    {"Combo1", 30, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle}},
};
// Both halves of each Yes/No pair must be chosen before the form is accepted.
constexpr const char* kGivenOptions[] = {"Option1", "Option2", "Option3", "Option4"};
// Unlike the backache form, the episode list is also required, so an empty Combo1 draws the
// notGiven message.
constexpr const char* kGivenLists[] = {"Combo1"};
// Yes to tablets (Option2) and No to normal morning activities (Option4) each rate Middle here,
// one step below the backache form's High.
constexpr OptionRule kOptionRules[] = {{"Option2", Severity::Middle}, {"Option4", Severity::Middle}};
// clang-format on

constexpr DetailFormDesign kDesign{
    QT_TRANSLATE_NOOP("frmHeadache", "Headache Details"), 7680, 4440, kControls};

// Question 12 follows backache's 11, and its columns continue straight on from backache's 32 to
// 34. rulesBeforeCheck is false here, so the option rules do not run ahead of the check.
constexpr DetailFormRules kRules{
    .question = 12,
    .columns = {35, 36, 37},
    .scale = {"Text1", ScaleKeys::DigitsOnly,
        QT_TRANSLATE_NOOP("frmHeadache", "Please Type a Number."), ""},
    .countLists = kCountLists,
    .givenOptions = kGivenOptions,
    .givenLists = kGivenLists,
    .notGiven = QT_TRANSLATE_NOOP("frmHeadache", " Please select the option."),
    .rulesBeforeCheck = false,
    .optionRules = kOptionRules,
    .textRules = {},
};
} // namespace

// Hands the base the three constants; they have static storage and stay valid for the form's life.
frmHeadache::frmHeadache(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

// The same kRules object the constructor passes, for callers that need the rules without a form.
const DetailFormRules& frmHeadache::rules()
{
    return kRules;
}
