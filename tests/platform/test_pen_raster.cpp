// The pixel walk of one-pixel pens.
#include "platform/pen_raster.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Collapses the walked pixels into a set of coordinates. Tests use it to ask whether a pixel was
// visited, and to compare the set's size with the vector's so that a pixel visited twice shows up
// as a shortfall.
std::set<std::pair<int, int>> Pixels(const std::vector<PenPixel>& v)
{
    std::set<std::pair<int, int>> s;
    for (const PenPixel& p : v) s.insert({p.x, p.y});
    return s;
}

TEST(PenRaster, SegmentsLeaveOutTheirEndPixel)
{
    // count is the expected number of pixels: the larger of |dx| and |dy|. For example (0,0) to
    // (10,3) gives 10 and (0,0) to (5,5) gives 5, while a zero-length segment such as (3,3) to
    // (3,3) gives none.
    struct Case {
        POINT a, b;
        size_t count;
    } cases[] = {
        {{0, 0}, {10, 0}, 10}, {{10, 0}, {0, 0}, 10}, {{0, 0}, {0, 7}, 7}, {{0, 7}, {0, 0}, 7},
        {{0, 0}, {5, 5}, 5},   {{0, 0}, {10, 3}, 10}, {{3, 3}, {3, 3}, 0},
    };
    for (const Case& c : cases) {
        POINT pts[2] = {c.a, c.b};
        auto px = WalkPolyline(pts, 2, false, false, {});
        EXPECT_EQ(px.size(), c.count) << c.a.x << "," << c.a.y << " -> " << c.b.x << "," << c.b.y;
        // The end point is never among the walked pixels, whichever direction the segment runs.
        // When pixels exist, the first is always the start point.
        EXPECT_EQ(Pixels(px).count({c.b.x, c.b.y}), 0u);
        if (c.count) {
            EXPECT_EQ(px.front().x, c.a.x);
            EXPECT_EQ(px.front().y, c.a.y);
        }
    }
}

TEST(PenRaster, ClosedOutlinesPaintEveryPixelOnce)
{
    auto px = WalkRectOutline(RECT{0, 0, 5, 4}, {});
    // For the 5 by 4 box, the top and bottom rows give 5 pixels each. Each side column adds the 2
    // rows between them, so 10 + 4 = 14.
    EXPECT_EQ(px.size(), 14u);  // 2 * 5 + 2 * 2
    // Equal sizes mean no pixel, corners included, appears twice in the closed walk.
    EXPECT_EQ(Pixels(px).size(), px.size());
    // A 1 by 1 box yields exactly one pixel, not one per side.
    auto one = WalkRectOutline(RECT{3, 3, 4, 4}, {});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x, 3);
    auto column = WalkRectOutline(RECT{3, 3, 4, 9}, {});
    // A box one pixel wide and six high is a single column of 6 pixels, none repeated.
    EXPECT_EQ(column.size(), 6u);
    EXPECT_EQ(Pixels(column).size(), 6u);
}

TEST(PenRaster, DashPatternRunsAlongTheOutline)
{
    std::vector<int> dot = PenDashPattern(PS_DOT);
    // A dotted pen is three pixels on, then three off.
    ASSERT_EQ(dot, (std::vector<int>{3, 3}));
    POINT pts[3] = {{0, 0}, {4, 0}, {4, 4}};
    auto px = WalkPolyline(pts, 3, false, false, dot);
    ASSERT_EQ(px.size(), 8u);
    // The path (0,0), (4,0), (4,4) walks 4 + 4 = 8 pixels. The pattern carries over the corner
    // instead of restarting there: pixels 0-2 on, 3-5 off, 6-7 on.
    bool expected[8] = {true, true, true, false, false, false, true, true};
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(px[i].on, expected[i]) << i;
    EXPECT_TRUE(PenDashPattern(PS_SOLID).empty());
    EXPECT_TRUE(PenDashPattern(PS_NULL).empty());
    for (int style : {PS_DASH, PS_DASHDOT, PS_DASHDOTDOT})
        EXPECT_FALSE(PenDashPattern(style).empty());
}

TEST(PenRaster, FarAwaySegmentsAreCutBeforeTheWalk)
{
    // A degenerate chart can hand over coordinates at the ends of the 32-bit range; the walk must
    // stay bounded and still pass through the pixels near the origin.
    long long visited = 0;
    bool sawOrigin = false;
    ForEachLinePixel(POINT{-2000000000, -2000000000}, POINT{2000000000, 2000000000}, true,
                     [&](int x, int y) {
                         ++visited;
                         if (x == 0 && y == 0) sawOrigin = true;
                     });
    EXPECT_TRUE(sawOrigin);
    // However long the input, the number of visited pixels stays bounded by kPixelWalkLimit.
    EXPECT_LE(visited, 2 * kPixelWalkLimit + 2);
    visited = 0;
    ForEachLinePixel(POINT{-2000000000, 5}, POINT{-1900000000, 5}, true,
                     [&](int, int) { ++visited; });
    // This segment lies entirely far from the origin, so it is cut away completely and not one
    // pixel is visited.
    EXPECT_EQ(visited, 0);
    // Segments inside the limit keep their exact pixels.
    auto px = WalkPolyline(std::vector<POINT>{{0, 0}, {3, 1}}.data(), 2, false, true, {});
    // A segment from (0,0) to (3,1) has 3 steps. With the fourth argument true the walk yields 4
    // pixels, one more than the end-excluding walk of the first test.
    EXPECT_EQ(px.size(), 4u);
}

}  // namespace
