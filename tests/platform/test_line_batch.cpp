// Batches of the device context: plain lines held back and painted coalesced, with the picture
// of drawing every call in turn.
#include "canvas.h"
#include "platform/recording_dc.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 160, 0);

// A recording device that counts as whole pixels, so that it sees what a batch paints.
struct WholeRecording : CRecordingDC {
    // Batching only holds lines on a whole-pixel device; the "a vector device" case below is
    // recorded call by call.
    WholeRecording() : CRecordingDC(200, 200) { SetDrawsWholePixels(true); }
};

// Reduces the recording to its op sequence for comparison with the expected cases.
std::vector<DcOp> OpsOf(const CRecordingDC& dc)
{
    std::vector<DcOp> ops;
    for (const DcRecord& r : dc.Records()) ops.push_back(r.op);
    return ops;
}

// Every pixel a line or polyline record paints (each segment without its end pixel), with
// repeats: what the device writes.
std::vector<std::pair<int, int>> PaintedPixels(const CRecordingDC& dc)
{
    std::vector<std::pair<int, int>> px;
    for (const DcRecord& r : dc.Records()) {
        if (r.op != DcOp::Line && r.op != DcOp::Polyline) continue;
        // The first false walks an open polyline; the outline check below passes true to close it.
        ForEachPolylinePixel(r.points.data(), static_cast<int>(r.points.size()), false, false,
                             [&](int x, int y) { px.emplace_back(x, y); });
    }
    return px;
}

TEST(LineBatch, ConnectedLinesOfOnePenBecomeOnePolyline)
{
    WholeRecording dc;
    const CPen pen(PS_SOLID, 1, kRed);
    dc.SelectObject(&pen);
    std::vector<POINT> pts;
    // Thirteen points from x = 10 to 94 in steps of 7, with y cycling through 50, 59 and 68, all
    // drawn with one pen.
    for (int i = 0; i <= 12; ++i) pts.push_back(POINT{10 + 7 * i, 50 + (i % 3) * 9});
    dc.BeginBatch();
    dc.MoveTo(pts[0]);
    for (std::size_t i = 1; i < pts.size(); ++i) dc.LineTo(pts[i]);
    EXPECT_EQ(dc.Count(), 0u) << "held until the batch ends";
    dc.EndBatch();
    ASSERT_EQ(dc.Count(), 1u);
    const DcRecord& r = dc.Records()[0];
    EXPECT_EQ(r.op, DcOp::Polyline);
    EXPECT_EQ(r.pen.crColor, kRed);
    ASSERT_EQ(r.points.size(), pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        EXPECT_EQ(r.points[i].x, pts[i].x) << i;
        EXPECT_EQ(r.points[i].y, pts[i].y) << i;
    }
    // The current position is the caller's, as if each line had been drawn.
    EXPECT_EQ(dc.GetCurrentPosition().x, pts.back().x);
    EXPECT_EQ(dc.GetCurrentPosition().y, pts.back().y);
}

