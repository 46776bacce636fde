/*
 * Tests CGeBox2d, a float box whose fields are stored as xMin, yMin, xMax, yMax. It covers
 * construction, accessors that return writable references, validity, inclusive containment,
 * centre, radius and corners, and growth by points or boxes. Valid holds when xMin is not above
 * xMax, whatever y does, so a box with inverted y counts as valid yet contains nothing. ExpandBy
 * changes a bound only when a comparison succeeds, so NaN input leaves the box as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "geodra/geodra.h"

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
using V = Vec2<float>;

// Compares each accessor exactly against the expected bounds, given in min-then-max order.
void ExpectBox(const CGeBox2d& b, float x0, float y0, float x1, float y1)
{
    EXPECT_EQ(b.xMin(), x0);
    EXPECT_EQ(b.yMin(), y0);
    EXPECT_EQ(b.xMax(), x1);
    EXPECT_EQ(b.yMax(), y1);
}
}  // namespace

TEST(GeBox2d, LayoutAndConstruction)
{
    // Sixteen bytes and standard layout let the memcpy below read the fields as four floats.
    static_assert(sizeof(CGeBox2d) == 16 && std::is_standard_layout_v<CGeBox2d>);
    CGeBox2d b(1, 2, 3, 4);
    float f[4];
    std::memcpy(f, &b, sizeof f);  // field order xMin, yMin, xMax, yMax
    EXPECT_EQ(f[0], 1);
    EXPECT_EQ(f[1], 2);
    EXPECT_EQ(f[2], 3);
    EXPECT_EQ(f[3], 4);
    ExpectBox(CGeBox2d(), 0, 0, 0, 0);
    ExpectBox(CGeBox2d(V{1, 2}, V{3, 4}), 1, 2, 3, 4);
    b.Init();
    ExpectBox(b, 0, 0, 0, 0);
    b.Set(5, 6, 7, 8);
    ExpectBox(b, 5, 6, 7, 8);
    b.Set(V{-1, -2}, V{1, 2});
    ExpectBox(b, -1, -2, 1, 2);
    // The accessors return references, so assigning through them changes the box.
    b.xMax() = 10;
    b.yMin() = -20;
    ExpectBox(b, -1, -20, 10, 2);
    CGeBox2d c;
    c = b;
    ExpectBox(c, -1, -20, 10, 2);
}

TEST(GeBox2d, DefaultBoxIsValidAndHoldsOnlyTheOrigin)
{
    CGeBox2d b;
    EXPECT_TRUE(b.Valid());
    EXPECT_TRUE(b.Contains(V{0, 0}));
    // The default box is the single point (0,0), so an offset of even 1e-6 falls outside.
    EXPECT_FALSE(b.Contains(V{1e-6f, 0}));
    EXPECT_FALSE(b.Contains(V{0, -1e-6f}));
}

TEST(GeBox2d, ValidityOnlyLooksAtX)
{
    EXPECT_TRUE(CGeBox2d(0, 5, 1, -5).Valid());
    EXPECT_FALSE(CGeBox2d(1, 0, 0, 1).Valid());
    EXPECT_FALSE(CGeBox2d(kNaN, 0, 1, 1).Valid());
}

TEST(GeBox2d, ContainsInclusive)
{
    CGeBox2d b(0, 0, 4, 2);
    EXPECT_TRUE(b.Contains(V{0, 0}));
    EXPECT_TRUE(b.Contains(V{4, 2}));
    EXPECT_TRUE(b.Contains(V{2, 1}));
    EXPECT_FALSE(b.Contains(V{4.001f, 1}));
    EXPECT_FALSE(b.Contains(V{kNaN, 1}));
    CGeBox2d inv(4, 0, 0, 2);
    // The x range of inv is inverted, so no x from -5 to 5 is inside.
    for (float x = -5; x <= 5; x += 0.5f) EXPECT_FALSE(inv.Contains(V{x, 1}));
    // y inverted but x valid: the box is valid yet contains nothing
    EXPECT_FALSE(CGeBox2d(0, 2, 4, 0).Contains(V{1, 1}));
}

TEST(GeBox2d, CenterRadiusCorner)
{
    CGeBox2d b(0, 0, 6, 8);
    EXPECT_EQ(b.Center().x, 3);
    EXPECT_EQ(b.Center().y, 4);
    // The diagonal of the 6 by 8 box is sqrt(36+64) = 10, so Radius is 5 and Radius2 is 25.
    EXPECT_EQ(b.Radius(), 5);
    EXPECT_EQ(b.Radius2(), 25);
    EXPECT_EQ(b.Corner(0).x, 0);
    EXPECT_EQ(b.Corner(0).y, 0);
    EXPECT_EQ(b.Corner(1).x, 6);
    EXPECT_EQ(b.Corner(1).y, 0);
    EXPECT_EQ(b.Corner(2).x, 0);
    EXPECT_EQ(b.Corner(2).y, 8);
    EXPECT_EQ(b.Corner(3).x, 6);
    EXPECT_EQ(b.Corner(3).y, 8);
    // Index 7 is binary 111, whose low bits match index 3 and pick xMax and yMax. Index 4 has both
    // low bits clear, like index 0, and picks yMin.
    EXPECT_EQ(b.Corner(7).x, 6);  // only bits 0 and 1 count
    EXPECT_EQ(b.Corner(4).y, 0);
    EXPECT_EQ(CGeBox2d().Radius(), 0);
}

TEST(GeBox2d, ExpandByPoint)
{
    CGeBox2d b;
    b.ExpandBy(V{3, -2});
    // Starting from the origin box, adding (3,-2) lowers yMin to -2 and raises xMax to 3, and the
    // origin stays inside.
    ExpectBox(b, 0, -2, 3, 0);
    EXPECT_TRUE(b.Contains(V{0, 0}));
    b.ExpandBy(-1.f, 5.f, 99.f);  // z ignored
    ExpectBox(b, -1, -2, 3, 5);
    b.ExpandBy(V{kNaN, kNaN});  // NaN never compares: unchanged
    ExpectBox(b, -1, -2, 3, 5);
    // An inverted "empty" box collapses onto the first point.
    const float inf = std::numeric_limits<float>::infinity();
    CGeBox2d e(inf, inf, -inf, -inf);
    // Every finite coordinate is below +inf and above -inf, so both the min and the max move onto
    // the point.
    e.ExpandBy(V{2, 3});
    ExpectBox(e, 2, 3, 2, 3);
}

TEST(GeBox2d, ExpandByBox)
{
    CGeBox2d b(0, 0, 1, 1);
    // xMin 5 exceeds xMax 4, so this invalid box is skipped.
    b.ExpandBy(CGeBox2d(5, 5, 4, 6));  // invalid: nothing
    ExpectBox(b, 0, 0, 1, 1);
    // Only xMin (-1) and yMax (3) reach past the current bounds. The values 0.5 lie inside and
    // change nothing.
    b.ExpandBy(CGeBox2d(-1, 0.5f, 0.5f, 3));
    ExpectBox(b, -1, 0, 1, 3);
    b.ExpandBy(b);
    ExpectBox(b, -1, 0, 1, 3);
}
