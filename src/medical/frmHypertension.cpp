#include "medical/frmHypertension.h"

namespace {
using K = ControlDesign::Kind;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "Image1", .kind = K::Picture, .left = 0, .top = 0, .width = 7800, .height = 4920, .text = "backdrop"},
    {.name = "Label1", .kind = K::Label, .left = 240, .top = 360, .width = 4740, .height = 480,
        .text = " 1.  Mark the overall satisfaction  level at home\nand at workplace on the scale of  0 to 100."},
    {.name = "Text1", .kind = K::TextBox, .left = 5040, .top = 400, .width = 960, .height = 330, .maxLength = 2,
        .accessibleName = "Overall satisfaction, 0 to 100"},
    {.name = "Label2", .kind = K::Label, .left = 5040, .top = 790, .width = 2000, .height = 255, .text = "Enter 0 for none."},
    {.name = "Label3", .kind = K::Label, .left = 240, .top = 1260, .width = 4740, .height = 480,
        .text = " 2.   Number of times your Blood Pressure was high\nout of last 10 readings."},
    {.name = "Combo1", .kind = K::ComboBox, .left = 5040, .top = 1260, .width = 960, .height = 330,
        .accessibleName = "Times the blood pressure was high out of last 10 readings"},
    {.name = "Label4", .kind = K::Label, .left = 6060, .top = 1320, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label5", .kind = K::Label, .left = 240, .top = 2040, .width = 4740, .height = 720,
        .text = " 3.   Number of times you experienced emotional swings\nalong with sweating , pounding of heart and/or\nheadache."},
    {.name = "Combo2", .kind = K::ComboBox, .left = 5040, .top = 2040, .width = 960, .height = 330,
        .accessibleName = "Times of emotional swings"},
    {.name = "Label6", .kind = K::Label, .left = 6060, .top = 2100, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label7", .kind = K::Label, .left = 240, .top = 3060, .width = 4740, .height = 480,
        .text = " 4.   Are you on regular medicines for hypertension?"},
    {.name = "Frame2", .kind = K::Frame, .left = 5040, .top = 3000, .width = 2400, .height = 480,
        .accessibleName = "Regular medicines for hypertension"},
    {.name = "Option1", .kind = K::Option, .left = 120, .top = 90, .width = 900, .height = 300, .text = "Yes", .container = "Frame2"},
    {.name = "Option2", .kind = K::Option, .left = 1200, .top = 90, .width = 900, .height = 300, .text = "No", .container = "Frame2"},
    {.name = "imgOK", .kind = K::HoverPair, .left = 6000, .top = 4200, .width = 1440, .height = 420, .text = "OK",
        .toolTip = "Exit Hypertension Details.", .twin = "imgOKOvr"},
};

constexpr CountList kCountLists[] = {
    {"Combo1", 10, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = false, .atZero = Severity::Low}},
    {"Combo2", 30, {.limit = 10, .upToLimit = Severity::Middle, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Middle}},
};
constexpr const char* kGivenOptions[] = {"Option1", "Option2"};
constexpr const char* kGivenLists[] = {"Combo1", "Combo2"};
constexpr OptionRule kOptionRules[] = {{"Option1", Severity::Middle}};
// clang-format on

constexpr DetailFormDesign kDesign{"Hypertension Details", 7800, 4920, kControls};

constexpr DetailFormRules kRules{
    .question = 13,
    .columns = {38, 39, 40},
    .scale = {"Text1", ScaleKeys::DigitsOnly, "Please type a No.", ""},
    .countLists = kCountLists,
    .givenOptions = kGivenOptions,
    .givenLists = kGivenLists,
    .notGiven = "Please select the option.",
    .rulesBeforeCheck = false,
    .optionRules = kOptionRules,
    .textRules = {},
};
} // namespace

frmHypertension::frmHypertension(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

const DetailFormRules& frmHypertension::rules()
{
    return kRules;
}
