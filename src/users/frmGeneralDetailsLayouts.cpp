#include <QCoreApplication>
#include <QString>

#include "layout/ControlSet.h"
#include "layout/LeftTable.h"
#include "layout/SmallScreen.h"
#include "users/frmGeneralDetails.h"

namespace {
constexpr ColumnMove kSmallDisplayColumns[] = {
    {600, 250},
    {1800, 1600},
    {5760, 5000},
    {6000, 5200},
    {7200, 6200},
    {8760, 7560},
};

// Where the options go by name; none of these is a column of the table, so the walk leaves them
// there.
constexpr struct {
    const char* name;
    double left;
} kSmallDisplayOptions[] = {
    {"OptMentalStrain2", 1900},
    {"OptMentalStrain3", 2600},
    {"OptMentalStrain4", 3300},
    {"OptVehicle1", 1000},
    {"OptVehicle2", 2200},
    {"optNoVehicle", 3300},
};

// The bullets marking the mandatory fields stand 240 twips before their labels; the labels'
// column moves from 600 to 250, and the bullets go with them. (The introduction labels share
// the bullets' column at 360 but span the screen, so they stay.)
constexpr double kBulletLeft = 10;

constexpr ColumnMove kLargeFontColumns[] = {
    {360, 80},
    {600, 230},
    {1800, 1400},
    {2400, 2000},
    {3000, 2600},
    {3960, 3400},
    {5760, 5000},
    {6000, 5200},
    {7200, 6200},
    {8760, 7560},
};

constexpr struct {
    const char* name;
    double width;
} kLargeFontWidths[] = {
    {"UserName", 1000},
    {"Label7", 9200},
    {"Label10", 9200},
    {"Label9", 1900},
    {"Label11", 1900},
    {"Label3", 1900},
    {"Frame1", 4300},
    {"Frame3", 4300},
    {"Frame5", 4300},
    {"Frame7", 4300},
};

constexpr struct {
    const char* name;
    double left;
} kLargeFontOptions[] = {
    {"OptMentalStrain2", 1900},
    {"OptMentalStrain3", 2600},
    {"OptMentalStrain4", 3300},
    {"OptVehicle1", 1000},
    {"OptVehicle2", 2100},
    {"optNoVehicle", 3200},
};

// A caption the design breaks where its English lines end, with blanks that push the rest onto
// the next line; a translation wraps where its own words end, so it reads on with one blank.
QString brokenAt(const char* first, int blanks, const char* second)
{
    const QString head = QCoreApplication::translate("frmGeneralDetails", first);
    const bool english = head == QString::fromUtf8(first);
    return head + QString(english ? blanks : 1, QLatin1Char(' ')) +
        QCoreApplication::translate("frmGeneralDetails", second);
}

void smallDisplay(ControlSet& controls)
{
    controls.setCaption(QStringLiteral("Label7"),
        brokenAt(QT_TRANSLATE_NOOP("frmGeneralDetails",
                     "Please go to  the Detailed Medical History Form to describe the "
                     "severity of your problem. Depending upon the"),
            38,
            QT_TRANSLATE_NOOP("frmGeneralDetails",
                "selection, you will be given the personalized program of Yogasanas. ")));
    controls.setCaption(QStringLiteral("Label10"),
        brokenAt(QT_TRANSLATE_NOOP("frmGeneralDetails",
                     "We are going to provide you a personalized consultation for Stress "
                     "Management and Performance Improvement"),
            40,
            QT_TRANSLATE_NOOP("frmGeneralDetails",
                "Yoga Program,depending upon the personal information you fill.")));
    for (const QString& name : controls.names()) {
        if (name == QLatin1String("Label3")) {
            controls.setWidth(name, 1900);
        }
        for (const auto& option : kSmallDisplayOptions) {
            if (name == QLatin1String(option.name)) {
                controls.setLeft(name, option.left);
            }
        }
        if (controls.kind(name) == ControlSet::Kind::Line) {
            controls.setVisible(name, false);
            continue;
        }
        if (name.startsWith(QLatin1String("imgBullet"))) {
            controls.setLeft(name, kBulletLeft);
        } else {
            moveByColumn(controls, name, kSmallDisplayColumns);
        }
        shrinkTop(controls, name);
    }
    // Fixed places last, so that they stand whatever the walk did.
    controls.setPairTop({"imgReset", "imgResetOvr", "imgNext", "imgNextOvr"}, 6500);
    controls.setPairLeft({"imgHome", "imgHomeOvr"}, 6100);
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7000);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 7960);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 9040);
    // The load step hid the captions of the top bar and the heading; here there is room for them.
    controls.setVisible(QStringLiteral("lblTopImages"), true);
    controls.setLeft(QStringLiteral("lblTopImages"), 6100);
    controls.setVisible(QStringLiteral("lblHeading"), true);
}

void largeFonts(ControlSet& controls)
{
    controls.setCaption(QStringLiteral("Label7"),
        brokenAt(QT_TRANSLATE_NOOP("frmGeneralDetails",
                     "Please go to  the Detailed Medical History Form to describe the severity "
                     "of your problem. Depending upon the selection,"),
            39,
            QT_TRANSLATE_NOOP(
                "frmGeneralDetails", "you will be given the personalized program of Yogasanas. ")));
    controls.setCaption(QStringLiteral("Label10"),
        QCoreApplication::translate("frmGeneralDetails",
            "We are going to provide you a personalized consultation for Stress "
            "Management and Performance Improvement Yoga Program,depending upon the "
            "personal information you fill."));

    const QStringList names = controls.names();
    for (const QString& name : names) {
        if (controls.kind(name) != ControlSet::Kind::Line) {
            controls.setTop(name, scaledToEven(controls.geometry(name).top(), 9, 10));
        }
    }
    for (const QString& name : names) {
        if (controls.kind(name) == ControlSet::Kind::Line) {
            controls.setVisible(name, false);
            continue;
        }
        moveByColumn(controls, name, kLargeFontColumns);
        for (const auto& entry : kLargeFontWidths) {
            if (name == QLatin1String(entry.name)) {
                controls.setWidth(name, entry.width);
            }
        }
        for (const auto& option : kLargeFontOptions) {
            if (name == QLatin1String(option.name)) {
                controls.setLeft(name, option.left);
            }
        }
    }
    // Fixed places last, so that they stand whatever the walk did.
    controls.setPairTop({"imgReset", "imgResetOvr", "imgNext", "imgNextOvr"}, 6240);
    controls.setPairLeft({"imgHome", "imgHomeOvr"}, 6500);
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7200);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 8060);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 8940);
    controls.setPairLeft({"imgReset", "imgResetOvr"}, 5040);
    controls.setPairLeft({"imgNext", "imgNextOvr"}, 7040);
    controls.setVisible(QStringLiteral("lblTopImages"), false);
    controls.setVisible(QStringLiteral("lblHeading"), false);
}
} // namespace

const ScreenLayouts frmGeneralDetails::kLayouts{
    .smallDisplay = smallDisplay, .largeFonts = largeFonts};
