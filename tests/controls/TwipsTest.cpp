/*
 * Checks the conversion between twips and pixels, where twips per pixel is 1440 divided by the dpi
 * given to FixedMetrics. The twips helpers keep the exact twips a widget was given, including
 * fractions, and report those back. The widget's real geometry is only the rounded pixel value.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "controls/Twips.h"
#include "support/Doubles.h"

namespace {

TEST(DisplayMetrics, TwipsPerPixelFollowTheDpi)
{
    // 1440 / 96 = 15 and 1440 / 120 = 12, while 1440 twips at 192 dpi is 192 pixels.
    EXPECT_DOUBLE_EQ(FixedMetrics(12000, 9000, 96).twipsPerPixel(), 15.0);
    EXPECT_DOUBLE_EQ(FixedMetrics(12000, 9000, 120).twipsPerPixel(), 12.0);
    EXPECT_DOUBLE_EQ(FixedMetrics(12000, 9000, 192).toPixels(1440), 192.0);
}

TEST(Twips, WidgetsFollowTheirTwipsInPixels)
{
    const struct {
        double dpi;
        QRect pixels;
    } cases[] = {
        {96, QRect(40, 20, 96, 24)},
        {120, QRect(50, 25, 120, 30)},
    };
    for (const auto& c : cases) {
        FixedMetrics metrics(12000, 9000, c.dpi);
        QWidget widget;
        // At 96 dpi, 600, 300, 1440 and 360 divided by 15 give 40, 20, 96, 24; divided by 12 at
        // 120 dpi they give 50, 25, 120, 30.
        twips::setGeometry(&widget, QRectF(600, 300, 1440, 360), metrics);
        EXPECT_EQ(widget.geometry(), c.pixels) << c.dpi;
        EXPECT_EQ(twips::geometry(&widget, metrics), QRectF(600, 300, 1440, 360));
    }
}

TEST(Twips, PositionsKeepTheirFractionsAndDoNotCompound)
{
    FixedMetrics metrics;
    QWidget widget;
    twips::setGeometry(&widget, QRectF(600, 1000, 1200, 300), metrics);
    // 940 twips is 62.67 pixels, so the widget sits at 63. The next read must still report 940,
    // not 63 × 15 = 945.
    twips::setTop(&widget, 1000 * 0.94, metrics);
    EXPECT_DOUBLE_EQ(twips::geometry(&widget, metrics).top(), 940.0);
    twips::setTop(&widget, 955 * 0.94, metrics);
    // 955 × 0.94 is read back exactly, so repeated scaling never works from a rounded pixel value.
    EXPECT_DOUBLE_EQ(twips::geometry(&widget, metrics).top(), 897.7);
    EXPECT_EQ(widget.y(), 60); // 897.7 / 15 rounded
    twips::setLeft(&widget, 250, metrics);
    twips::setWidth(&widget, 4650, metrics);
    twips::setHeight(&widget, 315, metrics);
    EXPECT_EQ(twips::geometry(&widget, metrics), QRectF(250, 897.7, 4650, 315));
}

TEST(Twips, AWidgetPlacedInPixelsReportsItsTwips)
{
    FixedMetrics metrics;
    QWidget widget;
    widget.setGeometry(10, 20, 30, 40);
    // A widget placed in pixels has no stored twips, so each pixel value is multiplied by 15.
    EXPECT_EQ(twips::geometry(&widget, metrics), QRectF(150, 300, 450, 600));
}

TEST(Twips, WindowSizeIsTheClientArea)
{
    FixedMetrics metrics;
    QWidget window;
    twips::setWindowSize(&window, 9600, 6900, metrics);
    // 9600 / 15 = 640 and 6900 / 15 = 460.
    EXPECT_EQ(window.size(), QSize(640, 460));
}

} // namespace
