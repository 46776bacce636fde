/*
 * Tests the geodra angle helpers. GetAngleToXAxis gives the direction from the first point to the
 * second as a counter-clockwise angle from +x in [0, 2pi). AngleTwoVector gives the
 * counter-clockwise turn from the first vector to the second in the same range. Both give 0 for
 * coinciding points or zero and tiny vectors. The tests also push each one at the 2pi end, at
 * overflow and with NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "geodra/geodra.h"

namespace {
constexpr double kPi = std::numbers::pi;
// This is the open upper bound that every angle here must stay below.
constexpr double kTwoPi = 6.283185307179586;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

TEST(GetAngleToXAxis, Quadrants)
{
    CGePoint2d o(0, 0);
    EXPECT_EQ(GetAngleToXAxis(o, CGePoint2d(1, 0)), 0);
    EXPECT_NEAR(GetAngleToXAxis(o, CGePoint2d(0, 1)), kPi / 2, 1e-15);
    EXPECT_NEAR(GetAngleToXAxis(o, CGePoint2d(-1, 0)), kPi, 1e-15);
    EXPECT_NEAR(GetAngleToXAxis(o, CGePoint2d(0, -2)), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(GetAngleToXAxis(o, CGePoint2d(1, 1)), kPi / 4, 1e-15);
    EXPECT_NEAR(GetAngleToXAxis(o, CGePoint2d(1, -1)), 7 * kPi / 4, 1e-15);
    // The angle is measured on the difference (-1, 1), not on either point, so it comes out at
    // 3pi/4.
    EXPECT_NEAR(GetAngleToXAxis(CGePoint2d(5, 5), CGePoint2d(4, 6)), 3 * kPi / 4, 1e-15);
}

TEST(GetAngleToXAxis, DegenerateAndOddInput)
{
    CGePoint2d p(3, 4);
    EXPECT_EQ(GetAngleToXAxis(p, p), 0);
    EXPECT_EQ(GetAngleToXAxis(CGePoint2d(0, 0), CGePoint2d(1e-31, 0)), 0);
    // A direction just below +x must not come out as 2pi (outside [0, 2pi)).
    const double a = GetAngleToXAxis(CGePoint2d(0, 0), CGePoint2d(1, -1e-300));
    EXPECT_GE(a, 0);
    EXPECT_LT(a, kTwoPi);
    const double h = GetAngleToXAxis(CGePoint2d(0, 0), CGePoint2d(1e200, 1e200));
    EXPECT_FALSE(std::isnan(h));  // squares overflow, acos stays in its domain
    // A NaN coordinate comes through as NaN; it is not mapped to 0 like a degenerate input.
    EXPECT_TRUE(std::isnan(GetAngleToXAxis(CGePoint2d(kNaN, 0), CGePoint2d(1, 0))));
}

// EXPECT_EQ, not NEAR: the CPoint2D overload must match the CGePoint2d one exactly, including in
// every quadrant and next to an axis.
TEST(GetAngleToXAxis, Point2DFormAgrees)
{
    const double pts[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -2}, {3, -4}, {-2, -7}, {0.1, 1e-9}};
    for (auto& q : pts) {
        EXPECT_EQ(GetAngleToXAxis(CGePoint2d(0.5, 0.25), CGePoint2d(q[0], q[1])),
                  GetAngleToXAxis(CPoint2D(0.5, 0.25), CPoint2D(q[0], q[1])));
    }
}

TEST(AngleTwoVector, PositiveSenseTurn)
{
    EXPECT_NEAR(AngleTwoVector(CGeVector2d(1, 0), CGeVector2d(0, 1)), kPi / 2, 1e-15);
    EXPECT_NEAR(AngleTwoVector(CGeVector2d(0, 1), CGeVector2d(1, 0)), 3 * kPi / 2, 1e-15);
    // Vectors in the same direction give exactly 0, whatever their lengths.
    EXPECT_EQ(AngleTwoVector(CGeVector2d(2, 2), CGeVector2d(5, 5)), 0);
    EXPECT_NEAR(AngleTwoVector(CGeVector2d(1, 0), CGeVector2d(-1, 0)), kPi, 1e-15);
    // A turn from 270 degrees to 0 degrees counts as +pi/2 going counter-clockwise, not as 3pi/2.
    EXPECT_NEAR(AngleTwoVector(CGeVector2d(0, -1), CGeVector2d(1, 0)), kPi / 2, 1e-15);
}

TEST(AngleTwoVector, ZeroVectorsGiveZero)
{
    EXPECT_EQ(AngleTwoVector(CGeVector2d(0, 0), CGeVector2d(1, 0)), 0);
    EXPECT_EQ(AngleTwoVector(CGeVector2d(0, 1), CGeVector2d(0, 0)), 0);
    EXPECT_EQ(AngleTwoVector(CGeVector2d(), CGeVector2d()), 0);
    // A vector this short is treated as zero and gives 0, not pi/2.
    EXPECT_EQ(AngleTwoVector(CGeVector2d(1e-31, 0), CGeVector2d(0, 1)), 0);
}

TEST(AngleTwoVector, AlwaysBelowFullTurn)
{
    // v just above +x, w exactly +x: the turn is almost 2pi but must stay below it.
    const double a = AngleTwoVector(CGeVector2d(1, 1e-17), CGeVector2d(1, 0));
    EXPECT_GE(a, 0);
    EXPECT_LT(a, kTwoPi);
}
