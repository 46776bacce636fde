// Splinox on the recording device context: the Bezier pieces it hands to PolyBezier, the pen
// and ROP2 it draws with, and what it leaves behind.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/recording_dc.h"
#include "splinox/splinox.h"

namespace {

// Only the first PolyBezier record is used. With none recorded it returns an empty vector, so the
// callers' size checks fail instead of indexing past the end.
std::vector<POINT> BezierOf(const CRecordingDC& dc)
{
    auto recs = dc.RecordsOf(DcOp::PolyBezier);
    return recs.empty() ? std::vector<POINT>{} : recs.front().points;
}

void ExpectPoints(const std::vector<POINT>& got, const std::vector<POINT>& want)
{
    // ASSERT_EQ returns from this helper on a size mismatch, so the loop below never reads past
    // the shorter vector.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].x, want[i].x) << "point " << i;
        EXPECT_EQ(got[i].y, want[i].y) << "point " << i;
    }
}

}  // namespace

// The test requires only that each of the 1000 startups returns 0 and that both shutdown calls,
// with token 0 and with every bit set, return normally.
TEST(Splinox, StartupAndShutdown)
{
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(GDIplusStartup(), 0);
    GDIplusShutdown(0);
    GDIplusShutdown(static_cast<uintptr_t>(-1));
}

TEST(Splinox, ThreePointsGiveTwoBezierPieces)
{
    CRecordingDC dc;
    const POINT pts[] = {{0, 0}, {60, 30}, {120, 0}};
    // Three points give 3 * (3 - 1) + 1 = 7 Bezier points. At (0,0) the missing left neighbour is
    // (0,0) itself, so the offset is (60,30) / 6 = (10,5). Into (60,30) it is (120,0) / 6 =
    // (20,0), giving (40,30).
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), RGB(255, 0, 0), pts, 3), 0);
    // Count() with no argument counts every record, so this also checks that Splinox issues no
    // drawing call other than the single PolyBezier.
    ASSERT_EQ(dc.Count(), 1u);
    ASSERT_EQ(dc.Count(DcOp::PolyBezier), 1u);
    // Control points P_i + (P_{i+1} - P_{i-1}) / 6, the end points standing in for their
    // missing neighbours.
    ExpectPoints(BezierOf(dc), {{0, 0}, {10, 5}, {40, 30}, {60, 30}, {80, 30}, {110, 5}, {120, 0}});
}

TEST(Splinox, TwoPointsGiveAStraightPiece)
{
    CRecordingDC dc;
    const POINT pts[] = {{10, 20}, {70, -40}};
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, pts, 2), 0);
    // Both ends stand in for their missing neighbours, so each offset is ((70,-40) - (10,20)) / 6
    // = (10,-10). Both control points lie on the segment, which makes the piece straight.
    ExpectPoints(BezierOf(dc), {{10, 20}, {20, 10}, {60, -30}, {70, -40}});
}

TEST(Splinox, PassesThroughEveryPointWithMatchingTangents)
{
    CRecordingDC dc;
    // Multiples of 6, so the control points are exact.
    const POINT pts[] = {{0, 0}, {36, 60}, {96, 18}, {150, 120}, {162, 6}, {240, 48}};
    const int n = 6;
    Splinox(dc.GetSafeHdc(), RGB(0, 0, 0), pts, n);
    const auto b = BezierOf(dc);
    // For n = 6 there are 3 * 5 + 1 = 16 points, and data point i sits at index 3 * i.
    ASSERT_EQ(b.size(), static_cast<size_t>(3 * (n - 1) + 1));
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(b[3 * i].x, pts[i].x);
        EXPECT_EQ(b[3 * i].y, pts[i].y);
    }
    // At each interior point the incoming and outgoing control points are mirror images:
    // the curve is C1 there, no corner.
    for (int i = 1; i < n - 1; ++i) {
        const POINT in = b[3 * i - 1], p = b[3 * i], out = b[3 * i + 1];
        EXPECT_EQ(p.x - in.x, out.x - p.x) << i;
        EXPECT_EQ(p.y - in.y, out.y - p.y) << i;
        // At i = 1 the expected offset is ((96,18) - (0,0)) / 6 = (16,3), exact because every
        // coordinate is a multiple of 6.
        EXPECT_EQ(out.x - p.x, (pts[i + 1].x - pts[i - 1].x) / 6) << i;
        EXPECT_EQ(out.y - p.y, (pts[i + 1].y - pts[i - 1].y) / 6) << i;
    }
}

