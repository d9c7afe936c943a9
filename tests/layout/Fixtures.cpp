#include "Fixtures.h"

#include <gtest/gtest.h>

namespace {
using Kind = ControlSet::Kind;
}

MemoryControls loginScreen()
{
    MemoryControls screen;
    screen.add("Image1", Kind::Picture, {0, 0, 9600, 6900})
        .add("UserName", {5400, 1300, 3300, 330})
        .addPair("imgOK", "imgOK1", {8970, 1850, 540, 330})
        .addPair("imgEdit", "imgEdit1", {8970, 2300, 540, 330})
        .addPair("imgPlay", "imgPlay1", {8970, 3300, 540, 330})
        .addPair("imgExit", "imgExitOvr", {7140, 5900, 1560, 420});
    return screen;
}

MemoryControls registrationScreen()
{
    MemoryControls screen(QSizeF(10800, 7500));
    screen.add("Image1", Kind::Picture, {0, 0, 10800, 7500})
        .addPair("imgHome", "imgHomeOvr", {6960, 120, 780, 375})
        .addPair("imghelp", "imgHelpOvr", {7800, 120, 780, 375})
        .addPair("imgCredits", "imgCreditsOvr", {8640, 120, 780, 375})
        .addPair("imgExit", "imgExitOvr", {9480, 120, 780, 375})
        .add("lblTopImages", {6960, 540, 3360, 240})
        .add("Label10", {360, 660, 10080, 480})
        .add("lblHeading", {600, 1140, 9600, 240})
        .add("Line1", Kind::Line, {360, 1440, 10080, 15})
        .add("imgBullet1", {360, 1590, 240, 240})
        .add("Label1", {600, 1590, 1140, 300})
        .add("txtFirstName", {1800, 1560, 3360, 315})
        .add("UserName", {600, 2550, 1140, 300})
        .add("Label9", {3000, 2550, 1800, 300})
        .add("cmbDay", {2400, 3480, 540, 315})
        .add("Label3", {3960, 3510, 1560, 300})
        .add("Label8", {6000, 1185, 1200, 300})
        .add("Frame3", {5760, 2400, 4800, 720})
        .add("OptVehicle1", {1080, 330, 1140, 270})
        .add("OptVehicle2", {2400, 330, 1140, 270})
        .add("optNoVehicle", {3600, 330, 1140, 270})
        .add("Frame7", {5760, 4080, 4800, 720})
        .add("OptMentalStrain1", {360, 330, 720, 270})
        .add("OptMentalStrain2", {1200, 330, 900, 270})
        .add("Label7", {360, 5640, 10080, 480})
        .addPair("imgReset", "imgResetOvr", {7200, 6840, 1200, 420})
        .addPair("imgNext", "imgNextOvr", {8760, 6840, 1200, 420});
    return screen;
}

MemoryControls questionnaireScreen()
{
    MemoryControls screen(QSizeF(11880, 7680));
    screen.add("Image1", Kind::Picture, {0, 0, 11880, 7680})
        .add("lblHeading", {720, 480, 10920, 400})
        .add("lblTopImages", {6600, 540, 5040, 240})
        .add("Label1", {720, 900, 1200, 255})
        .add("Label18", {6240, 900, 5400, 255})
        .add("Frame1", {720, 1200, 5400, 660})
        .add("Label2", {60, 50, 1680, 560})
        .add("OptAngry1", {1800, 50, 1000, 300})
        .add("OptAngry2", {2880, 50, 1200, 300})
        .add("OptAngry3", {4080, 50, 1000, 300})
        .add("Frame7", {720, 2280, 5400, 660})
        .add("OptConcentrate1", {2040, 50, 1000, 300})
        .add("OptConcentrate2", {3120, 50, 1000, 300})
        .add("OptConcentrate3", {4200, 50, 1000, 300})
        .add("Frame9", {6240, 1200, 5400, 660})
        .add("OptSleep3", {1800, 50, 1000, 300})
        .add("cmdSleepDetails", {3000, 50, 720, 300})
        .add("Label19", {3720, 80, 1680, 255})
        .add("Label24", {3960, 75, 1200, 255})
        .add("Frame14", {6240, 4800, 5400, 660})
        .add("OptSurgery1", {1800, 50, 3480, 300})
        .add("OptSurgery2", {1800, 340, 1800, 300})
        .add("OptSurgery3", {3720, 340, 1680, 300})
        .add("Frame16", {6240, 6240, 5400, 660})
        .add("OptSchedule1", {1800, 50, 1080, 300})
        .add("OptSchedule2", {2880, 50, 1000, 300})
        .add("OptSchedule3", {4080, 50, 1200, 300})
        .addPair("imgBack", "imgBackOvr", {8280, 7080, 1560, 420})
        .addPair("imgSave", "imgSaveOvr", {9960, 7080, 1560, 420})
        .addPair("imgHome", "imgHomeOvr", {6600, 120, 1140, 360})
        .addPair("imghelp", "imgHelpOvr", {7860, 120, 1140, 360})
        .addPair("imgCredits", "imgCreditsOvr", {9120, 120, 1140, 360})
        .addPair("imgExit", "imgExitOvr", {10380, 120, 1140, 360});
    return screen;
}

