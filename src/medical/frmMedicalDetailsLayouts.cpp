/*
 * Supplies the two alternate layouts of the medical questionnaire, applied to its ControlSet by
 * control name. Each layout first places a few options by hand, then walks every control, moving
 * its left through a column table whose first values are the design lefts: 720 and 6240 for the
 * two question columns, 1800 to 4200 for options, 3000 and 3720 for a Details button and its note.
 * After the walk it adjusts tops and the picture-button pairs.
 */
#include "layout/ControlSet.h"
#include "layout/LeftTable.h"
#include "layout/SmallScreen.h"
#include "medical/frmMedicalDetails.h"

namespace {
constexpr ColumnMove kSmallDisplayColumns[] = {
    {720, 150, 4650},
    {6240, 4850, 4800},
    {1800, 1600},
    {2880, 2580},
    {4080, 3800},
    {2040, 1900},
    {3120, 2980},
    {4200, 3800},
    {3000, 2750},
    {3720, 3400},
    {3960, 3700},
};

constexpr ColumnMove kLargeFontColumns[] = {
    {720, 150, 4650},
    {6240, 4850, 4800},
    {1800, 1700},
    {2880, 2680},
    {4080, 3900},
    {2040, 1900},
    {3120, 2980},
    {4200, 3800},
    {3000, 2750},
    {3720, 3400},
    {3960, 3700},
};

const QString kUserName = QStringLiteral("Label18");
const QString kFirstLabel = QStringLiteral("Label1");

// Placed ahead of the walk at places that are no column of its table.
void placeOptionsOutsideTheColumns(ControlSet& controls)
{
    controls.setLeft(QStringLiteral("OptSurgery1"), 1700);
    controls.setLeft(QStringLiteral("OptSchedule1"), 1700);
    controls.setLeft(QStringLiteral("OptSchedule2"), 2800);
    controls.setLeft(QStringLiteral("OptSchedule3"), 3700);
}

void smallDisplay(ControlSet& controls)
{
    controls.setVisible(QStringLiteral("lblTopImages"), true);
    controls.setLeft(QStringLiteral("lblTopImages"), 6100);
    controls.setVisible(QStringLiteral("lblHeading"), true);
    placeOptionsOutsideTheColumns(controls);

    for (const QString& name : controls.names()) {
        // The width is read before the move so Label1, in the left column, can get its design
        // width of 1200 back.
        const double width = controls.geometry(name).width();
        if (moveByColumn(controls, name, kSmallDisplayColumns) && name == kFirstLabel) {
            controls.setWidth(name, width); // the first label keeps its width
        }
        // Label18, the user name, keeps its top.
        if (name != kUserName) {
            shrinkTop(controls, name);
        }
    }
    controls.setPairTop({"imgSave", "imgSaveOvr", "imgBack", "imgBackOvr"}, 6675);
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7000);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 7960);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 9040);
    controls.setPairLeft({"imgHome", "imgHomeOvr"}, 6100);
}

void largeFonts(ControlSet& controls)
{
    placeOptionsOutsideTheColumns(controls);

    // Copied once, as the walk below and the top scaling both go through every name.
    const QStringList names = controls.names();
    for (const QString& name : names) {
        const double width = controls.geometry(name).width();
        if (moveByColumn(controls, name, kLargeFontColumns) && name == kFirstLabel) {
            controls.setWidth(name, width); // the first label keeps its width
        }
        // Text takes more room with large fonts; the pictures keep their size.
        if (controls.kind(name) != ControlSet::Kind::Picture) {
            controls.setFontSize(name, 8);
        }
    }
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7200);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 7960);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 8840);
    controls.setPairLeft({"imgHome", "imgHomeOvr"}, 6500);

    for (const QString& name : names) {
        if (name != kUserName) {
            // Tops are scaled by 86/100 after the walk; e.g. a frame at row(1) = 1920 goes to
            // about 1651, made even by scaledToEven.
            controls.setTop(name, scaledToEven(controls.geometry(name).top(), 86, 100));
        }
    }
    // Set after the scaling, so Save and Back get 6236 rather than a scaled 7080.
    controls.setPairTop({"imgSave", "imgSaveOvr", "imgBack", "imgBackOvr"}, 6236);
    controls.setVisible(QStringLiteral("lblHeading"), false);
    controls.setVisible(QStringLiteral("lblTopImages"), false);
}
} // namespace

const ScreenLayouts frmMedicalDetails::kLayouts{
    .smallDisplay = smallDisplay, .largeFonts = largeFonts};
