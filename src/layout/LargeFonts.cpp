#include "layout/LargeFonts.h"

#include "layout/ControlSet.h"
#include "layout/LeftTable.h"

namespace {
const QString kBackground = QStringLiteral("Image1");

void fitToScreen(ControlSet& controls, const QString& name)
{
    const QSizeF screen = controls.screenSize();
    controls.setWidth(name, screen.width());
    controls.setHeight(name, screen.height());
}

constexpr ColumnMove kRegistrationColumns[] = {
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
} kRegistrationWidths[] = {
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
} kRegistrationOptions[] = {
    {"OptMentalStrain2", 1900},
    {"OptMentalStrain3", 2600},
    {"OptMentalStrain4", 3300},
    {"OptVehicle1", 1000},
    {"OptVehicle2", 2100},
    {"optNoVehicle", 3200},
};

constexpr ColumnMove kQuestionnaireColumns[] = {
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
} // namespace

void largeFontsBackgroundFit(ControlSet& controls)
{
    fitToScreen(controls, kBackground);
}

void largeFontsSleep(ControlSet& controls)
{
    fitToScreen(controls, kBackground);
    controls.setPairTop({"imgOK", "imgOKOvr"}, 5235);
}

void largeFontsAsanaVideo(ControlSet& controls)
{
    fitToScreen(controls, kBackground);
    const QString emblem = QStringLiteral("imgVideo");
    controls.bringToFront(emblem);
    controls.setWidth(emblem, 2860);
    controls.setHeight(emblem, 2860);
    controls.setVisible(emblem, true);
}

void largeFontsSplash(ControlSet& controls)
{
    // The splash window has no background of its own: the artwork is Image1 alone.
    controls.setVisible(kBackground, true);
    fitToScreen(controls, kBackground);
}

void largeFontsLogin(ControlSet& controls)
{
    // The design column stands at 8970; 8650.895 is held as the nearest single-precision value.
    for (const char* name : {"imgOK", "imgOK1", "imgEdit", "imgEdit1", "imgPlay", "imgPlay1"}) {
        controls.setLeft(QString::fromLatin1(name), 8650.895);
    }
}

void largeFontsHome(ControlSet& controls)
{
    controls.setVisible(QStringLiteral("lblTopImages"), false);
    controls.setPairTop({"imgHome", "imgHomeOvr"}, 1700);
    controls.setPairTop({"imgYoga", "imgYogaOvr"}, 2600);
    controls.setPairTop({"imgPProgram", "imgPProgramOvr"}, 3500);
    controls.setPairTop({"imgPracticeSession", "imgPracticeSessionOvr"}, 4400);
    controls.setPairTop(
        {"imghelp", "imgHelpOvr", "imgCredits", "imgCreditsOvr", "imgExit", "imgExitOvr"}, 500);
    controls.setPairTop({"imgCopyRight", "imgCopyRightOv"}, 6800);
    const QString browser = QStringLiteral("webshow");
    controls.setTop(browser, 1100);
    controls.setLeft(browser, 2000);
    controls.setWidth(browser, 7500);
    controls.setPairTop({"imgURL", "imgURLOvr"}, 800);
    controls.setPairLeft({"imgURL", "imgURLOvr"}, 3800);
}

void largeFontsHomeAdditions(ControlSet& controls)
{
    // Practice Sessions ends at 4850; the additions follow on the design's rhythm of 600.
    controls.setPairTop({"imgFurtherProgram", "imgFurtherProgramOvr"}, 5000);
    controls.setPairTop({"imgProgress", "imgProgressOvr"}, 5600);
    // The music controls keep their design spacing below My Progress.
    constexpr double kMusicDown = 1040;
    for (const char* name :
        {"imgMusicOn", "imgMusicOff", "cmdMusicOn", "cmdMusicOff", "lblVolume", "sldVolume"}) {
        const QString control = QString::fromLatin1(name);
        controls.setTop(control, controls.geometry(control).top() + kMusicDown);
    }
}

void largeFontsRegistration(ControlSet& controls)
{
    controls.setCaption(QStringLiteral("Label7"),
        QStringLiteral("Please go to  the Detailed Medical History Form to describe the severity "
                       "of your problem. Depending upon the selection,") +
            QString(39, QLatin1Char(' ')) +
            QStringLiteral("you will be given the personalized program of Yogasanas. "));
    controls.setCaption(QStringLiteral("Label10"),
        QStringLiteral("We are going to provide you a personalized consultation for Stress "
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
        moveByColumn(controls, name, kRegistrationColumns);
        for (const auto& entry : kRegistrationWidths) {
            if (name == QLatin1String(entry.name)) {
                controls.setWidth(name, entry.width);
            }
        }
        for (const auto& option : kRegistrationOptions) {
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

void largeFontsQuestionnaire(ControlSet& controls)
{
    // Placed ahead of the walk at places that are no column of its table.
    controls.setLeft(QStringLiteral("OptSurgery1"), 1700);
    controls.setLeft(QStringLiteral("OptSchedule1"), 1700);
    controls.setLeft(QStringLiteral("OptSchedule2"), 2800);
    controls.setLeft(QStringLiteral("OptSchedule3"), 3700);

    const QString firstLabel = QStringLiteral("Label1");
    const QStringList names = controls.names();
    for (const QString& name : names) {
        const double width = controls.geometry(name).width();
        if (moveByColumn(controls, name, kQuestionnaireColumns) && name == firstLabel) {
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

    const QString userName = QStringLiteral("Label18");
    for (const QString& name : names) {
        if (name != userName) {
            controls.setTop(name, scaledToEven(controls.geometry(name).top(), 86, 100));
        }
    }
    controls.setPairTop({"imgSave", "imgSaveOvr", "imgBack", "imgBackOvr"}, 6236);
    controls.setVisible(QStringLiteral("lblHeading"), false);
    controls.setVisible(QStringLiteral("lblTopImages"), false);
}
