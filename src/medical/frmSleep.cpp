/*
 * Declares the sleep detail form as data for DetailForm: its control table, four count lists, a
 * severity box on a 0 to 100 scale, and the rules that grade them into question 9 of the medical
 * questionnaire. The constructor hands kDesign and kRules to DetailForm, and rules() exposes the
 * same kRules without an instance.
 */
#include "medical/frmSleep.h"

namespace {
using namespace designRows;

// clang-format off
constexpr ControlDesign kControls[] = {
    picture("Image1", {0, 0, 7680, 6000}, "backdrop").tip(QT_TRANSLATE_NOOP("frmSleep", "Cancel Sleep Form.")).spoken(QT_TRANSLATE_NOOP("frmSleep", "Background")),
    label("Label1", {4920, 240, 2000, 255}, QT_TRANSLATE_NOOP("frmSleep", "Enter 0 for none.")),
    label("Label2", {240, 600, 4560, 480}, QT_TRANSLATE_NOOP("frmSleep", " 1.   Number of sleepless nights you have in a month.")),
    comboBox("Combo1", {4920, 600, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmSleep", "Sleepless nights in a month")),
    label("Label3", {5940, 660, 1600, 255}, QT_TRANSLATE_NOOP("frmSleep", "No. of times ")),
    label("Label4", {240, 1500, 4560, 480},
        QT_TRANSLATE_NOOP("frmSleep", " 2.   Number of times you have to take sleeping  pills\nper  week.")),
    comboBox("Combo2", {4920, 1500, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmSleep", "Sleeping pills per week")),
    label("Label5", {5940, 1560, 1600, 255}, QT_TRANSLATE_NOOP("frmSleep", "No. of times ")),
    label("Label6", {240, 2400, 4560, 480},
        QT_TRANSLATE_NOOP("frmSleep", " 3.   How much time do you spend tossing in the bed\nwaiting for sleep? ")),
    comboBox("Combo3", {4920, 2400, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmSleep", "Hours tossing in bed waiting for sleep")),
    label("Label7", {5940, 2460, 1600, 255}, QT_TRANSLATE_NOOP("frmSleep", "Time in hours")),
    label("Label8", {240, 3300, 4560, 480},
        QT_TRANSLATE_NOOP("frmSleep", " 4.   How many times do you feel that lack of sleep is\naffecting your next day's work in "
        "a month?")),
    comboBox("Combo4", {4920, 3300, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmSleep", "Days in a month the next day's work suffers")),
    label("Label9", {5940, 3360, 1600, 255}, QT_TRANSLATE_NOOP("frmSleep", "No. of times ")),
    label("Label10", {240, 4200, 4560, 480},
        QT_TRANSLATE_NOOP("frmSleep", " 5.   Severity of headache or no concentration because\nof sleep problem on the scale of "
        "0 to 100.")),
    textBox("Text5", {4920, 4200, 960, 330}, 3).spoken(QT_TRANSLATE_NOOP("frmSleep", "Severity because of sleep problem, 0 to 100")),
    pair("imgOK", "imgOKOvr", {5880, 5280, 1440, 420}, QT_TRANSLATE_NOOP("frmSleep", "OK")).tip(QT_TRANSLATE_NOOP("frmSleep", "Exit Sleep Details.")),
};

// The two count rules differ only in their limit, 10 or 3: Middle up to the limit and High above
// it, with a zero given its own setting, atZero, also Middle.
constexpr CountRule kUpTo10{.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle};
constexpr CountRule kUpTo3{.limit = 3, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle};
// Each combo is paired with a number (15, 7, 15, 30) and a rule: sleepless nights and affected
// work days use the limit 10, pills and hours tossing the limit 3.
constexpr CountList kCountLists[] = {
    {"Combo1", 15, kUpTo10},
    {"Combo2", 7, kUpTo3},
    {"Combo3", 15, kUpTo3},
    {"Combo4", 30, kUpTo10},
};
// All four combos are listed in givenLists, with notGiven as the message text beside them.
constexpr const char* kGivenLists[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
// clang-format on

constexpr DetailFormDesign kDesign{
    QT_TRANSLATE_NOOP("frmSleep", "Sleep Details"), 7680, 6000, kControls};

constexpr DetailFormRules kRules{
    .question = 9,
    .columns = {26, 27, 28},
    .scale = {"Text5", ScaleKeys::DigitsOnly, QT_TRANSLATE_NOOP("frmSleep", "Please type a No."),
        "0"},
    .countLists = kCountLists,
    .givenOptions = {},
    .givenLists = kGivenLists,
    .notGiven = QT_TRANSLATE_NOOP("frmSleep", "Please select the options."),
    .rulesBeforeCheck = false,
    .optionRules = {},
    .textRules = {},
};
} // namespace

frmSleep::frmSleep(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

// Static, so other code can read the rules without making the form.
const DetailFormRules& frmSleep::rules()
{
    return kRules;
}
