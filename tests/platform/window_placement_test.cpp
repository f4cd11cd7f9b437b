// Where a window beside the game opens (beside its owner, clear of the other windows beside it) and
// where a window's kept place is taken again (as it was while its title bar can be reached, moved
// the least way into the screen it overlaps most otherwise, not at all when it lies on no screen):
// plain functions of rectangles, each read from a table of cases.
#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <optional>

#include "platform/window_placement.h"

namespace {

// Runs PlaceBeside and then PlaceKeptWindow over tables of rectangles, with no real window or
// screen involved. Each row holds a name for the failure trace, the inputs and the expected top
// left corner. Rectangles are x, y, width, height, so one at x 600 that is 640 wide has its right
// neighbour start at 1240. PlaceBeside gives a point even when nothing is free, whereas
// PlaceKeptWindow may give none.
TEST(PlaceBesideTest, BesideTheOwnerWhereNoOtherWindowStands) {
    const QRect wide(0, 0, 1920, 1080);
    // It leaves 600 pixels on its left and 680 on its right.
    const QRect owner(600, 300, 640, 446);  // room for a 400-wide window on either side
    const QRect small(0, 0, 800, 600);
    // It leaves 80 pixels on each side, too few for the 300-wide windows tried with it.
    const QRect centred(80, 77, 640, 446);  // no room on either side
    const struct {
        const char* Name;
        QSize Frame;
        QRect Owner;
        QRect Available;
        // Sharing a single pixel counts as an overlap: a 400 x 300 window at (1240, 300) ends on
        // pixel (1639, 599), just where one row's obstacle begins.
        QList<QRect> Others;
        // The height starts at the owner's top and gives way to the area: a 900-high window in an
        // area ending at 1020 moves up from 500 to 120. With both sides taken, the place below a
        // neighbour is tried before the one above: 300 + 300 gives 600, but from 700 the window
        // would end at 1300, past 1080, so it goes up to 400.
        QPoint TopLeft;
    } cases[] = {
        {"alone: to the right", {400, 300}, owner, wide, {}, {1240, 300}},
        {"alone, no room on the right: to the left",
         {400, 300},
         owner.translated(600, 0),
         wide,
         {},
         {800, 300}},
        {"alone, no room on either side: over the owner's left side",
         {400, 300},
         QRect(80, 700, 640, 446),
         QRect(0, 0, 800, 1000),
         {},
         {0, 700}},
        {"alone, kept inside the area",
         {300, 900},
         QRect(80, 500, 640, 446),
         QRect(0, 20, 1200, 1000),
         {},
         {720, 120}},
        {"one on the right: to the left at the same height",
         {400, 300},
         owner,
         wide,
         {{1240, 300, 400, 300}},
         {200, 300}},
        {"a window elsewhere is no obstacle",
         {400, 300},
         owner,
         wide,
         {{0, 0, 100, 100}},
         {1240, 300}},
        {"an overlap of one pixel is", {400, 300}, owner, wide, {{1639, 599, 10, 10}}, {200, 300}},
        {"one on each side: below the one on the right",
         {400, 300},
         owner,
         wide,
         {{1240, 300, 400, 300}, {200, 300, 400, 300}},
         {1240, 600}},
        {"no room below either: above the one on the right",
         {400, 300},
         QRect(600, 700, 640, 446),
         wide,
         {{1240, 700, 400, 300}, {200, 700, 400, 300}},
         {1240, 400}},
        {"no room on either side, one at the edge: below it",
         {300, 200},
         centred,
         small,
         {{0, 77, 300, 200}},
         {0, 277}},
        {"no free place at all: as if alone",
         {300, 500},
         centred,
         small,
         {{0, 77, 300, 500}},
         {0, 77}},
        {"the sides taken, the area's left edge free: there",
         {400, 300},
         QRect(500, 300, 640, 300),
         QRect(0, 0, 1540, 600),
         {{1140, 0, 400, 600}, {450, 0, 50, 600}},
         {0, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PlaceBeside(c.Frame, c.Owner, c.Available, c.Others), c.TopLeft);
    }
}

TEST(PlaceKeptWindowTest, AsKeptWhileTheTitleBarCanBeReachedElseMovedTheLeastWay) {
    const QList<QRect> one{{0, 0, 1920, 1050}};  // a panel below
    const QList<QRect> sideBySide{{0, 0, 1920, 1050}, {1920, 0, 1920, 1050}};
    // The second screen ends at y 700, which leaves a gap below it where a title bar would be out
    // of reach.
    const QList<QRect> unequal{{0, 0, 1920, 1050}, {1920, 0, 1280, 700}};
    // The whole bar must fit, not just its top line: at the bottom of a 1050-high area the lowest
    // allowed y is 1020.
    constexpr int TitleBar = 30;
    const struct {
        const char* Name;
        // Only the title bar's strip must lie on the screens, and two screens may cover it
        // together; the body may hang off the bottom.
        QRect Kept;
        QList<QRect> Areas;
        // Where a move is needed, the screen with the larger shared area wins: the window at
        // (1900, 690) covers 20 x 360 pixels of the first and 580 x 10 of the second, so it goes
        // to the first, at x 1920 - 600 = 1320. Merely touching a screen's edge shares no pixel
        // and gives no place.
        std::optional<QPoint> TopLeft;
    } cases[] = {
        {"inside", {100, 100, 600, 400}, one, QPoint(100, 100)},
        {"only the body off the screen", {100, 900, 600, 400}, one, QPoint(100, 900)},
        {"the title bar above the top", {100, -500, 600, 640}, one, QPoint(100, 0)},
        {"the title bar one pixel above", {100, -1, 600, 400}, one, QPoint(100, 0)},
        {"the title bar partly below the bottom", {100, 1040, 600, 400}, one, QPoint(100, 1020)},
        {"off the right", {1600, 200, 600, 400}, one, QPoint(1320, 200)},
        {"off the left", {-300, 100, 600, 400}, one, QPoint(0, 100)},
        {"a corner of 76 x 40 on the screen",
         {1270, 890, 780, 360},
         {{0, 0, 1346, 930}},
         QPoint(566, 890)},
        {"wider than the screen: at its left edge", {-100, 100, 2000, 400}, one, QPoint(0, 100)},
        {"across two screens, the title bar on both",
         {1800, 100, 600, 400},
         sideBySide,
         QPoint(1800, 100)},
        {"off the second screen's right", {3000, 500, 600, 400}, unequal, QPoint(2600, 500)},
        {"the title bar over the gap below the smaller screen",
         {1700, 800, 600, 200},
         unequal,
         QPoint(1320, 800)},
        {"the title bar partly below the smaller screen",
         {2000, 680, 600, 400},
         unequal,
         QPoint(2000, 670)},
        {"over both, moved into the one overlapped most",
         {1900, 690, 600, 400},
         unequal,
         QPoint(1320, 690)},
        {"on no screen", {5000, 5000, 600, 400}, one, std::nullopt},
        {"beside the screen, touching it", {1920, 100, 600, 400}, one, std::nullopt},
        {"no screen at all", {100, 100, 600, 400}, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both sides are optionals, so having no place is never mistaken for the point (0, 0).
        EXPECT_EQ(PlaceKeptWindow(c.Kept, TitleBar, c.Areas), c.TopLeft);
    }
}

}  // namespace
