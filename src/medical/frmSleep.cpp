#include "medical/frmSleep.h"

namespace {
using K = ControlDesign::Kind;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "Image1", .kind = K::Picture, .left = 0, .top = 0, .width = 7680, .height = 6000, .text = "backdrop",
        .toolTip = "Cancel Sleep Form.", .accessibleName = "Background"},
    {.name = "Label1", .kind = K::Label, .left = 4920, .top = 240, .width = 2000, .height = 255, .text = "Enter 0 for none."},
    {.name = "Label2", .kind = K::Label, .left = 240, .top = 600, .width = 4560, .height = 480,
        .text = " 1.   Number of sleepless nights you have in a month."},
    {.name = "Combo1", .kind = K::ComboBox, .left = 4920, .top = 600, .width = 960, .height = 330,
        .accessibleName = "Sleepless nights in a month"},
    {.name = "Label3", .kind = K::Label, .left = 5940, .top = 660, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label4", .kind = K::Label, .left = 240, .top = 1500, .width = 4560, .height = 480,
        .text = " 2.   Number of times you have to take sleeping  pills\nper  week."},
    {.name = "Combo2", .kind = K::ComboBox, .left = 4920, .top = 1500, .width = 960, .height = 330,
        .accessibleName = "Sleeping pills per week"},
    {.name = "Label5", .kind = K::Label, .left = 5940, .top = 1560, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label6", .kind = K::Label, .left = 240, .top = 2400, .width = 4560, .height = 480,
        .text = " 3.   How much time do you spend tossing in the bed\nwaiting for sleep? "},
    {.name = "Combo3", .kind = K::ComboBox, .left = 4920, .top = 2400, .width = 960, .height = 330,
        .accessibleName = "Hours tossing in bed waiting for sleep"},
    {.name = "Label7", .kind = K::Label, .left = 5940, .top = 2460, .width = 1600, .height = 255, .text = "Time in hours"},
    {.name = "Label8", .kind = K::Label, .left = 240, .top = 3300, .width = 4560, .height = 480,
        .text = " 4.   How many times do you feel that lack of sleep is\naffecting your next day's work in a month?"},
    {.name = "Combo4", .kind = K::ComboBox, .left = 4920, .top = 3300, .width = 960, .height = 330,
        .accessibleName = "Days in a month the next day's work suffers"},
    {.name = "Label9", .kind = K::Label, .left = 5940, .top = 3360, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label10", .kind = K::Label, .left = 240, .top = 4200, .width = 4560, .height = 480,
        .text = " 5.   Severity of headache or no concentration because\nof sleep problem on the scale of 0 to 100."},
    {.name = "Text5", .kind = K::TextBox, .left = 4920, .top = 4200, .width = 960, .height = 330, .maxLength = 3,
        .accessibleName = "Severity because of sleep problem, 0 to 100"},
    {.name = "imgOK", .kind = K::HoverPair, .left = 5880, .top = 5280, .width = 1440, .height = 420, .text = "OK",
        .toolTip = "Exit Sleep Details.", .twin = "imgOKOvr"},
};

constexpr CountRule kUpTo10{.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle};
constexpr CountRule kUpTo3{.limit = 3, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle};
constexpr CountList kCountLists[] = {
    {"Combo1", 15, kUpTo10},
    {"Combo2", 7, kUpTo3},
    {"Combo3", 15, kUpTo3},
    {"Combo4", 30, kUpTo10},
};
constexpr const char* kGivenLists[] = {"Combo1", "Combo2", "Combo3", "Combo4"};
// clang-format on

constexpr DetailFormDesign kDesign{"Sleep Details", 7680, 6000, kControls};

constexpr DetailFormRules kRules{
    .question = 9,
    .columns = {26, 27, 28},
    .scale = {"Text5", ScaleKeys::DigitsOnly, "Please type a No.", "0"},
    .countLists = kCountLists,
    .givenOptions = {},
    .givenLists = kGivenLists,
    .notGiven = "Please select the options.",
    .rulesBeforeCheck = false,
    .optionRules = {},
    .textRules = {},
};
} // namespace

frmSleep::frmSleep(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

const DetailFormRules& frmSleep::rules()
{
    return kRules;
}
