/*
 * Shows the splash on a 9600 by 7200 twip display at 120 and at 96 font dpi, then resizes its
 * window and checks where the picture Image1 ends up. With large fonts the picture, hidden by the
 * test beforehand, is shown again and stretched to the whole window in twips; with small fonts it
 * keeps its own size.
 */
#include <gtest/gtest.h>

#include "app/frmSplash.h"
#include "controls/Twips.h"
#include "support/Doubles.h"

namespace {

TEST(SplashAdaptation, LargeFontsShowThePictureAndRefitItAtEveryResize)
{
    TestRig rig(FixedMetrics(9600, 7200, 120));
    rig.addScreen<frmSplash>();
    auto& splash = rig.forms.get<frmSplash>();
    splash.show();
    QWidget* picture = splash.control("Image1");
    ASSERT_NE(picture, nullptr);
    picture->hide();
    splash.window()->setFixedSize(700, 500); // 8400 by 6000 twips at 120 dpi
    EXPECT_FALSE(picture->isHidden());
    EXPECT_EQ(twips::geometry(picture, rig.display), QRectF(0, 0, 8400, 6000));
    // Unloads and lets pending events run while the rig still exists.
    splash.unload();
    processEvents();
}

TEST(SplashAdaptation, SmallFontsLeaveThePicture)
{
    TestRig rig(FixedMetrics(9600, 7200, 96));
    rig.addScreen<frmSplash>();
    auto& splash = rig.forms.get<frmSplash>();
    splash.show();
    splash.window()->setFixedSize(700, 500);
    // At 96 dpi the 700 by 500 window is 10500 by 7500 twips, so 7200 by 4800 shows the picture
    // was left at its own size.
    EXPECT_EQ(twips::geometry(splash.control("Image1"), rig.display), QRectF(0, 0, 7200, 4800));
    splash.unload();
    processEvents();
}

} // namespace
