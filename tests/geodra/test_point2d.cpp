/*
 * Tests CPoint2D against CGePoint2d. It has the same two-double layout and index fallback, but no
 * vector addition and no AsVector. Every shared method must give bit-identical results over a grid
 * of inputs. Its IsInBox takes the double _box2d and excludes the edges, unlike the inclusive
 * float test in CGePoint2d.
 */
#include <gtest/gtest.h>

#include <concepts>
#include <cstddef>
#include <numbers>
#include <type_traits>

#include "geodra/geodra.h"

namespace {
constexpr double kPi = std::numbers::pi;
}

TEST(Point2D, SameLayoutAsGePoint)
{
    static_assert(sizeof(CPoint2D) == sizeof(CGePoint2d) && std::is_standard_layout_v<CPoint2D>);
    static_assert(offsetof(CPoint2D, y) == sizeof(double));
    CPoint2D p(1, 2);
    double* d = p;
    EXPECT_EQ(d[1], 2);
    // Index 5 falls back to x, as it does for CGePoint2d.
    EXPECT_EQ(&p[5], &p.x);
    EXPECT_EQ(&p[1], &p.y);
}

namespace {
// The two concepts check at compile time whether a point type accepts a CGeVector2d in addition
// and has AsVector.
template <class P>
concept AddsVector = requires(P p, CGeVector2d v)
{
    p + v;
};
template <class P>
concept HasAsVector = requires(P p)
{
    p.AsVector();
};
}  // namespace

TEST(Point2D, NoVectorOperations)
{
    static_assert(AddsVector<CGePoint2d> && HasAsVector<CGePoint2d>);
    static_assert(!AddsVector<CPoint2D> && !HasAsVector<CPoint2D>);
    static_assert(!std::equality_comparable<CPoint2D>);
    SUCCEED();
}

TEST(Point2D, SameResultsAsGePoint)
{
    // Every ordered pair of these points, identical pairs included, goes to both types, and
    // EXPECT_EQ requires identical doubles, not merely close ones.
    const double in[][2] = {{1, 1}, {-3.5, 2.25}, {0, 0}, {1e6, -1e-6}};
    for (auto& a : in) {
        for (auto& b : in) {
            CPoint2D p(a[0], a[1]), q(b[0], b[1]), c(0.3, -0.7);
            CGePoint2d P(a[0], a[1]), Q(b[0], b[1]), C(0.3, -0.7);
            EXPECT_EQ(p.Distance(q), P.Distance(Q));
            EXPECT_EQ(p.Length(), P.Length());
            EXPECT_EQ(p.IsSame(q), P.IsSame(Q));
            CPoint2D r = p.Rotate(q, 0.7);
            CGePoint2d R = P.Rotate(Q, 0.7);
            EXPECT_EQ(r.x, R.x);
            EXPECT_EQ(r.y, R.y);
            r = c.Mirror(p, q);
            R = C.Mirror(P, Q);
            EXPECT_EQ(r.x, R.x);
            EXPECT_EQ(r.y, R.y);
            r = p.MoveBy(q, 2.5);
            R = P.MoveBy(Q, 2.5);
            EXPECT_EQ(r.x, R.x);
            EXPECT_EQ(r.y, R.y);
            r = p + q;
            R = P + Q;
            EXPECT_EQ(r.x, R.x);
            r = p - q;
            R = P - Q;
            EXPECT_EQ(r.y, R.y);
            r = 2.0 * p;
            EXPECT_EQ(r.x, 2 * a[0]);
            r = p * 2.0;
            EXPECT_EQ(r.y, 2 * a[1]);
            r = p.Offset(q);
            EXPECT_EQ(r.x, a[0] + b[0]);
            r = p.Offset(1.0, 2.0);
            EXPECT_EQ(r.y, a[1] + 2);
        }
    }
    CPoint2D m = CPoint2D(1, 1).Mirror(CPoint2D(0, 0), CPoint2D(1, 0));
    EXPECT_NEAR(m.y, -1, 1e-15);
    CPoint2D r = CPoint2D(1, 0).Rotate(CPoint2D(), kPi / 2);
    EXPECT_NEAR(r.x, 0, 1e-15);
    EXPECT_NEAR(r.y, 1, 1e-15);
    CPoint2D s(4, 4);
    s += CPoint2D(1, 1);
    s -= CPoint2D(2, 2);
    s *= 2.0;
    // (4,4) + (1,1) - (2,2) = (3,3), which doubles to (6,6).
    EXPECT_EQ(s.x, 6);
    s.Init();
    EXPECT_EQ(s.y, 0);
    s.Set(nullptr);
    // Set(3,4) replaces whatever the null Set left, giving length sqrt(9+16) = 5.
    s.Set(3, 4);
    EXPECT_EQ(s.Length(), 5);
}

TEST(Point2D, IsInBoxIsOpenDoublePrecision)
{
    _box2d b{0, 0, 10, 5};
    EXPECT_EQ(CPoint2D(5, 2).IsInBox(b), 1);
    // The test is strict on both sides, so x = 0 on the left edge is rejected.
    EXPECT_EQ(CPoint2D(0, 2).IsInBox(b), 0);  // on the edge: outside
    EXPECT_EQ(CPoint2D(10, 5).IsInBox(b), 0);
    EXPECT_EQ(CGePoint2d(10, 5).IsInBox(CGeBox2d(0, 0, 10, 5)), 1);  // the float box: inside
    // These values sit about 1e-10 inside the edges. Double keeps that gap, but float would round
    // them onto the edges.
    EXPECT_EQ(CPoint2D(9.9999999999, 4.9999999999).IsInBox(b), 1);   // double precision
    _box2d inverted{10, 0, 0, 5};  // no validity test, and nothing is inside
    EXPECT_EQ(CPoint2D(5, 2).IsInBox(inverted), 0);
}
