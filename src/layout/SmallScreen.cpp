#include "layout/SmallScreen.h"

#include "controls/DisplayMetrics.h"
#include "core/ScreenNames.h"
#include "layout/ControlSet.h"
#include "layout/LeftTable.h"

namespace {
constexpr double kSmallSide = 7200;

// A control's Top shrinks to 0.94 of itself: its Top less 0.06 of it, not rounded.
void shrinkTop(ControlSet& controls, const QString& name)
{
    const double top = controls.geometry(name).top();
    controls.setTop(name, top - top * 0.06);
}

constexpr ColumnMove kRegistrationColumns[] = {
    {600, 250},
    {1800, 1600},
    {5760, 5000},
    {6000, 5200},
    {7200, 6200},
    {8760, 7560},
};

// Where the registration screen's options go by name; none of these is a column of the table,
// so the walk leaves them there.
constexpr struct {
    const char* name;
    double left;
} kRegistrationOptions[] = {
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

constexpr ColumnMove kQuestionnaireColumns[] = {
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
} // namespace

void AdjustForScreen(const QString& screen, ControlSet& controls, const DisplayMetrics& display)
{
    const int width = display.widthTwips();
    const int height = display.heightTwips();
    if (width != kSmallSide && height != kSmallSide) {
        return;
    }
    if (screen == screens::frmLogin) {
        // The login screen already fits a display 10800 wide, or a square one.
        if (width == 10800 || (width == kSmallSide && height == kSmallSide)) {
            return;
        }
        smallScreenLogin(controls);
    } else if (screen == screens::frmGeneralDetails) {
        controls.setCaption(QStringLiteral("Label7"),
            QStringLiteral("Please go to  the Detailed Medical History Form to describe the "
                           "severity of your problem. Depending upon the") +
                QString(38, QLatin1Char(' ')) +
                QStringLiteral(
                    "selection, you will be given the personalized program of Yogasanas. "));
        controls.setCaption(QStringLiteral("Label10"),
            QStringLiteral("We are going to provide you a personalized consultation for Stress "
                           "Management and Performance Improvement") +
                QString(40, QLatin1Char(' ')) +
                QStringLiteral("Yoga Program,depending upon the personal information you fill."));
        smallScreenRegistration(controls);
    } else if (screen == screens::frmMedicalDetails) {
        smallScreenQuestionnaire(controls);
    } else if (screen == screens::frmWelcome) {
        smallScreenHome(controls);
    }
}

void smallScreenLogin(ControlSet& controls)
{
    // Every control, the background picture too, one by one: a pair's pictures each move once.
    for (const QString& name : controls.names()) {
        controls.setLeft(name, controls.geometry(name).left() - 400);
    }
}

void smallScreenRegistration(ControlSet& controls)
{
    for (const QString& name : controls.names()) {
        if (name == QLatin1String("Label3")) {
            controls.setWidth(name, 1900);
        }
        for (const auto& option : kRegistrationOptions) {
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
            moveByColumn(controls, name, kRegistrationColumns);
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

void smallScreenQuestionnaire(ControlSet& controls)
{
    controls.setVisible(QStringLiteral("lblTopImages"), true);
    controls.setLeft(QStringLiteral("lblTopImages"), 6100);
    controls.setVisible(QStringLiteral("lblHeading"), true);
    // Placed ahead of the walk at places that are no column of its table.
    controls.setLeft(QStringLiteral("OptSurgery1"), 1700);
    controls.setLeft(QStringLiteral("OptSchedule1"), 1700);
    controls.setLeft(QStringLiteral("OptSchedule2"), 2800);
    controls.setLeft(QStringLiteral("OptSchedule3"), 3700);

    const QString userName = QStringLiteral("Label18");
    const QString firstLabel = QStringLiteral("Label1");
    for (const QString& name : controls.names()) {
        const double width = controls.geometry(name).width();
        if (moveByColumn(controls, name, kQuestionnaireColumns) && name == firstLabel) {
            controls.setWidth(name, width); // the first label keeps its width
        }
        if (name != userName) {
            shrinkTop(controls, name);
        }
    }
    controls.setPairTop({"imgSave", "imgSaveOvr", "imgBack", "imgBackOvr"}, 6675);
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7000);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 7960);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 9040);
    controls.setPairLeft({"imgHome", "imgHomeOvr"}, 6100);
}

void smallScreenHome(ControlSet& controls)
{
    controls.setVisible(QStringLiteral("lblTopImages"), true);
    controls.setLeft(QStringLiteral("lblTopImages"), 7120);
    const QString browser = QStringLiteral("webshow");
    controls.setWidth(browser, 7200);
    controls.setHeight(browser, 5500);
    controls.setLeft(browser, 2400);
    controls.setPairTop({"imgCopyRight", "imgCopyRightOv"}, 6960);
    controls.setPairLeft({"imgCopyRight", "imgCopyRightOv"}, 2600);
    controls.setPairLeft({"imghelp", "imgHelpOvr"}, 7120);
    controls.setPairLeft({"imgCredits", "imgCreditsOvr"}, 8070);
    controls.setPairLeft({"imgExit", "imgExitOvr"}, 9120);
}
