/*
 * Tests that CArchive writes and reads points as raw little-endian doubles through a byte vector,
 * a raw memory block or standard streams, and that Good reports failure. A storing archive and a
 * loading archive are built separately over the same buffer or stream, so each round trip writes
 * first and then reads back from the start. When a read fails, the target point keeps its old
 * values, and later reads on the same archive fail the same way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <vector>

#include "geodra/geodra.h"

TEST(Archive, PointIsSixteenLittleEndianBytes)
{
    std::vector<std::uint8_t> buf;
    CArchive ar(buf, CArchive::store);
    EXPECT_TRUE(ar.IsStoring());
    CGePoint2d p(1.0, -2.0);
    p.Serialize(ar);
    // Two eight-byte doubles give 16 bytes, with x written before y.
    ASSERT_EQ(buf.size(), 16u);
    // 1.0 = 0x3FF0000000000000, -2.0 = 0xC000000000000000, low byte first
    const std::uint8_t expect[16] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0};
    EXPECT_EQ(0, std::memcmp(buf.data(), expect, 16));
    EXPECT_EQ(ar.Position(), 16u);
}

TEST(Archive, RoundTripThroughBuffer)
{
    std::vector<std::uint8_t> buf;
    {
        CArchive out(buf, CArchive::store);
        CGePoint2d(3.25, 1e-300).Serialize(out);
        CPoint2D(-0.0, std::numeric_limits<double>::infinity()).Serialize(out);
    }
    ASSERT_EQ(buf.size(), 32u);
    CArchive in(buf, CArchive::load);
    EXPECT_TRUE(in.IsLoading());
    CGePoint2d a;
    CPoint2D b;
    a.Serialize(in);
    b.Serialize(in);
    EXPECT_TRUE(in.Good());
    EXPECT_EQ(a.x, 3.25);
    EXPECT_EQ(a.y, 1e-300);
    // EXPECT_EQ would accept +0.0 for -0.0, so signbit is what checks that the sign survived.
    EXPECT_TRUE(std::signbit(b.x));
    EXPECT_EQ(b.y, std::numeric_limits<double>::infinity());
}

TEST(Archive, RoundTripThroughStreams)
{
    std::stringstream ss;
    {
        CArchive out(static_cast<std::ostream&>(ss));
        CGePoint2d(7, 8).Serialize(out);
    }
    EXPECT_EQ(ss.str().size(), 16u);
    CArchive in(static_cast<std::istream&>(ss));
    CGePoint2d p;
    p.Serialize(in);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);

    std::stringstream io;
    CArchive w(io, CArchive::store);  // the iostream form
    w << 1.5 << 2.5;
    CArchive r(io, CArchive::load);
    double x = 0, y = 0;
    r >> x >> y;
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 2.5);
}

TEST(Archive, ShortReadLeavesPointUnchanged)
{
    // Ten bytes hold one full double plus two spare bytes, so y cannot be read. x also stays 5,
    // which shows the point is assigned only after both values arrive.
    const std::uint8_t bytes[10] = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 1, 2};
    CArchive in(bytes, sizeof bytes);
    CGePoint2d p(5, 6);
    p.Serialize(in);
    EXPECT_FALSE(in.Good());
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(p.y, 6);
    p.Serialize(in);  // further reads keep failing without harm
    EXPECT_EQ(p.x, 5);

    CArchive empty(nullptr, 100);  // null memory counts as empty
    p.Serialize(empty);
    EXPECT_FALSE(empty.Good());
    EXPECT_EQ(p.x, 5);

    // Three characters are fewer than the eight one double needs.
    std::istringstream shortStream(std::string("abc"));
    CArchive s(shortStream);
    p.Serialize(s);
    EXPECT_FALSE(s.Good());
    EXPECT_EQ(p.y, 6);
}

TEST(Archive, WrongDirectionIsRefused)
{
    std::vector<std::uint8_t> buf(16, 0);
    CArchive in(buf, CArchive::load);
    // A loading archive refuses a write, marks itself failed and leaves the buffer at 16 bytes.
    EXPECT_FALSE(in.Write("x", 1));
    EXPECT_FALSE(in.Good());
    EXPECT_EQ(buf.size(), 16u);
    std::vector<std::uint8_t> out;
    CArchive st(out, CArchive::store);
    double d = 4;
    EXPECT_FALSE(st.ReadDouble(d));
    EXPECT_EQ(d, 4);
    // Null data with a nonzero count fails, while null data with a zero count succeeds on a fresh
    // storing archive.
    EXPECT_FALSE(st.Write(nullptr, 3));
    std::vector<std::uint8_t> ok;
    CArchive fine(ok, CArchive::store);
    EXPECT_TRUE(fine.Write(nullptr, 0));
    EXPECT_TRUE(fine.Good());
}
