/*
 * Tests CGePoint2d, a standard-layout pair of doubles, x then y. It converts to a double pointer,
 * and any index other than 0 or 1 among those tried falls back to x. Rotate, Mirror, MoveBy and
 * Offset return new points and leave this one unchanged. Degenerate input, such as two equal line
 * points or a move toward itself, gives back the original coordinates. IsInBox narrows the
 * coordinates to float and tests the box inclusively, and equality operators are not available.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <numbers>
#include <type_traits>

#include "geodra/geodra.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Results here come from trigonometry and scaling, so they are checked to within 1e-12 instead of
// exactly.
#define EXPECT_PT(p, ex, ey)                                                                       \
    do {                                                                                           \
        EXPECT_NEAR((p).x, (ex), 1e-12);                                                           \
        EXPECT_NEAR((p).y, (ey), 1e-12);                                                           \
    } while (0)
}  // namespace

TEST(GePoint2d, LayoutIsTwoAdjacentDoubles)
{
    static_assert(std::is_standard_layout_v<CGePoint2d>);
    static_assert(!std::is_polymorphic_v<CGePoint2d>);
    static_assert(offsetof(CGePoint2d, x) == 0 && offsetof(CGePoint2d, y) == sizeof(double));
    CGePoint2d p(3, 4);
    // The conversion yields the address of x, so d[1] reads and writes y through the adjacent
    // layout.
    double* d = p;
    EXPECT_EQ(d, &p.x);
    d[1] = 7;
    EXPECT_EQ(p.y, 7);
    const CGePoint2d& c = p;
    const double* cd = c;
    EXPECT_EQ(cd[0], 3);
}

TEST(GePoint2d, ConstructionAndSet)
{
    CGePoint2d a;
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, 0);
    const double arr[2] = {5, -6};
    CGePoint2d b(arr);
    EXPECT_EQ(b.x, 5);
    EXPECT_EQ(b.y, -6);
    // A null array gives the origin.
    CGePoint2d n(static_cast<const double*>(nullptr));
    EXPECT_EQ(n.x, 0);
    EXPECT_EQ(n.y, 0);
    b.Set(1, 2);
    EXPECT_EQ(b.x, 1);
    b.Set(static_cast<const double*>(nullptr));  // ignored
    EXPECT_EQ(b.x, 1);
    EXPECT_EQ(b.y, 2);
    b.Set(arr);
    EXPECT_EQ(b.y, -6);
    b.Init();
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
    CGePoint2d c(b);
    CGePoint2d d(9, 9);
    const CGePoint2d& r = (d = CGePoint2d(1, 1));
    EXPECT_EQ(&r, &d);
    EXPECT_EQ(d.x, 1);
    EXPECT_EQ(c.x, 0);
}

TEST(GePoint2d, IndexOtherValuesAddressX)
{
    CGePoint2d p(1, 2);
    EXPECT_EQ(&p[0], &p.x);
    EXPECT_EQ(&p[1], &p.y);
    // Negative and very large indexes also return x, so none of the indexes tried reaches outside
    // the point.
    EXPECT_EQ(&p[2], &p.x);
    EXPECT_EQ(&p[-1], &p.x);
    EXPECT_EQ(&p[1000000], &p.x);
    p[1] = 8;
    EXPECT_EQ(p.y, 8);
    const CGePoint2d& c = p;
    EXPECT_EQ(c[1], 8);
    EXPECT_EQ(c[-5], 1);
}

TEST(GePoint2d, Arithmetic)
{
    CGePoint2d p(1, 2), q(10, 20);
    CGePoint2d s = p + q;
    CGePoint2d d = p - q;  // a point, not a vector
    static_assert(std::is_same_v<decltype(p - q), CGePoint2d>);
    static_assert(std::is_same_v<decltype(p + CGeVector2d()), CGePoint2d>);
    EXPECT_PT(s, 11, 22);
    EXPECT_PT(d, -9, -18);
    EXPECT_PT(p * 3.0, 3, 6);
    EXPECT_PT(3.0 * p, 3, 6);
    CGePoint2d r = p;
    EXPECT_EQ(&(r += q), &r);
    EXPECT_PT(r, 11, 22);
    r -= q;
    EXPECT_PT(r, 1, 2);
    r *= 2.0;
    EXPECT_PT(r, 2, 4);
    CGeVector2d v(0.5, -1);
    EXPECT_PT(p + v, 1.5, 1);
    EXPECT_PT(p - v, 0.5, 3);
    r = p;
    EXPECT_EQ(&(r += v), &r);
    EXPECT_PT(r, 1.5, 1);
    r -= v;
    EXPECT_PT(r, 1, 2);
    CGeVector2d av = p.AsVector();
    EXPECT_EQ(av.x, 1);
    EXPECT_EQ(av.y, 2);
    // Offset(1,1) moves (1,2) to (2,3). Offset with a point adds its coordinates, so (-1,-2)
    // cancels to the origin.
    EXPECT_PT(p.Offset(1.0, 1.0), 2, 3);
    EXPECT_PT(p.Offset(CGePoint2d(-1, -2)), 0, 0);
    EXPECT_PT(p, 1, 2);  // the new-point operations leave this point alone
}

TEST(GePoint2d, DistanceLengthIsSame)
{
    CGePoint2d p(0, 0), q(3, 4);
    EXPECT_EQ(p.Distance(q), 5);
    EXPECT_EQ(q.Length(), 5);
    EXPECT_EQ(p.IsSame(p), 1);
    EXPECT_EQ(p.IsSame(CGePoint2d(1e-29, 0)), 1);
    EXPECT_EQ(p.IsSame(CGePoint2d(1e-20, 0)), 0);
    EXPECT_EQ(p.IsSame(CGePoint2d(1e-28, 0)), 0);  // strictly less than 1e-28
    EXPECT_EQ(p.IsSame(CGePoint2d(kNaN, 0)), 0);
}

TEST(GePoint2d, IsInBoxInclusiveSinglePrecision)
{
    CGeBox2d b(0, 0, 10, 5);
    EXPECT_EQ(CGePoint2d(5, 2).IsInBox(b), 1);
    EXPECT_EQ(CGePoint2d(0, 0).IsInBox(b), 1);
    EXPECT_EQ(CGePoint2d(10, 5).IsInBox(b), 1);
    // 10.000000001 converts to exactly 10.0f, which equals xMax and counts as inside.
    EXPECT_EQ(CGePoint2d(10.000000001, 5).IsInBox(b), 1);  // rounds onto the edge in float
    EXPECT_EQ(CGePoint2d(10.01, 5).IsInBox(b), 0);
    EXPECT_EQ(CGePoint2d(5, -0.5).IsInBox(b), 0);
    EXPECT_EQ(CGePoint2d(kNaN, 1).IsInBox(b), 0);
    EXPECT_EQ(CGePoint2d(5, 2).IsInBox(CGeBox2d(10, 0, 0, 5)), 0);  // invalid box
    EXPECT_EQ(CGePoint2d(0, 0).IsInBox(CGeBox2d()), 1);
    // 1e300 exceeds the float range and becomes infinity, which lies outside this finite box.
    EXPECT_EQ(CGePoint2d(1e300, 0).IsInBox(b), 0);  // float overflow to inf
    EXPECT_EQ(CGePoint2d(-1e300, 1).IsInBox(b), 0);
    const float fmax = std::numeric_limits<float>::max();
    CGeBox2d huge(-fmax, -fmax, fmax, fmax);
    EXPECT_EQ(CGePoint2d(3.4028235e38, 0).IsInBox(huge), 1);  // just above FLT_MAX: rounds to it
    EXPECT_EQ(CGePoint2d(1e39, 0).IsInBox(huge), 0);
    EXPECT_EQ(CGePoint2d(-1e39, 0).IsInBox(huge), 0);
}

TEST(GePoint2d, Rotate)
{
    CGePoint2d p(1, 0);
    // A quarter turn about the origin carries (1,0) to (0,1).
    EXPECT_PT(p.Rotate(CGePoint2d(0, 0), kPi / 2), 0, 1);
    EXPECT_PT(p.Rotate(CGePoint2d(0, 0), kPi), -1, 0);
    EXPECT_PT(p.Rotate(CGePoint2d(0, 0), 2 * kPi - kPi / 2), 0, -1);
    // Relative to the centre (2,1) the point is at (1,0). A quarter turn makes that (0,1), which
    // is (2,2) in place.
    EXPECT_PT(CGePoint2d(3, 1).Rotate(CGePoint2d(2, 1), kPi / 2), 2, 2);
    CGePoint2d c(7.5, -3.25);
    // Rotating about its own position leaves a zero offset, so the coordinates come back exactly.
    CGePoint2d r = c.Rotate(c, 1.234);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
    CGePoint2d n = p.Rotate(CGePoint2d(0, 0), kNaN);  // no crash, NaN out
    EXPECT_TRUE(std::isnan(n.x));
    // The sine and cosine of infinity are NaN, so the result is NaN as well.
    n = p.Rotate(CGePoint2d(0, 0), kInf);
    EXPECT_TRUE(std::isnan(n.x));
}

TEST(GePoint2d, Mirror)
{
    CGePoint2d p(1, 1);
    EXPECT_PT(p.Mirror(CGePoint2d(0, 0), CGePoint2d(1, 0)), 1, -1);
    EXPECT_PT(p.Mirror(CGePoint2d(0, 0), CGePoint2d(0, 5)), -1, 1);
    // The line through (0,0) and (1,1) is y = x, so mirroring swaps the coordinates of (2,0).
    EXPECT_PT(CGePoint2d(2, 0).Mirror(CGePoint2d(0, 0), CGePoint2d(1, 1)), 0, 2);
    // The line y = 1 sends y = 3 to 2*1 - 3 = -1.
    EXPECT_PT(CGePoint2d(0, 3).Mirror(CGePoint2d(0, 1), CGePoint2d(5, 1)), 0, -1);
    // Two equal points define no line, so the point comes back unchanged. A NaN line point does
    // the same.
    CGePoint2d same = p.Mirror(CGePoint2d(2, 2), CGePoint2d(2, 2));
    EXPECT_EQ(same.x, 1);
    EXPECT_EQ(same.y, 1);
    same = p.Mirror(CGePoint2d(kNaN, 0), CGePoint2d(1, 0));
    EXPECT_EQ(same.x, 1);
    EXPECT_EQ(same.y, 1);
}

TEST(GePoint2d, MoveBy)
{
    CGePoint2d p(1, 1), t(4, 5);
    CGePoint2d z = p.MoveBy(t, 0);
    EXPECT_EQ(z.x, 1);
    EXPECT_EQ(z.y, 1);
    // From (1,1) toward (4,5) the unit direction is (0.6,0.8), so distance 5 reaches t exactly and
    // 10 reaches (7,9).
    EXPECT_PT(p.MoveBy(t, 5), 4, 5);
    EXPECT_PT(p.MoveBy(t, 10), 7, 9);    // beyond t
    EXPECT_PT(p.MoveBy(t, -5), -2, -3);  // away from t
    CGePoint2d s = p.MoveBy(p, 3);       // no direction: stays
    EXPECT_EQ(s.x, 1);
    EXPECT_EQ(s.y, 1);
    // A NaN distance scales the direction into NaN.
    s = p.MoveBy(t, kNaN);
    EXPECT_TRUE(std::isnan(s.x));
}

TEST(GePoint2d, DeletedEqualityDoesNotCompilePointers)
{
    // operator== is deleted so p == q cannot silently compare coordinate pointers.
    static_assert(!std::equality_comparable<CGePoint2d>);
    SUCCEED();
}
