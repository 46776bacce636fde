/*
 * Tests CColor, four bytes stored as r, g, b, a. Set and the per-channel accessors change its
 * channels, and ToCOLORREF packs red into the lowest byte and leaves alpha out. Equality compares
 * only r, g and b. The single-byte constructor gives zero channels, and the single-byte Set
 * changes no channel, as the assertions show.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>

#include "geodra/geodra.h"

TEST(Color, LayoutRgbaBytes)
{
    static_assert(sizeof(CColor) == 4 && !std::is_polymorphic_v<CColor>);
    static_assert(!std::is_convertible_v<int, CColor>);  // the one-byte form is explicit
    CColor c(1, 2, 3, 4);
    unsigned char b[4];
    std::memcpy(b, &c, 4);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ(b[2], 3);
    EXPECT_EQ(b[3], 4);
}

TEST(Color, Construction)
{
    CColor z;
    EXPECT_EQ(z.r(), 0);
    EXPECT_EQ(z.a(), 0);
    CColor three(10, 20, 30);
    EXPECT_EQ(three.r(), 10);
    EXPECT_EQ(three.g(), 20);
    EXPECT_EQ(three.b(), 30);
    EXPECT_EQ(three.a(), 0);
    CColor four(10, 20, 30, 40);
    CColor copy(four);
    EXPECT_EQ(copy.a(), 40);
    CColor one(static_cast<unsigned char>(7));
    // Built from one byte, the color still has zero red, green, blue and alpha.
    EXPECT_EQ(one.ToCOLORREF(), 0u);
    EXPECT_EQ(one.a(), 0);
}

TEST(Color, SetKeepsAlpha)
{
    CColor c(1, 2, 3, 200);
    c.Set(0x12, 0x34, 0x56);
    EXPECT_EQ(c.a(), 200);
    EXPECT_EQ(c.g(), 0x34);
    c.Set(9, 9, 9, 9);
    EXPECT_EQ(c.a(), 9);
    c.Set(static_cast<unsigned char>(100));  // changes nothing
    EXPECT_EQ(c.r(), 9);
    EXPECT_EQ(c.a(), 9);
    CColor d;
    d.Set(c);
    EXPECT_EQ(d.a(), 9);
    c.r(1);
    c.g(2);
    c.b(3);
    c.a(4);
    // Red 1 lands in the lowest byte and blue 3 in the third, while alpha 4 is left out.
    EXPECT_EQ(c.ToCOLORREF(), 0x00030201u);
    EXPECT_EQ(c.a(), 4);
}

TEST(Color, AssignmentReturnsConstRef)
{
    CColor a(1, 2, 3, 4), b;
    const CColor& r = (b = a);
    EXPECT_EQ(&r, &b);
    EXPECT_EQ(b.a(), 4);
    static_assert(std::is_same_v<decltype(b = a), const CColor&>);
}

TEST(Color, ToCOLORREF)
{
    CColor c(0x12, 0x34, 0x56, 0xFF);
    EXPECT_EQ(c.ToCOLORREF(), 0x00563412u);
    c.a(0);
    EXPECT_EQ(c.ToCOLORREF(), 0x00563412u);
    EXPECT_EQ(CColor(255, 255, 255, 255).ToCOLORREF(), 0x00FFFFFFu);
}

TEST(Color, EqualityIgnoresAlpha)
{
    CColor a(1, 2, 3, 0), b(1, 2, 3, 255), c(1, 2, 4, 0);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_FALSE(a == c);
    EXPECT_TRUE(a != c);
    // The pointer overload compares against the pointed-to color and returns false for null.
    EXPECT_TRUE(a == &b);
    EXPECT_FALSE(a == &c);
    EXPECT_FALSE(a == static_cast<const CColor*>(nullptr));
}