TEST(Splinox, FractionalControlPointsRoundToNearest)
{
    CRecordingDC dc;
    const POINT pts[] = {{0, 0}, {7, -7}, {11, 4}};
    // Truncation would give 7 - 1 = 6 for c2.x, so the expected 5 proves rounding to nearest.
    Splinox(dc.GetSafeHdc(), 0, pts, 3);
    // c1 = (7/6, -7/6) -> (1, -1); c2 = (7 - 11/6, -7 - 4/6) -> (5, -8);
    // c1' = (7 + 11/6, -7 + 4/6) -> (9, -6); c2' = (11 - 4/6, 4 - 11/6) -> (10, 2)
    ExpectPoints(BezierOf(dc), {{0, 0}, {1, -1}, {5, -8}, {7, -7}, {9, -6}, {10, 2}, {11, 4}});
}

TEST(Splinox, DrawsWithItsOwnSolidOnePixelCopyPen)
{
    CRecordingDC dc;
    CPen dashed(PS_DASH, 5, RGB(1, 2, 3));
    CBrush brush(RGB(9, 9, 9));
    // The dashed 5-wide pen, the brush and the XOR mode are set beforehand, so the record can only
    // match if Splinox installs its own pen and ROP2.
    const CPen* stockPen = dc.SelectObject(&dashed);
    dc.SelectObject(&brush);
    dc.SetROP2(R2_XORPEN);
    const POINT pts[] = {{0, 0}, {50, 50}, {100, 0}};
    Splinox(dc.GetSafeHdc(), RGB(0x12, 0x34, 0x56), pts, 3);
    auto recs = dc.RecordsOf(DcOp::PolyBezier);
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].pen.nStyle, PS_SOLID);
    EXPECT_EQ(recs[0].pen.nWidth, 1);
    EXPECT_EQ(recs[0].pen.crColor, RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(recs[0].rop2, R2_COPYPEN);
    // Restored afterwards.
    EXPECT_EQ(dc.GetCurrentPen(), &dashed);
    // Both the selected object and its attributes are compared, so changing the attributes of the
    // same pen object would also fail.
    EXPECT_EQ(dc.GetPenAttr(), dashed.GetAttr());
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
    EXPECT_EQ(dc.GetCurrentBrush(), &brush);
    EXPECT_EQ(dc.GetBrushAttr(), brush.GetAttr());
    // SelectObject returns the pen that was selected before, which on a fresh context is the stock
    // pen.
    EXPECT_NE(stockPen, nullptr);
}

TEST(Splinox, NullPenSelectedStillDraws)
{
    CRecordingDC dc;
    dc.SelectStockObject(NULL_PEN);
    const POINT pts[] = {{0, 0}, {10, 10}};
    Splinox(dc.GetSafeHdc(), RGB(1, 1, 1), pts, 2);
    auto recs = dc.RecordsOf(DcOp::PolyBezier);
    ASSERT_EQ(recs.size(), 1u);
    // The record shows a solid pen even though a null pen was selected, and afterwards the
    // context's pen style is PS_NULL again.
    EXPECT_EQ(recs[0].pen.nStyle, PS_SOLID);
    EXPECT_EQ(dc.GetPenAttr().nStyle, PS_NULL);
}

