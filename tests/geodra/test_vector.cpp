/*
 * Tests CGeVector2d: construction, Set and the unsigned index operator, arithmetic that either
 * returns a new vector or changes this one, normalization, a near-zero length test and the
 * unsigned angle between vectors. A zero vector gives no direction, so Normalize leaves it as it
 * is and AngleTo returns 0 for it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geodra/geodra.h"

namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(GeVector2d, BasicsAndIndex)
{
    CGeVector2d v;
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    EXPECT_EQ(&v.Set(1, 2), &v);
    EXPECT_EQ(v[0u], 1);
    EXPECT_EQ(v[1u], 2);
    v[1u] = 5;
    EXPECT_EQ(v.y, 5);
    // Index 7 falls back to x.
    EXPECT_EQ(&v[7u], &v.x);  // out of range never leaves the object
    const CGeVector2d c(3, 4);
    EXPECT_EQ(c[1u], 4);
}

TEST(GeVector2d, Arithmetic)
{
    CGeVector2d v(2, -4), w(1, 1);
    CGeVector2d r = v * 0.5;
    EXPECT_EQ(r.x, 1);
    EXPECT_EQ(r.y, -2);
    r = v / 2;
    EXPECT_EQ(r.x, 1);
    r = v + w;
    EXPECT_EQ(r.x, 3);
    EXPECT_EQ(r.y, -3);
    r = v - w;
    EXPECT_EQ(r.y, -5);
    r = -v;
    EXPECT_EQ(r.x, -2);
    EXPECT_EQ(r.y, 4);
    r = v;
    r *= 3;
    EXPECT_EQ(r.x, 6);
    r /= 3;
    EXPECT_EQ(r.x, 2);
    r += w;
    r -= w;
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(&r.Negate(), &r);
    EXPECT_EQ(r.x, -2);
    r.SetToSum(v, w);
    EXPECT_EQ(r.x, 3);
    // With r as both arguments, (3,-3) doubles to (6,-6).
    r.SetToSum(r, r);  // aliasing
    EXPECT_EQ(r.x, 6);
    EXPECT_EQ(r.y, -6);
    // PerpVector turns (1,0) a quarter turn counterclockwise, to (0,1).
    CGeVector2d p = CGeVector2d(1, 0).PerpVector();
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(CGeVector2d(3, 4).LengthSqrd(), 25);
    EXPECT_EQ(CGeVector2d(3, 4).Length(), 5);
    // 2*1 + (-4)*1 = -2.
    EXPECT_EQ(v.DotProduct(w), -2);
    r = v / 0.0;  // no trap: IEEE infinities
    EXPECT_TRUE(std::isinf(r.x));
}

TEST(GeVector2d, Normalize)
{
    CGeVector2d z;
    EXPECT_EQ(&z.Normalize(), &z);
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.y, 0);
    CGeVector2d v(3, 4);
    v.Normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
    // A length of 1e-31 is below the cutoff, so Normalize leaves the vector as it is.
    CGeVector2d tiny(1e-31, 0);
    tiny.Normalize();
    EXPECT_EQ(tiny.x, 1e-31);
    CGeVector2d n(kNaN, 1);
    n.Normalize();  // no crash
    EXPECT_EQ(n.y, 1);
}

TEST(GeVector2d, IsZeroLength)
{
    EXPECT_EQ(CGeVector2d().IsZeroLength(), 1);
    // 1e-30 counts as zero length but 1e-29 does not, so the cutoff lies between them.
    EXPECT_EQ(CGeVector2d(1e-30, 0).IsZeroLength(), 1);
    EXPECT_EQ(CGeVector2d(1e-29, 0).IsZeroLength(), 0);
}

TEST(GeVector2d, AngleTo)
{
    EXPECT_NEAR(CGeVector2d(1, 0).AngleTo(CGeVector2d(0, 1)), kPi / 2, 1e-15);
    EXPECT_NEAR(CGeVector2d(0, 1).AngleTo(CGeVector2d(1, 0)), kPi / 2, 1e-15);  // unsigned
    EXPECT_NEAR(CGeVector2d(1, 0).AngleTo(CGeVector2d(-3, 0)), kPi, 1e-15);
    // Parallel vectors: rounding may push the cosine past 1; the clamp keeps the result finite.
    for (double k = 0.1; k < 10; k += 0.37) {
        // The second vector is exactly twice the first, so the true angle is 0.
        const double a = CGeVector2d(k, 3 * k + 0.1).AngleTo(CGeVector2d(2 * k, 6 * k + 0.2));
        EXPECT_FALSE(std::isnan(a));
        EXPECT_NEAR(a, 0, 1e-7);
    }
    // A zero vector on either side gives 0 rather than a NaN from dividing by a zero length.
    EXPECT_EQ(CGeVector2d().AngleTo(CGeVector2d(1, 0)), 0);
    EXPECT_EQ(CGeVector2d(1, 0).AngleTo(CGeVector2d()), 0);
}
