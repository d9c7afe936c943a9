/*
 * Checks DesignedScreen with a probe screen whose design puts a label and a button on one row, the
 * label reaching past the button's left edge. The probe records the order of its setup, load and
 * laidOut calls, and where the button stands at each step. Two designs differ only in a
 * large-fonts layout that moves the button down. Together they show which mix of layouts and font
 * size moves the button or shortens the label.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/DesignedScreen.h"
#include "controls/Twips.h"
#include "layout/ControlSet.h"
#include "support/Doubles.h"

namespace {

struct ProbeControls : ControlMembers {
    PRAVANTA_CONTROL(QLabel, lblNote);
    PRAVANTA_CONTROL(QPushButton, cmdGo);
};

using namespace designRows;
// The note and the button share a row: kept apart, the note ends short of the button.
constexpr ControlDesign kRows[] = {
    label("lblNote", {600, 600, 3000, 300}, "Note"),
    button("cmdGo", {2400, 600, 900, 300}, "Go"),
};

// The large-fonts layout: the button drops from row 600 to 1800, off the label's row.
void moveButtonDown(ControlSet& controls)
{
    controls.setTop(QStringLiteral("cmdGo"), 1800);
}
// Only largeFonts is given, so at small fonts the layouts move nothing.
const ScreenLayouts kProbeLayouts{.largeFonts = moveButtonDown};

constexpr ScreenDesign kWithLayouts{.name = "frmProbe",
    .title = "Probe",
    .width = 4800,
    .height = 3600,
    .rows = kRows,
    .layouts = &kProbeLayouts};
constexpr ScreenDesign kWithout{
    .name = "frmProbe", .title = "Probe", .width = 4800, .height = 3600, .rows = kRows};

// Records what ran on each load, in order, and where the controls stood.
class Probe : public DesignedScreen<ProbeControls> {
public:
    Probe(Forms& forms, Services& services, const ScreenDesign& design)
        : DesignedScreen(forms, services, design)
    {
    }

    QStringList steps;
    QRectF buttonAtLoad;
    QRectF buttonLaidOut;
    QLabel* tookNote = nullptr;

protected:
    // Runs after the controls are taken, so ui_ already holds lblNote, made inside this very
    // window.
    void setUpControls(QWidget* window) override
    {
        steps << QStringLiteral("set up");
        tookNote = ui_.lblNote;
        EXPECT_EQ(window, ui_.lblNote->window());
    }
    void Form_Load() override
    {
        steps << QStringLiteral("load");
        // Read before any layout runs, so it is always the design's place.
        buttonAtLoad = twips::geometry(ui_.cmdGo, services_.display);
    }
    void laidOut() override
    {
        steps << QStringLiteral("laid out");
        buttonLaidOut = twips::geometry(ui_.cmdGo, services_.display);
    }
};

// The factory captures the rig and the design by reference, so both must outlive the screen; the
// screen found by name is cast back to Probe.
Probe& showProbe(TestRig& rig, const ScreenDesign& design)
{
    rig.forms.add(QStringLiteral("frmProbe"), [&rig, &design](Forms& forms) {
        return std::make_unique<Probe>(forms, rig.services, design);
    });
    auto& probe = dynamic_cast<Probe&>(rig.forms.screen(QStringLiteral("frmProbe")));
    probe.show();
    return probe;
}

TEST(DesignedScreen, MakesItsWindowFromItsDesignAndTakesTheControls)
{
    TestRig rig;
    Probe& probe = showProbe(rig, kWithLayouts);
    QWidget* window = probe.window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), "frmProbe");
    EXPECT_EQ(window->windowTitle(), "Probe");
    EXPECT_EQ(twips::geometry(window, rig.display).size(), QSizeF(4800, 3600));
    EXPECT_EQ(probe.tookNote, probe.control<QLabel>("lblNote"));
    EXPECT_EQ(probe.control<QLabel>("lblNote")->text(), "Note");
    EXPECT_EQ(probe.steps, QStringList({"set up", "load", "laid out"}));
    probe.unload();
    // Lets the unloaded window's posted deletion run before the rig goes away.
    processEvents();
}

// The layouts run after the load, which sees the design's places, and before laidOut; a
// screen's controls are kept apart only when it has layouts of its own.
TEST(DesignedScreen, RunsItsLayoutsAfterItsLoad)
{
    // With layouts at small fonts the note is cut to 1785 twips: it starts at 600, so it ends at
    // 2385, short of the button at 2400. At large fonts the button moves to row 1800, the two no
    // longer share a row, and the note keeps its 3000.
    const QRectF designed(2400, 600, 900, 300);
    const QRectF movedDown(2400, 1800, 900, 300);
    const struct {
        const char* what;
        const ScreenDesign& design;
        double dpi;
        QRectF button;
        double noteWidth;
    } cases[] = {
        {"layouts, small fonts", kWithLayouts, 96, designed, 1785},
        {"layouts, large fonts", kWithLayouts, 120, movedDown, 3000},
        {"no layouts, small fonts", kWithout, 96, designed, 3000},
        {"no layouts, large fonts", kWithout, 120, designed, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The display's metrics are fixed; only the dpi changes, 96 for the small-fonts cases and
        // 120 for the large.
        TestRig rig(FixedMetrics(12000, 9000, c.dpi));
        Probe& probe = showProbe(rig, c.design);
        EXPECT_EQ(probe.buttonAtLoad, designed);
        EXPECT_EQ(probe.buttonLaidOut, c.button);
        EXPECT_EQ(twips::geometry(probe.control("lblNote"), rig.display).width(), c.noteWidth);
        // Loaded again, it starts from its design.
        probe.unload();
        probe.show();
        // The reload begins from the design again, even after a layout had moved the button.
        EXPECT_EQ(probe.buttonAtLoad, designed);
        EXPECT_EQ(
            probe.steps, QStringList({"set up", "load", "laid out", "set up", "load", "laid out"}));
        probe.unload();
        processEvents();
    }
}

} // namespace