TEST(Splinox, ColourConversion)
{
    // Pure blue as a COLORREF: GDI+ ARGB with alpha 255, red 0, green 0, blue 255.
    const uint32_t argb = SplinoxArgbFromColorref(0x00FF0000);
    // The COLORREF keeps blue in byte 2, while the ARGB value keeps it in byte 0 and puts alpha
    // 0xFF in byte 3.
    EXPECT_EQ(argb, 0xFF0000FFu);
    EXPECT_EQ((argb >> 24) & 0xFF, 255u);
    EXPECT_EQ((argb >> 16) & 0xFF, 0u);
    EXPECT_EQ((argb >> 8) & 0xFF, 0u);
    EXPECT_EQ(argb & 0xFF, 255u);
    EXPECT_EQ(SplinoxArgbFromColorref(0x00563412), 0xFF123456u);
    EXPECT_EQ(SplinoxArgbFromColorref(0xAB563412), 0xFF123456u);  // top byte ignored
    // The reverse conversion drops alpha and swaps red and blue back: 0xFF123456 becomes
    // 0x00563412.
    EXPECT_EQ(SplinoxColorrefFromArgb(0xFF123456u), 0x00563412u);

    CRecordingDC dc;
    const POINT pts[] = {{0, 0}, {10, 10}};
    Splinox(dc.GetSafeHdc(), 0x00FF0000, pts, 2);
    Splinox(dc.GetSafeHdc(), 0x7F00FF00, pts, 2);
    auto recs = dc.RecordsOf(DcOp::PolyBezier);
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_EQ(recs[0].pen.crColor, 0x00FF0000u);
    // 0x7F00FF00 is recorded as 0x0000FF00, so the top byte of the COLORREF never reaches the pen.
    EXPECT_EQ(recs[1].pen.crColor, 0x0000FF00u);
}

TEST(Splinox, TooFewPointsOrBadArgumentsDrawNothing)
{
    CRecordingDC dc;
    const POINT pts[] = {{5, 5}, {10, 10}};
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, pts, 0), 0);
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, pts, 1), 0);
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, pts, -1), 0);
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, pts, INT_MIN), 0);
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, nullptr, 2), 0);
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, nullptr, 0), 0);
    // Zero, one or negative counts and null point arrays all return 0 without recording anything.
    EXPECT_EQ(dc.Count(), 0u);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    // ROP2 and pen stay as a fresh context has them.
    EXPECT_EQ(dc.GetCurrentPen(), GetStockPen(BLACK_PEN));
    // No device context: nothing to draw on, the graphics status is "invalid parameter".
    EXPECT_EQ(Splinox(nullptr, 0, pts, 2), SPLINOX_STATUS_INVALID_PARAMETER);
}

TEST(Splinox, RepeatedAndExtremePointsDoNotBreakIt)
{
    CRecordingDC dc;
    const POINT same[] = {{3, 3}, {3, 3}, {3, 3}};
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, same, 3), 0);
    // With all points equal every offset is zero, so all seven points are (3,3).
    ExpectPoints(BezierOf(dc), std::vector<POINT>(7, POINT{3, 3}));
    dc.Clear();
    // Overshooting control points are clamped to the 32-bit range, not wrapped.
    const POINT far[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}};
    // The x difference between neighbours, INT_MAX - INT_MIN = 4294967295, is beyond the int
    // range. The test checks only that the points the curve passes through keep their extreme
    // values.
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, far, 3), 0);
    const auto b = BezierOf(dc);
    ASSERT_EQ(b.size(), 7u);
    EXPECT_EQ(b[0].x, INT_MIN);
    EXPECT_EQ(b[3].x, INT_MAX);
    EXPECT_EQ(b[3].y, INT_MIN);
}

TEST(Splinox, ManyPoints)
{
    CRecordingDC dc;
    std::vector<POINT> pts;
    // The x values run 0..99999, and y cycles through (i * 37) % 500.
    for (int i = 0; i < 100000; ++i) pts.push_back(POINT{i, (i * 37) % 500});
    EXPECT_EQ(Splinox(dc.GetSafeHdc(), 0, pts.data(), static_cast<int>(pts.size())), 0);
    const auto b = BezierOf(dc);
    // 3 * (n - 1) + 1 = 3n - 2 = 299998 points, and the last one is the last data point.
    ASSERT_EQ(b.size(), 3 * pts.size() - 2);
    EXPECT_EQ(b.back().x, 99999);
}
