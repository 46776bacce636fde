/*
 * Tests the ve namespace. VECTOR is a float triple where operator* by a scalar scales, operator*
 * between vectors is the cross product, and operator^ is the dot product. Row-major float matrix
 * routines copy, add, subtract, multiply, transpose, make identities and invert. VectorTransform
 * treats the vector as a row times a 4x4 matrix, with translation in elements 12 to 14. The matrix
 * routines leave their output alone on a null pointer, on a non-positive dimension or on
 * mismatched sizes, and MatrixInverse then returns false.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "geodra/geodra.h"

using ve::VECTOR;

TEST(Ve, VectorOperators)
{
    VECTOR v{1, 2, 3}, w{4, 5, 6};
    VECTOR s = v * 2.f;
    EXPECT_EQ(s.z, 6);
    s = 2.f * v;
    EXPECT_EQ(s.x, 2);
    VECTOR c = VECTOR{1, 0, 0} * VECTOR{0, 1, 0};
    EXPECT_EQ(c.x, 0);
    EXPECT_EQ(c.y, 0);
    EXPECT_EQ(c.z, 1);
    c = v * w;
    // (1,2,3) x (4,5,6) = (2*6-3*5, 3*4-1*6, 1*5-2*4) = (-3, 6, -3). The dot product is 4 + 10 +
    // 18 = 32.
    EXPECT_EQ(c.x, -3);
    EXPECT_EQ(c.y, 6);
    EXPECT_EQ(c.z, -3);
    EXPECT_EQ(v ^ w, 32);
}

TEST(Ve, VectorNormalize)
{
    VECTOR z{0, 0, 0};
    // A zero vector has no direction, so it stays zero.
    ve::VectorNormalize(&z);
    EXPECT_EQ(z.x, 0);
    EXPECT_EQ(z.y, 0);
    EXPECT_EQ(z.z, 0);
    VECTOR v{0, 3, 4};
    ve::VectorNormalize(&v);
    EXPECT_FLOAT_EQ(v.y, 0.6f);
    EXPECT_FLOAT_EQ(v.z, 0.8f);
    // A length of 1e-11 is too short to normalize, so the vector stays as it is.
    VECTOR tiny{1e-11f, 0, 0};
    ve::VectorNormalize(&tiny);
    EXPECT_EQ(tiny.x, 1e-11f);
    ve::VectorNormalize(nullptr);
    // y still equals 1 afterwards, so the components were not divided by the NaN length.
    VECTOR n{std::numeric_limits<float>::quiet_NaN(), 1, 1};
    ve::VectorNormalize(&n);
    EXPECT_EQ(n.y, 1);
}

TEST(Ve, VectorTransform)
{
    float m[16];
    ve::MatrixIdentity(m, 4);
    VECTOR v{1.5f, -2, 3};
    VECTOR r = ve::VectorTransform(v, m);
    EXPECT_EQ(r.x, 1.5f);
    EXPECT_EQ(r.y, -2);
    EXPECT_EQ(r.z, 3);
    m[12] = 10;
    m[13] = 20;
    m[14] = 30;
    m[15] = 7;  // ignored: no division by w
    // With translation (10,20,30), (1.5,-2,3) becomes (11.5,18,33).
    r = ve::VectorTransform(v, m);
    EXPECT_EQ(r.x, 11.5f);
    EXPECT_EQ(r.y, 18);
    EXPECT_EQ(r.z, 33);
    // row vector times matrix: x picks up m[1] into y
    float s[16];
    ve::MatrixIdentity(s, 4);
    s[1] = 2;
    r = ve::VectorTransform(VECTOR{1, 0, 0}, s);
    EXPECT_EQ(r.y, 2);
    // With a null matrix the result keeps the input x of 1.5.
    r = ve::VectorTransform(v, nullptr);
    EXPECT_EQ(r.x, 1.5f);
}

TEST(Ve, CopyAddSub)
{
    float a[6] = {1, 2, 3, 4, 5, 6}, b[6] = {6, 5, 4, 3, 2, 1}, d[6] = {};
    // Dimensions are rows then columns. Both 2x3 and 3x2 cover all six floats, so each sum 1+6
    // through 6+1 is 7.
    ve::MatrixCopy(d, a, 2, 3);
    EXPECT_EQ(0, std::memcmp(d, a, sizeof a));
    ve::MatrixAdd(d, a, b, 3, 2);
    for (float x : d) EXPECT_EQ(x, 7);
    // As a 1x6 subtraction this gives 1-6 = -5 through 6-1 = 5.
    ve::MatrixSub(d, a, b, 1, 6);
    EXPECT_EQ(d[0], -5);
    EXPECT_EQ(d[5], 5);
    float keep[6] = {9, 9, 9, 9, 9, 9};
    ve::MatrixCopy(keep, a, 0, 3);
    ve::MatrixCopy(keep, a, -2, 3);
    ve::MatrixCopy(keep, a, -2, -3);  // both negative: still nothing
    ve::MatrixAdd(keep, a, b, 2, -3);
    ve::MatrixSub(keep, a, b, 0, 0);
    ve::MatrixCopy(keep, nullptr, 2, 3);
    ve::MatrixAdd(nullptr, a, b, 2, 3);
    for (float x : keep) EXPECT_EQ(x, 9);
}

TEST(Ve, Multiply)
{
    const float a[6] = {1, 2, 3, 4, 5, 6};     // 2x3
    const float b[6] = {7, 8, 9, 10, 11, 12};  // 3x2
    float d[4] = {};
    ve::MatrixMultiply(d, a, b, 2, 3, 3, 2);
    // Row one of a against the columns of b gives 1*7+2*9+3*11 = 58 and 1*8+2*10+3*12 = 64.
    EXPECT_EQ(d[0], 58);
    EXPECT_EQ(d[1], 64);
    EXPECT_EQ(d[2], 139);
    EXPECT_EQ(d[3], 154);
    float keep[4] = {-1, -1, -1, -1};
    // a is 2x3 and b is passed as 2x3, so the inner sizes 3 and 2 disagree.
    ve::MatrixMultiply(keep, a, b, 2, 3, 2, 3);  // aCols != bRows
    ve::MatrixMultiply(keep, a, b, -2, 3, 3, 2);
    ve::MatrixMultiply(keep, a, b, 2, -3, -3, 2);
    ve::MatrixMultiply(keep, nullptr, b, 2, 3, 3, 2);
    for (float x : keep) EXPECT_EQ(x, -1);
    // dst aliasing a source still gives the product
    float m[4] = {1, 2, 3, 4};
    const float n[4] = {0, 1, 1, 0};
    // The swap matrix n exchanges the columns of m, turning (1,2;3,4) into (2,1;4,3).
    ve::MatrixMultiply(m, m, n, 2, 2, 2, 2);
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[1], 1);
    EXPECT_EQ(m[2], 4);
    EXPECT_EQ(m[3], 3);
}

TEST(Ve, Transpose)
{
    float a[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    float t[9];
    ve::MatrixTranspose(t, a, 3, 3);
    EXPECT_EQ(t[1], 4);
    EXPECT_EQ(t[3], 2);
    EXPECT_EQ(t[8], 9);
    // The two-argument form transposes in place and must match the copy in t.
    ve::MatrixTranspose(a, 3, 3);
    EXPECT_EQ(0, std::memcmp(a, t, sizeof a));
    float r[6] = {1, 2, 3, 4, 5, 6};  // 2x3 -> 3x2
    // A non-square in-place transpose reorders the whole buffer, not just the pairs across a
    // diagonal.
    ve::MatrixTranspose(r, 2, 3);
    const float expect[6] = {1, 4, 2, 5, 3, 6};
    EXPECT_EQ(0, std::memcmp(r, expect, sizeof r));
    ve::MatrixTranspose(r, -1, 3);
    ve::MatrixTranspose(nullptr, 2, 3);
    EXPECT_EQ(0, std::memcmp(r, expect, sizeof r));
}

TEST(Ve, IdentityAndInverse)
{
    float id[9];
    ve::MatrixIdentity(id, 3);
    float inv[9] = {};
    ASSERT_TRUE(ve::MatrixInverse(inv, id, 3));
    EXPECT_EQ(0, std::memcmp(inv, id, sizeof id));

    // det = 2(3*2-2*1) - 0 + 1(1*1-3*1) = 8 - 2 = 6, so a times inv must come within 1e-5 of the
    // identity.
    const float a[9] = {2, 0, 1, 1, 3, 2, 1, 1, 2};  // det 6
    ASSERT_TRUE(ve::MatrixInverse(inv, a, 3));
    float prod[9];
    ve::MatrixMultiply(prod, a, inv, 3, 3, 3, 3);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(prod[i], id[i], 1e-5f) << i;

    float inPlace[9];
    std::memcpy(inPlace, a, sizeof a);
    ASSERT_TRUE(ve::MatrixInverse(inPlace, 3));
    // In-place inversion must match the separate output bit for bit.
    EXPECT_EQ(0, std::memcmp(inPlace, inv, sizeof inv));

    // Needs pivoting: the leading element is 0.
    const float p[4] = {0, 1, 1, 0};
    float pi[4];
    // The swap matrix is its own inverse, and with 0 in the leading position the rows must be
    // exchanged before elimination can go on.
    ASSERT_TRUE(ve::MatrixInverse(pi, p, 2));
    EXPECT_EQ(pi[0], 0);
    EXPECT_EQ(pi[1], 1);
    EXPECT_EQ(pi[2], 1);
    EXPECT_EQ(pi[3], 0);
}

TEST(Ve, InverseFailures)
{
    const float zeroRow[9] = {1, 2, 3, 0, 0, 0, 4, 5, 6};
    float dst[9] = {7, 7, 7, 7, 7, 7, 7, 7, 7};
    // The zero row makes inversion fail, and dst keeps all its sevens.
    EXPECT_FALSE(ve::MatrixInverse(dst, zeroRow, 3));
    for (float x : dst) EXPECT_EQ(x, 7);
    EXPECT_FALSE(ve::MatrixInverse(dst, zeroRow, 0));
    EXPECT_FALSE(ve::MatrixInverse(dst, zeroRow, -3));
    EXPECT_FALSE(ve::MatrixInverse(nullptr, zeroRow, 3));
    EXPECT_FALSE(ve::MatrixInverse(dst, nullptr, 3));
    const float nanRow[4] = {1, 2, NAN, NAN};
    // NaN entries also make it fail, with dst unchanged.
    EXPECT_FALSE(ve::MatrixInverse(dst, nanRow, 2));
    for (float x : dst) EXPECT_EQ(x, 7);
}

TEST(Ve, SingularWithoutZeroRowGivesLargeValues)
{
    // Row two is twice row one, but no row is all zero, so inversion still reports success.
    const float s[4] = {1, 2, 2, 4};
    float d[4];
    ASSERT_TRUE(ve::MatrixInverse(d, s, 2));  // the zero pivot becomes 1e-20
    float big = 0;
    for (float x : d) big = std::fmax(big, std::fabs(x));
    EXPECT_GT(big, 1e15f);
    const float mixed[4] = {1, NAN, 2, 3};  // NaN entries: no crash, no loop
    ve::MatrixInverse(d, mixed, 2);
}
