/*
 * Describes the heart details form for DetailForm: a walking distance list and four count lists,
 * with no scale box. The count lists and their rules are data. The distance list is filled by this
 * class, because its items are text rather than counts. createControls takes Combo1 into heart_
 * once the base has made the controls. FillCountLists then fills it from kDistances, the same
 * strings the text rules match, so a chosen item always meets one rule exactly.
 */
#include "medical/frmHeart.h"

#include <QComboBox>

namespace {
using namespace designRows;

// clang-format off
constexpr ControlDesign kControls[] = {
    picture("Image1", {0, 0, 7680, 5400}, "backdrop"),
    label("Label1", {240, 360, 4560, 480},
        QT_TRANSLATE_NOOP("frmHeart", " 1.   How much distance you can walk /run without\ngetting chest pain?")),
    comboBox("Combo1", {4920, 360, 2040, 330}).spoken(QT_TRANSLATE_NOOP("frmHeart", "Distance you can walk or run without chest pain")),
    label("Label2", {240, 1140, 4560, 480},
        QT_TRANSLATE_NOOP("frmHeart", " 2.   Number of times in last week when you had to\ntake extra treatment for chest pain.")),
    comboBox("Combo2", {4920, 1140, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmHeart", "Times of extra treatment for chest pain in last week")),
    label("Label3", {5940, 1200, 1600, 255}, QT_TRANSLATE_NOOP("frmHeart", "No. of times ")),
    label("Label4", {240, 1920, 4560, 480}, QT_TRANSLATE_NOOP("frmHeart", " 3.   Number of hospital admissions in last 6 months.")),
    comboBox("Combo3", {4920, 1920, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmHeart", "Hospital admissions in last 6 months")),
    label("Label5", {5940, 1980, 1600, 255}, QT_TRANSLATE_NOOP("frmHeart", "No. of times ")),
    label("Label6", {240, 2700, 4560, 480}, QT_TRANSLATE_NOOP("frmHeart", " 4.   Number of chest pain episodes in last 15 days.")),
    comboBox("Combo4", {4920, 2700, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmHeart", "Chest pain episodes in last 15 days")),
    label("Label7", {5940, 2760, 1600, 255}, QT_TRANSLATE_NOOP("frmHeart", "No. of times ")),
    label("Label8", {240, 3480, 4560, 480},
        QT_TRANSLATE_NOOP("frmHeart", " 5.   Number of days when daily schedule got affected\nby your  disease in last 1 month.  ")),
    comboBox("Combo5", {4920, 3480, 960, 330}).spoken(QT_TRANSLATE_NOOP("frmHeart", "Days the daily schedule was affected in last month")),
    label("Label9", {5940, 3540, 1600, 255}, QT_TRANSLATE_NOOP("frmHeart", "No. of times ")),
    pair("imgOK", "imgOKOvr", {5880, 4680, 1440, 420}, QT_TRANSLATE_NOOP("frmHeart", "OK")).tip(QT_TRANSLATE_NOOP("frmHeart", "Exit Heart Details.")),
};

// The limit is 0 and both sides of it rate High, so in effect any count above zero rates High.
// Zero itself counts and rates Low.
constexpr CountRule kAnyTimes{.limit = 0, .upToLimit = Severity::High, .aboveLimit = Severity::High, .zeroCounts = true, .atZero = Severity::Low};
// All four counts share kAnyTimes. Their second fields, 15, 7, 15 and 30, differ per list, in the
// order of the questions.
constexpr CountList kCountLists[] = {
    {"Combo2", 15, kAnyTimes},
    {"Combo3", 7, kAnyTimes},
    {"Combo4", 15, kAnyTimes},
    {"Combo5", 30, kAnyTimes},
};
// The four count lists must be given. Combo1 is not among them; its choice is rated only through
// the text rules.
constexpr const char* kGivenLists[] = {"Combo2", "Combo3", "Combo4", "Combo5"};
// Shared by the text rules and by FillCountLists. Changing one string changes both the item shown
// and the rule it meets.
constexpr const char* kDistances[] = {"Less than 500", "500 to 1000", "1000 to 5000"};
// Less than 500 rates High and the two longer distances rate Middle. Any other text of Combo1
// matches no rule.
constexpr TextRule kTextRules[] = {
    {"Combo1", kDistances[0], Severity::High},
    {"Combo1", kDistances[1], Severity::Middle},
    {"Combo1", kDistances[2], Severity::Middle},
};
// clang-format on

constexpr DetailFormDesign kDesign{
    QT_TRANSLATE_NOOP("frmHeart", "Heart Details"), 7680, 5400, kControls};

// The empty scale and option lists leave only count lists and text rules to rate the answers.
// Columns 44 to 46 leave a gap after hypertension's 38 to 40.
constexpr DetailFormRules kRules{
    .question = 15,
    .columns = {44, 45, 46},
    .scale = {},
    .countLists = kCountLists,
    .givenOptions = {},
    .givenLists = kGivenLists,
    .notGiven = QT_TRANSLATE_NOOP("frmHeart", " Please select the option."),
    .rulesBeforeCheck = false,
    .optionRules = {},
    .textRules = kTextRules,
};
} // namespace

frmHeart::frmHeart(Forms& forms, Services& services)
    : DetailForm(forms, services, kName, kDesign, kRules)
{
}

// The same kRules object the constructor hands the base, readable without a form.
const DetailFormRules& frmHeart::rules()
{
    return kRules;
}

// heart_.Combo1 is read in FillCountLists, so the controls must be taken here before the list is
// filled.
void frmHeart::createControls(QWidget* window)
{
    // The base makes every designed control first; only then can Combo1 be taken out of them.
    DetailForm::createControls(window);
    designedControls().take(heart_);
}

void frmHeart::FillCountLists()
{
    // The base fills the four count lists first; the distance items follow, as the header's
    // comment requires.
    DetailForm::FillCountLists();
    QComboBox* distance = heart_.Combo1;
    // Not editable, so the text can only be one of the three items or nothing, which keeps it
    // within the text rules.
    distance->setEditable(false);
    // Built from the same kDistances array as kTextRules, so each item's text equals its rule's
    // text exactly.
    for (const char* item : kDistances) {
        distance->addItem(QString::fromLatin1(item));
    }
    // Index -1 leaves no distance preselected, so the user must make a choice. Qt shows the
    // placeholder text while no item is current.
    distance->setCurrentIndex(-1);
    distance->setPlaceholderText(tr("Select the Distance"));
}
