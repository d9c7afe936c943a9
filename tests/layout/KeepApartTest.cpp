#include <gtest/gtest.h>

#include "MemoryControls.h"
#include "layout/KeepApart.h"

namespace {
using Kind = ControlSet::Kind;

// Controls that a rearranging rule left running into each other, and what keepApart makes of
// them: the one that starts first ends short of its neighbour, and nothing moves.
TEST(KeepApart, NarrowsOrLowersWhatRunsIntoANeighbourAndMovesNothing)
{
    MemoryControls screen(QSizeF(6000, 4000));
    screen.add("Image1", Kind::Picture, {0, 0, 6000, 4000})
        .add("OptLeft", {100, 100, 1500, 300}) // runs into OptRight
        .add("OptRight", {1200, 100, 1000, 300})
        .add("Question", {100, 600, 3000, 600}) // runs into Answer, which starts below it
        .add("Answer", {100, 1000, 3000, 300})
        .add("Edge", {5000, 2000, 1500, 300}) // past the screen's right edge
        .add("Apart", {100, 2000, 1000, 300}) // ends before its neighbour
        .add("Next", {1100, 2000, 1000, 300})
        .add("Slight", {100, 3000, 1000, 300}) // shares less than a pixel with Below
        .add("Below", {100, 3290, 1000, 300})
        .addPair("imgHelp", "imgHelpOvr", {2400, 100, 1000, 300}) // Hidden does not show
        .add("Hidden", {3000, 100, 1000, 300})
        .add("Line1", Kind::Line, {0, 450, 6000, 15});
    screen.setVisible("Hidden", false);
    screen.setVisible("imgHelpOvr", false);

    keepApart(screen);

    const struct {
        const char* name;
        QRectF place;
    } expected[] = {
        {"Image1", {0, 0, 6000, 4000}},
        {"OptLeft", {100, 100, 1085, 300}},
        {"OptRight", {1200, 100, 1000, 300}},
        {"Question", {100, 600, 3000, 385}},
        {"Answer", {100, 1000, 3000, 300}},
        {"Edge", {5000, 2000, 1000, 300}},
        {"Apart", {100, 2000, 1000, 300}},
        {"Slight", {100, 3000, 1000, 300}},
        {"imgHelp", {2400, 100, 1000, 300}},
        {"imgHelpOvr", {2400, 100, 1000, 300}},
        {"Line1", {0, 450, 6000, 15}},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(screen[e.name].place, e.place) << e.name;
    }
}

TEST(KeepApart, AHoverPairKeepsOneSizeForBothPictures)
{
    MemoryControls screen(QSizeF(6000, 4000));
    screen.addPair("imgHome", "imgHomeOvr", {100, 100, 1200, 375})
        .addPair("imghelp", "imgHelpOvr", {1000, 100, 1200, 375});

    keepApart(screen);

    EXPECT_EQ(screen["imgHome"].place, QRectF(100, 100, 885, 375));
    EXPECT_EQ(screen["imgHomeOvr"].place, QRectF(100, 100, 885, 375));
    EXPECT_EQ(screen["imghelp"].place, QRectF(1000, 100, 1200, 375));
}

} // namespace
