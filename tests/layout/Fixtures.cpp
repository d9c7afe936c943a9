/*
 * Builds the control sets that layout tests compare against. Some sets are read back from the
 * running program on a fixed display, and others are written out by hand as design places.
 * realScreen shows a named screen in a test rig and walks its widgets from the window down. It
 * records each named control's kind, place and visibility into a MemoryControls. The hand-built
 * screens chain add and addPair calls in the same frame-first order. expectPlace and
 * expectSameControls compare two sets name by name, then compare their stacking order.
 */
#include "Fixtures.h"

#include <functional>

#include <gtest/gtest.h>

#include <QFrame>
#include <QGroupBox>

#include "ProgramScreens.h"
#include "controls/HoverButton.h"
#include "controls/Picture.h"
#include "controls/Twips.h"
#include "support/Doubles.h"

namespace {
using Kind = ControlSet::Kind;
}

// The screen as the program makes it, read back control by control: on a display where no
// layout rule applies, every control stands at its design place.
MemoryControls realScreen(const char* name)
{
    TestRig rig(FixedMetrics(12000, 9000));
    // The program's screens must be registered in the rig's forms before screen(name) below can
    // look one up.
    addProgramScreens(rig.forms, rig.services);
    Screen& screen = rig.forms.screen(QString::fromLatin1(name));
    screen.show();
    QWidget* window = screen.window();
    // The set's size is the window's own size, converted through the same rig display as every
    // control place below.
    MemoryControls controls(twips::geometry(window, rig.display).size());
    // Picture and PictureButton widgets count as pictures. A widget is a line only if its class is
    // plain QFrame, not a subclass such as QLabel, and its shape is HLine. Everything else is
    // Other.
    const auto kindOf = [](const QWidget* control) {
        if (qobject_cast<const Picture*>(control) || qobject_cast<const PictureButton*>(control)) {
            return Kind::Picture;
        }
        const auto* line = qobject_cast<const QFrame*>(control);
        return line && line->metaObject() == &QFrame::staticMetaObject &&
                line->frameShape() == QFrame::HLine
            ? Kind::Line
            : Kind::Other;
    };
    // Frames come before the controls they hold, as in the screens' own order.
    const std::function<void(QWidget*)> take = [&](QWidget* container) {
        // Only direct children are listed here. Controls inside a group box are reached by the
        // recursion below, right after their frame is added.
        for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Unnamed widgets and separate top-level windows are not controls of the screen, so
            // they are never recorded.
            if (control->objectName().isEmpty() || control->isWindow()) {
                continue;
            }
            const QString controlName = control->objectName();
            if (controls.names().contains(controlName)) {
                continue; // the twin, added with its pair
            }
            const QRectF place = twips::geometry(control, rig.display);
            const HoverPair* pair = nullptr;
            // The search looks through every HoverPair under the window, not just direct children.
            // If several pairs share this control as their normal, the last one found wins.
            for (const HoverPair* candidate : window->findChildren<HoverPair*>()) {
                if (candidate->normal() == control) {
                    pair = candidate;
                }
            }
            // A pair's twin shows while the mouse is over it: the rules place both alike.
            if (pair) {
                // The twin gets the normal control's place. When the loop later reaches the twin,
                // the name check above skips it.
                controls.addPair(controlName, pair->twin()->objectName(), place);
            } else {
                controls.add(controlName, kindOf(control), place);
            }
            // The course pages' place is held empty until the browser comes to take it.
            controls.setVisible(
                controlName, !control->isHidden() || controlName == QLatin1String("webshow"));
            // Only group boxes are descended into. Children of any other container are not
            // recorded.
            if (qobject_cast<QGroupBox*>(control)) {
                take(control);
            }
        }
    };
    take(window);
    return controls;
}

MemoryControls loginScreen()
{
    return realScreen("frmLogin");
}

MemoryControls registrationScreen()
{
    // The size and every place here are fixed design values. Entries after a frame, with small
    // offsets, are the controls inside that frame, listed right after it as realScreen would list
    // them.
    MemoryControls screen(QSizeF(10800, 7500));
    // Each add returns the set itself, so the whole screen is built in one chain. Image1 covers
    // the full screen from its origin.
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
    // The layout is the same as the registration screen: a full-size background picture, then
    // frames, each followed by its options, then the hover pairs.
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
    return realScreen("frmWelcome");
}

MemoryControls pictureScreen(QSizeF size)
{
    // The window size comes from the caller while the control places stay fixed. A test can
    // therefore vary the window around the same controls.
    MemoryControls screen(size);
    screen.add("Image1", Kind::Picture, {0, 0, 7680, 6000})
        .add("Label1", {4920, 240, 2000, 255})
        .addPair("imgOK", "imgOKOvr", {5880, 5280, 1440, 420})
        .add("imgVideo", Kind::Picture, {360, 240, 1080, 1080})
        .add("Frame1", {360, 1440, 8880, 4800});
    // The video picture starts hidden, so its place is kept even though it does not show.
    screen.setVisible("imgVideo", false);
    return screen;
}

void expectPlace(const ControlSet& controls, const QString& name, const QRectF& place)
{
    // Exactly: QRectF's own comparison allows for rounding.
    const QRectF actual = controls.geometry(name);
    // Each check streams the control's name, so a failure says which control moved.
    EXPECT_EQ(actual.left(), place.left()) << name.toStdString();
    EXPECT_EQ(actual.top(), place.top()) << name.toStdString();
    EXPECT_EQ(actual.width(), place.width()) << name.toStdString();
    EXPECT_EQ(actual.height(), place.height()) << name.toStdString();
}

void expectSameControls(const MemoryControls& actual, const MemoryControls& expected)
{
    // The test stops here on a name mismatch, because the lookups below index actual by the
    // expected names.
    ASSERT_EQ(actual.names(), expected.names());
    for (const QString& name : expected.names()) {
        const MemoryControls::Control& a = actual[name];
        const MemoryControls::Control& e = expected[name];
        // The place is checked through actual's geometry(name) rather than a.place, so it goes
        // through ControlSet's own lookup.
        expectPlace(actual, name, e.place);
        EXPECT_EQ(a.visible, e.visible) << name.toStdString();
        EXPECT_EQ(a.caption, e.caption) << name.toStdString();
        EXPECT_EQ(a.fontSize, e.fontSize) << name.toStdString();
    }
    // The stacking order is compared once, as a whole, after every control's own fields.
    EXPECT_EQ(actual.stacking(), expected.stacking());
}