TEST(LineBatch, WhatComesBetweenTheLinesPaintsThemFirst)
{
    // Two runs of connected lines with something between them: the records in call order.
    struct Case {
        const char* name;
        std::function<void(CDeviceContext&)> between;
        std::vector<DcOp> ops;
        COLORREF secondColour;
    };
    CPen blue(PS_SOLID, 1, kBlue);
    // Changing the pen, or any drawing call between the runs, paints the held run first. Measuring
    // text with DT_CALCRECT draws nothing and keeps a single polyline. Reading a pixel paints the
    // held run, so the read sees it. The dashed line is not held and is recorded as a plain Line.
    const Case cases[] = {
        {"nothing", [](CDeviceContext&) {}, {DcOp::Polyline}, kRed},
        {"another pen",
         [&](CDeviceContext& dc) { dc.SelectObject(&blue); },
         {DcOp::Polyline, DcOp::Polyline},
         kBlue},
        {"a rectangle",
         [](CDeviceContext& dc) { dc.Rectangle(0, 0, 5, 5); },
         {DcOp::Polyline, DcOp::Rectangle, DcOp::Polyline},
         kRed},
        {"a text",
         [](CDeviceContext& dc) { dc.TextOut(1, 1, "x"); },
         {DcOp::Polyline, DcOp::DrawText, DcOp::Polyline},
         kRed},
        {"measuring a text draws nothing",
         [](CDeviceContext& dc) {
             RECT rc{0, 0, 0, 0};
             dc.DrawText("x", &rc, DT_CALCRECT);
         },
         {DcOp::Polyline},
         kRed},
        {"reading a pixel",
         [](CDeviceContext& dc) { dc.GetPixel(3, 3); },
         {DcOp::Polyline, DcOp::Polyline},
         kRed},
        {"a pixel",
         [](CDeviceContext& dc) { dc.SetPixel(3, 3, 0); },
         {DcOp::Polyline, DcOp::SetPixel, DcOp::Polyline},
         kRed},
        {"a filled polygon",
         [](CDeviceContext& dc) {
             const POINT tri[3] = {{0, 0}, {9, 0}, {0, 9}};
             dc.Polygon(tri, 3);
         },
         {DcOp::Polyline, DcOp::Polygon, DcOp::Polyline},
         kRed},
        {"a dashed line",
         [](CDeviceContext& dc) {
             // Static, so the pen outlives the lambda that selects it.
             static const CPen dash(PS_DASH, 1, RGB(1, 2, 3));
             const CPen* old = dc.SelectObject(&dash);
             dc.MoveTo(0, 100);
             dc.LineTo(90, 100);
             dc.SelectObject(old);
             dc.MoveTo(60, 30);  // where the first run ended
         },
         {DcOp::Polyline, DcOp::Line, DcOp::Polyline},
         kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WholeRecording dc;
        const CPen red(PS_SOLID, 1, kRed);
        dc.SelectObject(&red);
        dc.BeginBatch();
        dc.MoveTo(10, 10);
        dc.LineTo(30, 20);
        dc.LineTo(60, 30);
        c.between(dc);
        dc.LineTo(80, 10);
        dc.LineTo(99, 40);
        dc.EndBatch();
        EXPECT_EQ(OpsOf(dc), c.ops);
        // The last record is always the second run, whose pen, style and ROP must be the ones at
        // its own calls.
        const DcRecord& last = dc.Records().back();
        EXPECT_EQ(last.pen.crColor, c.secondColour);
        EXPECT_EQ(last.points.back().x, 99);
        EXPECT_EQ(last.pen.nStyle, PS_SOLID);
        EXPECT_EQ(last.rop2, R2_COPYPEN);
    }
}

TEST(LineBatch, AMappingChangePaintsTheLinesWithTheOldMapping)
{
    WholeRecording dc;
    dc.BeginBatch();
    dc.MoveTo(0, 0);
    dc.LineTo(10, 10);
    // Changing the window origin paints the held line under origin 0 before the next line is
    // recorded with origin 5.
    dc.SetWindowOrg(5, 5);
    dc.LineTo(20, 10);
    dc.EndBatch();
    ASSERT_EQ(dc.Count(), 2u);
    EXPECT_EQ(dc.Records()[0].windowOrg.x, 0);
    EXPECT_EQ(dc.Records()[1].windowOrg.x, 5);
}

TEST(LineBatch, OnlyPlainLinesOnWholePixelsAreHeld)
{
    // Each case draws three lines in a batch; anything not held is recorded as it comes.
    struct Case {
        const char* name;
        bool whole;
        int style, width, rop;
        bool batch;
        std::size_t recordsBeforeEnd;
    };
    // Only solid, one-pixel, copy-ROP lines on a whole-pixel device inside a batch are held
    // (PS_INSIDEFRAME with width 0 also qualifies). Every other case records its three lines at
    // once.
    const Case cases[] = {
        {"plain", true, PS_SOLID, 1, R2_COPYPEN, true, 0},
        {"inside frame, width 0", true, PS_INSIDEFRAME, 0, R2_COPYPEN, true, 0},
        {"no batch", true, PS_SOLID, 1, R2_COPYPEN, false, 3},
        {"a vector device", false, PS_SOLID, 1, R2_COPYPEN, true, 3},
        {"dotted", true, PS_DOT, 1, R2_COPYPEN, true, 3},
        {"two pixels wide", true, PS_SOLID, 2, R2_COPYPEN, true, 3},
        {"xor", true, PS_SOLID, 1, R2_XORPEN, true, 3},
        {"null pen", true, PS_NULL, 1, R2_COPYPEN, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingDC dc;
        dc.SetDrawsWholePixels(c.whole);
        const CPen pen(c.style, c.width, kGreen);
        dc.SelectObject(&pen);
        dc.SetROP2(c.rop);
        if (c.batch) dc.BeginBatch();
        dc.MoveTo(0, 0);
        dc.LineTo(10, 0);
        dc.LineTo(20, 10);
        dc.LineTo(30, 0);
        EXPECT_EQ(dc.Count(), c.recordsBeforeEnd);
        if (c.batch) dc.EndBatch();
        EXPECT_GE(dc.Count(), 1u);
        // Whether held or not, the first record keeps the ROP that was set.
        EXPECT_EQ(dc.Records()[0].rop2, c.rop);
    }
}

TEST(LineBatch, NestedBatchesPaintAtTheOuterEnd)
{
    WholeRecording dc;
    CDcBatch outer(dc);
    {
        CDcBatch inner(dc);
        dc.MoveTo(0, 0);
        dc.LineTo(5, 5);
    }
    // Closing the inner batch paints nothing while the outer one is still open; FlushBatch paints
    // the held line.
    EXPECT_TRUE(dc.InBatch());
    EXPECT_EQ(dc.Count(), 0u);
    dc.FlushBatch();
    EXPECT_EQ(dc.Count(), 1u);
}

TEST(LineBatch, PolygonsWhoseFillPaintsNothingAreHeldAsTheirOutline)
{
    struct Case {
        const char* name;
        std::vector<POINT> pts;
        bool hollow;
        bool held;
    };
    // A polygon confined to one column, or one with a hollow brush, fills nothing and is held as
    // lines; a filled triangle is recorded as a Polygon.
    const Case cases[] = {
        {"one column", {{7, 40}, {7, 12}, {7, 50}, {7, 44}}, false, true},
        {"hollow triangle", {{0, 0}, {30, 5}, {4, 25}}, true, true},
        {"filled triangle", {{0, 0}, {30, 5}, {4, 25}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WholeRecording dc;
        const CPen pen(PS_SOLID, 1, kBlue);
        const CBrush solid(kRed);
        CBrush hollow;
        dc.SelectObject(&pen);
        dc.SelectObject(c.hollow ? &hollow : &solid);
        dc.BeginBatch();
        dc.Polygon(c.pts);
        dc.EndBatch();
        EXPECT_EQ(dc.Count(DcOp::Polygon), c.held ? 0u : 1u);
        if (!c.held) continue;
        // The closed outline's pixels, each side without its end.
        PixelSet want;
        ForEachPolylinePixel(c.pts.data(), static_cast<int>(c.pts.size()), true, false,
                             [&](int x, int y) { want.emplace(x, y); });
        const auto got = PaintedPixels(dc);
        EXPECT_EQ(PixelSet(got.begin(), got.end()), want);
    }
}

TEST(LineBatch, ACrowdedColumnWritesEachPixelOnce)
{
    // Three series of 80 values each in pixel column 20, as a line chart with more values than
    // columns draws them (category by category, series by series).
    WholeRecording dc;
    const COLORREF colours[3] = {kRed, kBlue, kGreen};
    std::vector<POINT> last(3, POINT{19, 100});
    std::vector<CPen> pens;
    for (COLORREF c : colours) pens.emplace_back(PS_SOLID, 1, c);
    PixelSet covered;
    dc.BeginBatch();
    for (int i = 0; i < 80; ++i) {
        for (int s = 0; s < 3; ++s) {
            // y stays in 70 to 129; for example, i = 0 and s = 1 give (0 + 11) % 60 = 11, so y =
            // 81. All series fall in column 20 and overlap heavily.
            const POINT next{20, 100 + ((i * 37 + s * 11) % 60) - 30};
            dc.SelectObject(&pens[static_cast<std::size_t>(s)]);
            dc.MoveTo(last[static_cast<std::size_t>(s)]);
            dc.LineTo(next);
            ForEachLinePixel(last[static_cast<std::size_t>(s)], next, false,
                             [&](int x, int y) { covered.emplace(x, y); });
            last[static_cast<std::size_t>(s)] = next;
        }
    }
    dc.EndBatch();
    const auto painted = PaintedPixels(dc);
    // A painted count equal to the set size means no pixel was written twice across the three
    // pens.
    EXPECT_EQ(painted.size(), covered.size()) << "a pixel written more than once";
    EXPECT_EQ(PixelSet(painted.begin(), painted.end()), covered);
}

// Draws the same calls with and without a batch on images and compares every pixel.
TEST(LineBatch, SamePixelsAsDrawingEachCall)
{
    struct Case {
        const char* name;
        int columns;  // lines end in this many pixel columns
        int count;
        bool others;  // rectangles, polygons and other pens between the lines
        unsigned seed;
    };
    const Case cases[] = {
        {"crowded, one colour", 3, 600, false, 1},
        {"crowded, five colours", 4, 900, false, 2},
        {"crowded, with other calls", 6, 900, true, 3},
        {"spread out", 120, 400, false, 4},
        {"spread out, with other calls", 120, 400, true, 5},
        {"one column of area pieces", 1, 300, false, 6},
    };
    const COLORREF colours[5] = {kRed, kBlue, kGreen, RGB(20, 20, 20), RGB(200, 200, 0)};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const bool areas = k.columns == 1;
        auto draw = [&](CDeviceContext& dc, bool batch) {
            unsigned r = k.seed;
            auto next = [&r](int n) {
                // A linear congruential step: each case's seed yields the same call sequence in
                // both runs, so the two canvases receive identical calls.
                r = r * 1103515245u + 12345u;
                return static_cast<int>((r >> 8) % static_cast<unsigned>(n));
            };
            if (batch) dc.BeginBatch();
            std::vector<POINT> ends(5, POINT{0, 60});
            for (int i = 0; i < k.count; ++i) {
                const int s = next(5);
                // About one pen in nine is PS_INSIDEFRAME and one in six has width 0, both of
                // which are held, so the batch must draw them the same way.
                const CPen pen(next(9) == 0 ? PS_INSIDEFRAME : PS_SOLID, next(6) == 0 ? 0 : 1,
                               colours[s]);
                const CBrush brush(colours[(s + 1) % 5]);
                dc.SelectObject(&pen);
                dc.SelectObject(&brush);
                // x spreads the lines over k.columns columns; for example, 3 columns over 600
                // lines give x = 5, 6 and 7, each for 200 lines.
                const int x = areas ? 40 : 5 + i * k.columns / k.count;
                const POINT p{x, 10 + next(100)};
                if (areas) {
                    // A piece inside one column: its outline, then its top line.
                    const POINT quad[4] = {p, POINT{x, 10 + next(100)}, POINT{x, 80}, POINT{x, 80}};
                    dc.Polygon(quad, 4);
                    dc.MoveTo(quad[0]);
                    dc.LineTo(quad[1]);
                } else {
                    dc.MoveTo(ends[static_cast<std::size_t>(s)]);
                    dc.LineTo(p);
                    ends[static_cast<std::size_t>(s)] = p;
                }
                if (k.others && next(25) == 0) {
                    const POINT tri[3] = {{p.x, p.y}, {p.x + 9, p.y + 3}, {p.x + 2, p.y + 8}};
                    dc.Polygon(tri, 3);
                }
                if (k.others && next(40) == 0) dc.Rectangle(p.x - 3, p.y - 3, p.x + 4, p.y + 2);
                if (k.others && next(30) == 0) {
                    const CPen dot(PS_DOT, 1, colours[(s + 2) % 5]);
                    dc.SelectObject(&dot);
                    dc.MoveTo(p.x - 10, p.y);
                    dc.LineTo(p.x + 10, p.y + 1);
                }
            }
            if (batch) dc.EndBatch();
        };
        Canvas batched(160, 120), single(160, 120);
        batched.Draw([&](CDeviceContext& dc) { draw(dc, true); });
        single.Draw([&](CDeviceContext& dc) { draw(dc, false); });
        int differ = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x) differ += batched.At(x, y) != single.At(x, y);
        EXPECT_EQ(differ, 0);
        // These two checks ensure something was drawn and that the image was not covered entirely.
        EXPECT_GT(single.Count(RGB(255, 255, 255)), 0);
        EXPECT_LT(single.Count(RGB(255, 255, 255)), 160 * 120);
    }
}

TEST(LineBatch, AnOpenBatchIsPaintedWhenTheDeviceGoesAway)
{
    Canvas c(20, 20);
    // The batch is still open when Draw returns; the device's destruction paints it.
    c.Draw([](CDeviceContext& dc) {
        const CPen red(PS_SOLID, 1, kRed);
        dc.SelectObject(&red);
        dc.BeginBatch();
        dc.MoveTo(2, 2);
        dc.LineTo(2, 12);
    });
    // The line from (2, 2) to (2, 12) paints without its end pixel, giving 10 pixels.
    EXPECT_EQ(c.Count(kRed), 10);
}

}  // namespace
