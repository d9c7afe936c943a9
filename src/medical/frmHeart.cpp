#include "medical/frmHeart.h"

#include <QComboBox>

namespace {
using K = ControlDesign::Kind;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.name = "Image1", .kind = K::Picture, .left = 0, .top = 0, .width = 7680, .height = 5400, .text = "backdrop"},
    {.name = "Label1", .kind = K::Label, .left = 240, .top = 360, .width = 4560, .height = 480,
        .text = " 1.   How much distance you can walk /run without\ngetting chest pain?"},
    {.name = "Combo1", .kind = K::ComboBox, .left = 4920, .top = 360, .width = 2040, .height = 330,
        .accessibleName = "Distance you can walk or run without chest pain"},
    {.name = "Label2", .kind = K::Label, .left = 240, .top = 1140, .width = 4560, .height = 480,
        .text = " 2.   Number of times in last week when you had to\ntake extra treatment for chest pain."},
    {.name = "Combo2", .kind = K::ComboBox, .left = 4920, .top = 1140, .width = 960, .height = 330,
        .accessibleName = "Times of extra treatment for chest pain in last week"},
    {.name = "Label3", .kind = K::Label, .left = 5940, .top = 1200, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label4", .kind = K::Label, .left = 240, .top = 1920, .width = 4560, .height = 480,
        .text = " 3.   Number of hospital admissions in last 6 months."},
    {.name = "Combo3", .kind = K::ComboBox, .left = 4920, .top = 1920, .width = 960, .height = 330,
        .accessibleName = "Hospital admissions in last 6 months"},
    {.name = "Label5", .kind = K::Label, .left = 5940, .top = 1980, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label6", .kind = K::Label, .left = 240, .top = 2700, .width = 4560, .height = 480,
        .text = " 4.   Number of chest pain episodes in last 15 days."},
    {.name = "Combo4", .kind = K::ComboBox, .left = 4920, .top = 2700, .width = 960, .height = 330,
        .accessibleName = "Chest pain episodes in last 15 days"},
    {.name = "Label7", .kind = K::Label, .left = 5940, .top = 2760, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "Label8", .kind = K::Label, .left = 240, .top = 3480, .width = 4560, .height = 480,
        .text = " 5.   Number of days when daily schedule got affected\nby your  disease in last 1 month.  "},
    {.name = "Combo5", .kind = K::ComboBox, .left = 4920, .top = 3480, .width = 960, .height = 330,
        .accessibleName = "Days the daily schedule was affected in last month"},
    {.name = "Label9", .kind = K::Label, .left = 5940, .top = 3540, .width = 1600, .height = 255, .text = "No. of times "},
    {.name = "imgOK", .kind = K::HoverPair, .left = 5880, .top = 4680, .width = 1440, .height = 420, .text = "OK",
        .toolTip = "Exit Heart Details.", .twin = "imgOKOvr"},
};

constexpr CountRule kAnyTimes{.limit = 0, .upToLimit = Severity::High, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Low};
constexpr CountList kCountLists[] = {
    {"Combo2", 15, kAnyTimes},
    {"Combo3", 7, kAnyTimes},
    {"Combo4", 15, kAnyTimes},
    {"Combo5", 30, kAnyTimes},
};
constexpr const char* kGivenLists[] = {"Combo2", "Combo3", "Combo4", "Combo5"};
constexpr const char* kDistances[] = {"Less than 500", "500 to 1000", "1000 to 5000"};
constexpr TextRule kTextRules[] = {
    {"Combo1", kDistances[0], Severity::High},
    {"Combo1", kDistances[1], Severity::Middle},
    {"Combo1", kDistances[2], Severity::Middle},
};
// clang-format on

constexpr DetailFormDesign kDesign{"Heart Details", 7680, 5400, kControls};

constexpr DetailFormRules kRules{
    .question = 15,
    .columns = {44, 45, 46},
    .scale = {},
    .countLists = kCountLists,
    .givenOptions = {},
    .givenLists = kGivenLists,
    .notGiven = " Please select the option.",
    .rulesBeforeCheck = false,
    .optionRules = {},
    .textRules = kTextRules,
};
} // namespace

frmHeart::frmHeart(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

const DetailFormRules& frmHeart::rules()
{
    return kRules;
}

void frmHeart::createControls(QWidget* window)
{
    DetailForm::createControls(window);
    Combo1_ = designedControls().require<QComboBox>("Combo1");
}

void frmHeart::FillCountLists()
{
    DetailForm::FillCountLists();
    QComboBox* distance = Combo1_;
    distance->setEditable(false);
    for (const char* item : kDistances) {
        distance->addItem(QString::fromLatin1(item));
    }
    distance->setCurrentIndex(-1);
    distance->setPlaceholderText(QStringLiteral("Select the Distance"));
}