MemoryControls homeScreen()
{
    MemoryControls screen(QSizeF(11880, 8400));
    screen.add("Image1", Kind::Picture, {0, 0, 11880, 8400})
        .add("lblTopImages", {8400, 700, 3240, 240})
        .addPair("imghelp", "imgHelpOvr", {8400, 240, 1000, 400})
        .addPair("imgCredits", "imgCreditsOvr", {9480, 240, 1000, 400})
        .addPair("imgExit", "imgExitOvr", {10560, 240, 1000, 400})
        .addPair("imgHome", "imgHomeOvr", {240, 1200, 2040, 450})
        .addPair("imgYoga", "imgYogaOvr", {240, 1800, 2040, 450})
        .addPair("imgPProgram", "imgPProgramOvr", {240, 2400, 2040, 450})
        .addPair("imgPracticeSession", "imgPracticeSessionOvr", {240, 3000, 2040, 450})
        .addPair("imgURL", "imgURLOvr", {240, 7560, 2040, 300})
        .addPair("imgCopyRight", "imgCopyRightOv", {2640, 7800, 3000, 300})
        .add("webshow", {2640, 1200, 9000, 6300});
    screen.setVisible("lblTopImages", false);
    return screen;
}

MemoryControls pictureScreen(QSizeF size)
{
    MemoryControls screen(size);
    screen.add("Image1", Kind::Picture, {0, 0, 7680, 6000})
        .add("Label1", {4920, 240, 2000, 255})
        .addPair("imgOK", "imgOKOvr", {5880, 5280, 1440, 420})
        .add("imgVideo", Kind::Picture, {360, 240, 1080, 1080})
        .add("Frame1", {360, 1440, 8880, 4800});
    screen.setVisible("imgVideo", false);
    return screen;
}

void expectPlace(const ControlSet& controls, const QString& name, const QRectF& place)
{
    // Exactly: QRectF's own comparison allows for rounding.
    const QRectF actual = controls.geometry(name);
    EXPECT_EQ(actual.left(), place.left()) << name.toStdString();
    EXPECT_EQ(actual.top(), place.top()) << name.toStdString();
    EXPECT_EQ(actual.width(), place.width()) << name.toStdString();
    EXPECT_EQ(actual.height(), place.height()) << name.toStdString();
}

void expectSameControls(const MemoryControls& actual, const MemoryControls& expected)
{
    ASSERT_EQ(actual.names(), expected.names());
    for (const QString& name : expected.names()) {
        const MemoryControls::Control& a = actual[name];
        const MemoryControls::Control& e = expected[name];
        expectPlace(actual, name, e.place);
        EXPECT_EQ(a.visible, e.visible) << name.toStdString();
        EXPECT_EQ(a.caption, e.caption) << name.toStdString();
        EXPECT_EQ(a.fontSize, e.fontSize) << name.toStdString();
    }
    EXPECT_EQ(actual.stacking(), expected.stacking());
}
