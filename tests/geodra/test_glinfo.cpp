/*
 * Tests that GLInfoStruct starts with empty strings and zero counts in numbers, and that both
 * copying and assignment carry the strings and the numbers across.
 */
#include <gtest/gtest.h>

#include "geodra/geodra.h"

TEST(GLInfoStruct, DefaultEmptyCopyAndAssign)
{
    GLInfoStruct a;
    EXPECT_TRUE(a.strVendor.empty());
    EXPECT_TRUE(a.strPixelFormat.empty());
    EXPECT_EQ(a.numbers.nPixelFormat, 0);
    EXPECT_EQ(a.numbers.nMaxViewportHeight, 0);
    a.strVendor = "Mesa";
    a.strGluExtensions = "GLU_EXT_x";
    a.numbers.nDepthBits = 24;
    a.numbers.nMaxViewportHeight = 16384;
    GLInfoStruct b(a);
    EXPECT_EQ(b.strVendor, "Mesa");
    EXPECT_EQ(b.strGluExtensions, "GLU_EXT_x");
    EXPECT_EQ(b.numbers.nDepthBits, 24);
    EXPECT_EQ(b.numbers.nMaxViewportHeight, 16384);
    GLInfoStruct c;
    c = a;
    c = c;  // self-assignment is harmless
    EXPECT_EQ(c.strVendor, "Mesa");
    EXPECT_EQ(c.numbers.nDepthBits, 24);
}
