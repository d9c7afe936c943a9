/*
 * Loads frmLogin and frmGeneralDetails under FixedMetrics displays of a given width, height in
 * twips and logical DPI, then reads each control's place back in twips through twips::geometry.
 * The login test compares every control with a copy loaded in a rig built without display
 * arguments. The image buttons must stand in one column, and every other control keeps its design
 * place plus a shift that depends on the display. The registration tests fix exact places for
 * chosen controls and also check that no control is left at any of the design's column positions.
 * The last test checks which control has the focus once the registration screen is shown.
 */
#include <gtest/gtest.h>

#include "controls/Twips.h"
#include "support/Doubles.h"
#include "users/frmGeneralDetails.h"
#include "users/frmLogin.h"

namespace {

// Where a loaded screen's control stands, in twips.
QRectF place(const Screen& screen, const char* name)
{
    // A missing control records a failure but returns an empty rectangle, so the test goes on and
    // the place comparisons also fail.
    const QWidget* control = screen.control(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control ? twips::geometry(control, FixedMetrics()) : QRectF();
}

// Every control of the loaded screen by name, in its window's order.
QList<QWidget*> controlsOf(const Screen& screen)
{
    QList<QWidget*> all;
    for (QWidget* child : screen.window()->findChildren<QWidget*>()) {
        // Unnamed widgets and Qt's own children, named with the qt_ prefix, are skipped, so only
        // the screen's named controls are compared.
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_")) {
            all.append(child);
        }
    }
    return all;
}

// A position as held in single precision.
double f(double twips)
{
    // Passing a value through float gives the single-precision number the layout holds, so
    // f(1494.6) can be compared exactly with EXPECT_EQ, which plain 1494.6 could not.
    return static_cast<float>(twips);
}

constexpr double kLoginColumn = 8650.89453125;

TEST(LoginAdaptation, MovesLeftOnASmallDisplayAndPlacesTheButtonColumnWithLargeFonts)
{
    // Each case gives the display, the shift applied to every control outside the button column,
    // and that column's left. Only the 9600-wide displays shift by -400. At 120 DPI the column
    // moves to kLoginColumn, and the shift still applies.
    const struct {
        FixedMetrics display;
        double shift;
        double column;
    } cases[] = {
        {{12000, 9000, 96}, 0, 8970},
        {{9600, 7200, 96}, -400, 8570},
        {{10800, 7200, 96}, 0, 8970},
        {{7200, 7200, 96}, 0, 8970},
        {{9600, 7200, 120}, -400, kLoginColumn},
        {{12000, 9000, 120}, 0, kLoginColumn},
    };
    TestRig designRig;
    designRig.addScreen<frmLogin>();
    frmLogin& design = designRig.forms.get<frmLogin>();
    design.load();
    for (const auto& c : cases) {
        // A fresh rig per display, so no layout from an earlier case carries over into the next.
        TestRig rig(c.display);
        rig.addScreen<frmLogin>();
        frmLogin& login = rig.forms.get<frmLogin>();
        login.load();
        const auto at = [&](const QString& name) {
            return twips::geometry(login.control(name), c.display).left();
        };
        SCOPED_TRACE(c.display.widthTwips());
        SCOPED_TRACE(c.display.logicalDpi());
        for (const char* name : {"imgOK", "imgOK1", "imgEdit", "imgEdit1", "imgPlay", "imgPlay1"}) {
            EXPECT_EQ(at(name), c.column) << name;
        }
        // Prefix matches set aside the button pairs and any other control whose name starts the
        // same way, since they go to the column rather than being shifted.
        for (const QWidget* control : controlsOf(design)) {
            const QString name = control->objectName();
            if (!name.startsWith("imgOK") && !name.startsWith("imgEdit") &&
                !name.startsWith("imgPlay")) {
                EXPECT_EQ(at(name), place(design, qPrintable(name)).left() + c.shift)
                    << name.toStdString();
            }
        }
    }
}

// Expected left, top and width in twips, and whether the control is visible, which is true unless
// stated.
struct Expected {
    const char* name;
    double left;
    double top;
    double width;
    bool shown = true;
};

// Heights are not checked. Visibility is read through isHidden on the control itself.
void expectRegistration(const frmGeneralDetails& details, std::initializer_list<Expected> rows)
{
    for (const Expected& e : rows) {
        const QRectF at = place(details, e.name);
        EXPECT_EQ(at.left(), e.left) << e.name;
        EXPECT_EQ(at.top(), e.top) << e.name;
        EXPECT_EQ(at.width(), e.width) << e.name;
        EXPECT_EQ(!details.control(e.name)->isHidden(), e.shown) << e.name;
    }
}

// The columns of the registration screen's design are those its layouts move: after either
// layout no control is left standing in one of them. A control that the layout brought up
// against its neighbour ends short of it (keepApart).
TEST(RegistrationAdaptation, SmallDisplayLayoutMovesTheDesignColumns)
{
    TestRig rig(FixedMetrics(9600, 7200, 96));
    rig.addScreen<frmGeneralDetails>();
    auto& details = rig.forms.get<frmGeneralDetails>();
    // The first pass unloads a screen not yet loaded. The second pass reloading to the same places
    // shows that a load begins from the design instead of moving already moved controls again.
    for (int load = 0; load < 2; ++load) { // a second load starts again from the design
        details.unload();
        details.load();
        expectRegistration(details,
            {
                {"imgBullet1", 10, f(1494.6), 240},
                {"Label1", 250, f(1494.6), 1140},
                {"txtFirstName", 1600, f(1466.4), 3360},
                {"cmbMonth", 1600, f(3271.2), 540},
                {"cmbDay", 2400, f(3271.2), 540},
                {"Label3", 3960, f(3299.4), 1025}, // narrowed to end short of Frame5
                {"Frame3", 5000, f(2256), 4800},
                {"OptVehicle2", 2200, f(310.2), 1085}, // short of optNoVehicle
                {"Line1", 360, 1440, 10080, false},
                {"lblTopImages", 6100, f(498.2), 3360},
                {"lblHeading", 250, f(1222), 9600},
                {"imghelp", 7000, f(112.8), 780},
                {"imgHelpOvr", 7000, f(112.8), 780, false},
                {"imgReset", 6200, 6500, 1200},
                {"imgNextOvr", 7560, 6500, 1200, false},
            });
        for (const QWidget* control : controlsOf(details)) {
            const double left = twips::geometry(control, rig.display).left();
            // Design column positions. After the small-display layout, a control whose left equals
            // one of them was missed by the layout.
            for (double column : {600, 1800, 5760, 6000, 7200, 8760}) {
                EXPECT_NE(left, column) << control->objectName().toStdString();
            }
        }
    }
}

TEST(RegistrationAdaptation, LargeFontLayoutMovesTheDesignColumns)
{
    TestRig rig(FixedMetrics(9600, 7200, 120));
    rig.addScreen<frmGeneralDetails>();
    auto& details = rig.forms.get<frmGeneralDetails>();
    details.load();
    expectRegistration(details,
        {
            {"imgBullet1", 80, 1431, 135}, // short of Label1
            {"Label10", 80, 720, 9200},
            {"Label1", 230, 1431, 1140},
            {"txtFirstName", 1400, 1404, 3360},
            {"cmbMonth", 1400, 3132, 540},
            {"cmbDay", 2000, 3132, 540},
            {"cmbYear", 2600, 3132, 785}, // short of Label3
            {"Label3", 3400, 3159, 1585}, // short of Frame5
            {"Frame1", 5000, 1404, 4300},
            {"OptVehicle2", 2100, 297, 1085},
            {"OptMentalStrain1", 80, 297, 720},
            {"Line2", 360, 5520, 10080, false},
            {"lblTopImages", 6960, 477, 3360, false},
            {"imghelp", 7200, 108, 780},
            {"imgHelpOvr", 7200, 108, 780, false},
            {"imgReset", 5040, 6240, 1200},
            {"imgNext", 7040, 6240, 1200},
        });
    for (const QWidget* control : controlsOf(details)) {
        // The lines are set aside, and the Help pair's place happens to be a column.
        if (control->isHidden() || control->objectName() == "imghelp") {
            continue;
        }
        const double left = twips::geometry(control, rig.display).left();
        for (double column : {360, 600, 1800, 2400, 3000, 3960, 5760, 6000, 7200, 8760}) {
            EXPECT_NE(left, column) << control->objectName().toStdString();
        }
    }
}

// On a display too small for it the screen scrolls; its first box keeps the focus it was given.
TEST(RegistrationAdaptation, OpensWithTheFocusInTheFirstNameOnEveryDisplay)
{
    // Each display gets its own rig, and the screen is shown rather than only loaded, so the focus
    // comes from showing it.
    for (const FixedMetrics& display : {FixedMetrics(12000, 9000, 96), FixedMetrics(9600, 7200, 96),
             FixedMetrics(9600, 7200, 96, 1.25)}) {
        TestRig rig(display);
        rig.addScreen<frmGeneralDetails>();
        frmGeneralDetails& details = rig.forms.get<frmGeneralDetails>();
        details.show();
        QWidget* firstName = details.control(QStringLiteral("txtFirstName"));
        ASSERT_NE(firstName, nullptr);
        EXPECT_EQ(details.window()->focusWidget(), firstName) << display.widthTwips();
    }
}

} // namespace
