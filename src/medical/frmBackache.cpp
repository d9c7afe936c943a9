#include "medical/frmBackache.h"

namespace {
using K = ControlDesign::Kind;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "Image1", .kind = K::Picture, .left = 0, .top = 0, .width = 7680, .height = 4440, .text = "backdrop"},
    {.name = "Label1", .kind = K::Label, .left = 240, .top = 360, .width = 4440, .height = 480,
        .text = " 1.   Mark the pain severity on the scale of\n0 to 100."},
    {.name = "Text1", .kind = K::TextBox, .left = 4920, .top = 400, .width = 960, .height = 330, .maxLength = 3,
        .accessibleName = "Pain severity, 0 to 100"},
    {.name = "Label2", .kind = K::Label, .left = 240, .top = 1140, .width = 4440, .height = 480,
        .text = " 2.   Can you perform normal activities in\nthe morning  after getting up ?"},
    {.name = "Frame2", .kind = K::Frame, .left = 4920, .top = 1080, .width = 2400, .height = 480,
        .accessibleName = "Normal activities in the morning"},
    {.name = "Option1", .kind = K::Option, .left = 120, .top = 90, .width = 900, .height = 300, .text = "Yes", .container = "Frame2"},
    {.name = "Option4", .kind = K::Option, .left = 1200, .top = 90, .width = 900, .height = 300, .text = "No", .container = "Frame2"},
    {.name = "Label3", .kind = K::Label, .left = 240, .top = 1920, .width = 4440, .height = 480,
        .text = " 3.   Do you need  tablets or treatment  to control\nthe backache?"},
    {.name = "Frame1", .kind = K::Frame, .left = 4920, .top = 1860, .width = 2400, .height = 480,
        .accessibleName = "Tablets or treatment"},
    {.name = "Option2", .kind = K::Option, .left = 120, .top = 90, .width = 900, .height = 300, .text = "Yes", .container = "Frame1"},
    {.name = "Option3", .kind = K::Option, .left = 1200, .top = 90, .width = 900, .height = 300, .text = "No", .container = "Frame1"},
    {.name = "Label4", .kind = K::Label, .left = 240, .top = 2700, .width = 4440, .height = 480,
        .text = " 4.   Very bad episodes in last one month?"},
    {.name = "Combo1", .kind = K::ComboBox, .left = 4920, .top = 2640, .width = 960, .height = 330,
        .accessibleName = "Very bad episodes in last one month"},
    {.name = "Label5", .kind = K::Label, .left = 5940, .top = 2700, .width = 1600, .height = 255, .text = " No. in last month."},
    {.name = "Label6", .kind = K::Label, .left = 4920, .top = 3030, .width = 2000, .height = 255, .text = " Enter 0 for none."},
    {.name = "imgOK", .kind = K::HoverPair, .left = 5880, .top = 3720, .width = 1440, .height = 420, .text = "OK",
        .toolTip = "Exit Backache Details.", .twin = "imgOKOvr"},
};

constexpr CountList kCountLists[] = {
    {"Combo1", 30, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle}},
};
constexpr const char* kGivenOptions[] = {"Option1", "Option2", "Option3", "Option4"};
constexpr OptionRule kOptionRules[] = {{"Option2", Severity::High}, {"Option4", Severity::High}};
// clang-format on

constexpr DetailFormDesign kDesign{"Backache Details", 7680, 4440, kControls};

constexpr DetailFormRules kRules{
    .question = 11,
    .columns = {32, 33, 34},
    .scale = {"Text1", ScaleKeys::DigitsOnceStarted, "Please type a No.", ""},
    .countLists = kCountLists,
    .givenOptions = kGivenOptions,
    .givenLists = {},
    .notGiven = "Please select the option. ",
    // The yes/no answers raise the column before the check, so a refused OK keeps them.
    .rulesBeforeCheck = true,
    .optionRules = kOptionRules,
    .textRules = {},
};
} // namespace

frmBackache::frmBackache(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

const DetailFormRules& frmBackache::rules()
{
    return kRules;
}
