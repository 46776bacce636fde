/*
 * Tests the tolerance holder CGeTol, the global tolerance in CGeContext, and the static helpers of
 * CGeMath: dot products, 2x2 determinants and an in-place linear solver. SolveLinearSystem
 * overwrites b with the solution only on success and leaves it alone when the matrix is singular.
 * It treats a size of zero or less as nothing to do, and it rejects a null matrix, a null vector
 * or a null row when there is work.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "geodra/geodra.h"

TEST(GeTol, DefaultsAndSetters)
{
    CGeTol t;
    EXPECT_EQ(t.EqualPoint(), 1e-10);
    EXPECT_EQ(t.EqualVector(), 1e-10);
    t.SetEqualPoint(1e-3);
    t.SetEqualVector(2e-3);
    EXPECT_EQ(t.EqualPoint(), 1e-3);
    EXPECT_EQ(t.EqualVector(), 2e-3);
    CGeTol u;
    u = t;
    EXPECT_EQ(u.EqualVector(), 2e-3);
    // Two doubles, one per tolerance, give 16 bytes.
    static_assert(sizeof(CGeTol) == 16);
}

TEST(GeContext, GlobalToleranceExists)
{
    EXPECT_EQ(CGeContext::gTol.EqualPoint(), 1e-10);
    EXPECT_EQ(CGeContext::gTol.EqualVector(), 1e-10);
    CGeContext a, b;
    a = b;
    CGe e, f;
    e = f;
}

TEST(GeMath, ClassShape)
{
    static_assert(std::has_virtual_destructor_v<CGeMath>);
    CGeMath m;
    CGeMath n(m);
    n = m;
}

TEST(GeMath, DotAndDeterminants)
{
    const double a[3] = {1, 2, 3}, b[3] = {4, -5, 6};
    // 1*4 + 2*(-5) + 3*6 = 12. A null operand yields 0.
    EXPECT_EQ(CGeMath::Dot(a, b), 12);
    EXPECT_EQ(CGeMath::Dot(nullptr, b), 0);
    const float u[2] = {1, 2}, v[2] = {3, 4};
    // Rows (1,2) and (3,4) give 1*4 - 2*3 = -2.
    EXPECT_EQ(CGeMath::Determinant2x2(u, v), -2.f);
    EXPECT_EQ(CGeMath::Determinant2x2(u, nullptr), 0.f);
    EXPECT_EQ(CGeMath::Determinant2x2(1.0, 2.0, 3.0, 4.0), -2.0);
}

TEST(GeMath, Solve2x2)
{
    double r0[2] = {2, 1}, r1[2] = {1, 3};
    double* A[2] = {r0, r1};
    double b[2] = {5, 10};
    // 2x + y = 5 and x + 3y = 10 solve to x = 1 and y = 3, which are written back into b.
    ASSERT_TRUE(CGeMath::SolveLinearSystem(A, b, 2));
    EXPECT_DOUBLE_EQ(b[0], 1);
    EXPECT_DOUBLE_EQ(b[1], 3);
}

TEST(GeMath, Solve2x2SingularLeavesB)
{
    double r0[2] = {1, 2}, r1[2] = {2, 4};
    double* A[2] = {r0, r1};
    double b[2] = {7, 8};
    // Row two is twice row one, so the determinant is exactly 0 and b keeps 7 and 8.
    EXPECT_FALSE(CGeMath::SolveLinearSystem(A, b, 2));
    EXPECT_EQ(b[0], 7);
    EXPECT_EQ(b[1], 8);
    double z0[2] = {0, 0}, z1[2] = {0, 0};
    double* Z[2] = {z0, z1};
    EXPECT_FALSE(CGeMath::SolveLinearSystem(Z, b, 2));
    EXPECT_EQ(b[0], 7);
    // nearly singular is not singular: no tolerance
    double n0[2] = {1, 1}, n1[2] = {1, 1 + 1e-15};
    double* N[2] = {n0, n1};
    EXPECT_TRUE(CGeMath::SolveLinearSystem(N, b, 2));
}

TEST(GeMath, Solve1x1AndOtherSizes)
{
    double r0[1] = {4};
    double* A[1] = {r0};
    double b[2] = {2, 99};
    ASSERT_TRUE(CGeMath::SolveLinearSystem(A, b, 1));
    // 2 / 4 = 0.5, and b[1], past size 1, is untouched.
    EXPECT_EQ(b[0], 0.5);
    EXPECT_EQ(b[1], 99);
    r0[0] = 0;
    EXPECT_FALSE(CGeMath::SolveLinearSystem(A, b, 1));
    EXPECT_EQ(b[0], 0.5);
    EXPECT_TRUE(CGeMath::SolveLinearSystem(A, b, 3));
    // Sizes of zero or below succeed even with a null matrix and vector, and b[0] keeps 0.5.
    EXPECT_TRUE(CGeMath::SolveLinearSystem(A, b, 0));
    EXPECT_TRUE(CGeMath::SolveLinearSystem(A, b, -4));
    EXPECT_TRUE(CGeMath::SolveLinearSystem(nullptr, nullptr, -4));
    EXPECT_EQ(b[0], 0.5);
    EXPECT_FALSE(CGeMath::SolveLinearSystem(nullptr, b, 2));
    EXPECT_FALSE(CGeMath::SolveLinearSystem(A, nullptr, 1));
    double* holes[2] = {r0, nullptr};
    EXPECT_FALSE(CGeMath::SolveLinearSystem(holes, b, 2));
}
