#include <gtest/gtest.h>

#include "platform/Twips.h"
#include "playback/frmAsanaVideo.h"
#include "support/Doubles.h"

namespace {

TEST(AsanaVideoAdaptation, LargeFontsBringTheEmblemToTheFrontAtItsLargeSize)
{
    for (const double dpi : {96.0, 120.0}) {
        TestRig rig(FixedMetrics(12000, 9000, dpi));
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
        rig.forms.unloadIfLoaded(QString::fromLatin1(frmAsanaVideo::Name));
        processEvents();
    }
}

} // namespace
