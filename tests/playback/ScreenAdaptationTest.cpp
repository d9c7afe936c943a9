#include <gtest/gtest.h>

#include "controls/Twips.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"

namespace {

// A 200 % desktop (192 dpi) is no large-font one: the design, scaled whole, keeps its emblem.
TEST(AsanaVideoAdaptation, LargeFontsBringTheEmblemToTheFrontAtItsLargeSize)
{
    for (const double dpi : {96.0, 120.0, 192.0}) {
        TestRig rig(FixedMetrics(12000, 9000, 96, dpi / 96));
        rig.addScreen<frmAsanaVideo>();
        auto& player = rig.forms.get<frmAsanaVideo>();
        player.load();
        QWidget* emblem = player.control("imgVideo");
        ASSERT_NE(emblem, nullptr);
        const bool large = dpi == 120;
        const QRectF at = twips::geometry(emblem, rig.display);
        EXPECT_EQ(at, large ? QRectF(360, 240, 2860, 2860) : QRectF(360, 240, 1080, 1080));
        if (large) {
            EXPECT_FALSE(emblem->isHidden());
            // Over the player's frame, the emblem is what shows.
            const QPoint overFrame = emblem->geometry().bottomRight() - QPoint(5, 5);
            EXPECT_EQ(player.window()->childAt(overFrame), emblem);
        }
        rig.forms.unloadIfLoaded(QString::fromLatin1(frmAsanaVideo::kName));
        processEvents();
    }
}

// The heading and the caption of what plays begin beside the emblem, whatever its size, and end
// where they were designed to.
TEST(AsanaVideoAdaptation, TheCaptionsBeginBesideTheEmblem)
{
    for (const double ratio : {1.0, 1.25, 1.5}) {
        TestRig rig(FixedMetrics(19200, 14400, 96, ratio));
        rig.addScreen<frmAsanaVideo>();
        auto& player = rig.forms.get<frmAsanaVideo>();
        player.load();
        const QRect emblem = player.control("imgVideo")->geometry();
        for (const char* name : {"lblHeading", "lblDetails"}) {
            const QWidget* caption = player.control(QString::fromLatin1(name));
            ASSERT_NE(caption, nullptr);
            EXPECT_FALSE(caption->geometry().intersects(emblem)) << name << " at " << ratio;
            EXPECT_EQ(twips::geometry(caption, rig.display).right(), 9240) << name;
        }
        rig.forms.unloadIfLoaded(QString::fromLatin1(frmAsanaVideo::kName));
        processEvents();
    }
}

} // namespace
