// Rectangle, text, legend text, line and circle: what each draws and where each is hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "EntityTestSupport.h"
#include "engine/entities/CircleEntity.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "geodra/geodra.h"

namespace {

// Builds a RECT in left, top, right, bottom order; the expectations below pass right and bottom
// one past the last painted pixel, as the recorded rects are.
RECT R(int l, int t, int r, int b)
{
    return RECT{l, t, r, b};
}

::testing::AssertionResult SameRect(const RECT& a, const RECT& b)
{
    // Compares all four edges, so a failure prints both rects side by side instead of a bare
    // false.
    if (a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.left << "," << a.top << "," << a.right << "," << a.bottom << ") vs ("
           << b.left << "," << b.top << "," << b.right << "," << b.bottom << ")";
}

// Each FillRect the recording context holds is taken as one selection handle. Handles are 6-pixel
// squares, so adding 3 to the top-left gives the centre pixel: a handle filled over (7,17)-(13,23)
// has centre (10,20).
std::vector<POINT> HandleCentres(const CRecordingDC& dc)
{
    std::vector<POINT> v;
    for (const DcRecord& r : dc.RecordsOf(DcOp::FillRect))
        v.push_back(POINT{r.rect.left + 3, r.rect.top + 3});
    return v;
}

// A plain search, because only the presence of each handle is checked, not the order in which
// handles were drawn.
bool HasPoint(const std::vector<POINT>& v, int x, int y)
{
    for (const POINT& p : v)
        if (p.x == x && p.y == y) return true;
    return false;
}

// ---- Rectangle ------------------------------------------------------------------------------

TEST_F(EntityTest, RectangleCoversBothCornerPixelsWhicheverWayTheCornersAreGiven)
{
    // The same two corners are given upright and swapped; both must paint and hit the same pixels.
    CRectEntity upright(W(10, 20), W(40, 60));
    CRectEntity swapped(W(40, 60), W(10, 20));
    upright.Draw(dc, ctx, kDrawNormal);
    swapped.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Rectangle), 2u);
    // Right and bottom are exclusive, so the rect ends one past the corner pixels 40 and 60:
    // (10,20)-(41,61).
    EXPECT_TRUE(SameRect(dc.Records()[0].rect, R(10, 20, 41, 61)));
    EXPECT_TRUE(SameRect(dc.Records()[1].rect, R(10, 20, 41, 61)));
    // Each corner pixel is a hit. One pixel left of the left edge, right of the right edge or
    // below the bottom is a miss, for both corner orders.
    for (auto [x, y, hit] : {std::tuple{10, 20, true},
                             {40, 60, true},
                             {9, 20, false},
                             {41, 60, false},
                             {25, 61, false}}) {
        EXPECT_EQ(upright.HitTest(x, y, ctx), hit) << x << "," << y;
        EXPECT_EQ(swapped.HitTest(x, y, ctx), hit) << x << "," << y;
    }
}

TEST_F(EntityTest, ARectangleOnOnePixelDrawsOnePixelAndIsHitOnlyThere)
{
    CRectEntity dot(W(15.2, 30.4), W(15.7, 30.1));  // both corners in pixel (15, 169/170)
    dot.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Rectangle), 1u);
    // The recorded rect is right- and bottom-exclusive, so a box on a single pixel has width and
    // height 1.
    const RECT rc = dc.Records()[0].rect;
    EXPECT_EQ(rc.right - rc.left, 1);
    EXPECT_EQ(rc.bottom - rc.top, 1);
    // Scans a 10 by 10 window around the painted pixel; there must be exactly one hit, and it must
    // be the painted pixel.
    int hits = 0;
    for (int x = 10; x < 20; ++x)
        for (int y = rc.top - 5; y < rc.top + 5; ++y)
            if (dot.HitTest(x, y, ctx)) {
                ++hits;
                EXPECT_EQ(x, rc.left);
                EXPECT_EQ(y, rc.top);
            }
    EXPECT_EQ(hits, 1);
}

TEST_F(EntityTest, RectanglesAreHitOnExactlyThePixelsTheyPaint)
{
    // At 100 pixels a unit every corner here lies where single precision would round it across a
    // pixel edge: the hit area is the painted box, not the float bounding box.
    mapping = TestMapping(0.01);
    // The corners come in either order and some cross zero, at 0.01 world units per pixel.
    const double corners[][4] = {
        {0.12, 0.07, 0.35, -0.26}, {-0.53, 0.05, 0.01, -0.41}, {0.44, 0.1, 0.26, 0.3}};
    for (const auto& c : corners) {
        CRectEntity r(CGePoint2d(c[0], c[1]), CGePoint2d(c[2], c[3]));
        // Clearing before each draw makes Records()[0] this rectangle's record.
        dc.Clear();
        r.Draw(dc, ctx, kDrawNormal);
        ASSERT_EQ(dc.Count(DcOp::Rectangle), 1u);
        const RECT painted = dc.Records()[0].rect;  // right and bottom exclusive
        // Walks the painted box plus a one-pixel ring on every side; HitTest must be true exactly
        // inside the half-open painted box and false on the ring.
        for (int x = painted.left - 1; x <= painted.right; ++x)
            for (int y = painted.top - 1; y <= painted.bottom; ++y) {
                const bool inside = painted.left <= x && x < painted.right && painted.top <= y &&
                                    y < painted.bottom;
                EXPECT_EQ(r.HitTest(x, y, ctx), inside) << c[0] << " " << x << "," << y;
            }
    }
}

TEST_F(EntityTest, RectangleBorderAndFillFlags)
{
    CRectEntity r(W(0, 0), W(10, 10));
    r.SetBorderShown(false);
    r.Draw(dc, ctx, kDrawNormal);
    // With the border hidden, the rectangle is drawn with a null pen and the default fill
    // 0x0000FF00.
    EXPECT_EQ(dc.Records().back().pen.nStyle, PS_NULL);
    EXPECT_EQ(dc.Records().back().brush.crColor, 0x0000FF00u);
    // The null pen stays selected afterwards.
    EXPECT_EQ(dc.GetPenAttr().nStyle, PS_NULL);

    // A known brush and the black stock pen are selected, so the second draw shows what the
    // rectangle takes from the context and what it leaves behind.
    CBrush current(0x00123456u);
    dc.SelectObject(&current);
    dc.SelectObject(GetStockPen(BLACK_PEN));
    r.SetBorderShown(true);
    // With no fill, the rectangle uses the brush already selected and switches the background mode
    // to TRANSPARENT, which stays set; the selected pen comes back unchanged.
    r.SetNoFill(true);
    r.Draw(dc, ctx, kDrawNormal);
    const DcRecord& rec = dc.Records().back();
    EXPECT_EQ(rec.brush.crColor, 0x00123456u);  // whatever the device context holds
    EXPECT_EQ(rec.bkMode, TRANSPARENT);
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);  // left transparent for the rest of the paint
    EXPECT_EQ(dc.GetPenAttr(), GetStockPen(BLACK_PEN)->GetAttr());
}

TEST_F(EntityTest, RectangleHandlesFollowTheSelectionState)
{
    CRectEntity r(W(10, 20), W(41, 61));  // pixels l 10, t 20, r 41, b 61
    r.SetSelectionState(kSelSingle);
    // Single selection gives eight handles: the four corners and the four edge middles. The
    // middles use integer halves: (10 + 41) / 2 = 25 and (20 + 61) / 2 = 40.
    r.DrawSelection(dc, ctx);
    std::vector<POINT> h = HandleCentres(dc);
    ASSERT_EQ(h.size(), 8u);
    for (auto [x, y] :
         {std::pair{10, 20}, {10, 61}, {41, 20}, {41, 61}, {10, 40}, {41, 40}, {25, 20}, {25, 61}})
        EXPECT_TRUE(HasPoint(h, x, y)) << x << "," << y;

    dc.Clear();
    // Series selection gives one handle at the box centre, (25, 40).
    r.SetSelectionState(kSelSeries);
    r.DrawSelection(dc, ctx);
    h = HandleCentres(dc);
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(HasPoint(h, 25, 40));

    dc.Clear();
    // While editing, DrawSelection paints nothing at all.
    r.SetSelectionState(kSelEditing);
    r.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(), 0u);
}

TEST_F(EntityTest, FreezeAndThawKeepTheRectangleOnScreenAcrossAMappingChange)
{
    // The corners fall on fractional pixels. Freezing snaps corner 1's x from 10.6 to 10.0 under
    // the default mapping of one world unit per pixel.
    CRectEntity r(W(10.6, 20.2), W(40.4, 60.9));
    CGeBox2d before;
    r.GetBoundingBox(before);
    // The pixel rect taken before freezing is what must survive the mapping change.
    const RECT pixels = r.GetPixelRect(ctx);
    r.FreezeToPixels(ctx);
    EXPECT_EQ(r.GetCorner1().x, 10.0);
    mapping = TestMapping(0.5, 200, 7);  // zoom in and shift
    // Thawing after the zoom and shift turns the frozen pixel positions back into world
    // coordinates under the new mapping, so the rect on screen is unchanged.
    r.ThawFromPixels(ctx);
    EXPECT_TRUE(SameRect(r.GetPixelRect(ctx), pixels));
}

// ---- Text -----------------------------------------------------------------------------------

TEST(TextEntityFont, DefaultFontAndFlags)
{
    // A text box starts with this font, no border, no fill, not text-only and text colour 0.
    CTextEntity t(CGePoint2d(0, 10), CGePoint2d(10, 0), "x");
    const LOGFONT& lf = t.GetFont();
    EXPECT_EQ(lf.lfHeight, 5);
    EXPECT_EQ(lf.lfWidth, 0);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfCharSet, 134);
    EXPECT_EQ(lf.lfPitchAndFamily, 0x20);
    EXPECT_EQ(lf.lfItalic, 0);
    EXPECT_STREQ(lf.lfFaceName, "宋体");
    EXPECT_FALSE(t.IsBorderShown());
    EXPECT_TRUE(t.IsNoFill());
    EXPECT_FALSE(t.IsTextOnly());
    EXPECT_EQ(t.GetTextColor(), 0u);
}

TEST_F(EntityTest, SetFontSizeMakesTheBoxFitTheTextAroundTheSameCentre)
{
    // The box is 40 by 20 pixels, centred at pixel (120, 110).
    CTextEntity t(W(100, 100), W(140, 120), "数值轴");
    // The font height truncates 20.7 to 20, while the box is sized from the unrounded 20.7.
    t.SetFontSize(20.7, ctx);
    EXPECT_EQ(t.GetFont().lfHeight, 20);
    // 20.7 x 6 bytes / 2 wide, 25.7 high; the centre stays at (120, 110).
    EXPECT_DOUBLE_EQ(t.GetCorner2().x - t.GetCorner1().x, 20.7 * 3);
    EXPECT_DOUBLE_EQ(t.GetCorner1().y - t.GetCorner2().y, 25.7);
    EXPECT_DOUBLE_EQ((t.GetCorner1().x + t.GetCorner2().x) / 2, 120.0);
    EXPECT_DOUBLE_EQ((t.GetCorner1().y + t.GetCorner2().y) / 2, 200.0 - 110.0);

    // At a whole size of 20, the pixel box is 6 x 20 / 2 = 60 wide and 20 + 5 = 25 high.
    t.SetFontSize(20, ctx);
    const RECT rc = t.GetPixelRect(ctx);
    EXPECT_EQ(rc.right - rc.left, 60);
    EXPECT_EQ(rc.bottom - rc.top, 25);

    // In world units under another scale, the pixel sizes stay.
    mapping = TestMapping(0.25);
    // At 0.25 world units per pixel, the same 60 by 25 pixels are 15 by 6.25 world units.
    t.SetFontSize(20, ctx);
    EXPECT_DOUBLE_EQ(t.GetCorner2().x - t.GetCorner1().x, 15.0);
    EXPECT_DOUBLE_EQ(t.GetCorner1().y - t.GetCorner2().y, 6.25);
}

TEST_F(EntityTest, FitAndMatchFontToBox)
{
    CTextEntity title(W(0, 0), W(100, 30), "Ab");  // 30 pixels high
    // FitFontToBox takes the font height from the box height, 30, then resizes the box around the
    // text: 30 + 5 = 35 high and 2 bytes x 30 / 2 = 30 wide.
    title.FitFontToBox(ctx);
    EXPECT_EQ(title.GetFont().lfHeight, 30);
    EXPECT_DOUBLE_EQ(title.GetCorner1().y - title.GetCorner2().y, 35.0);
    EXPECT_DOUBLE_EQ(title.GetCorner2().x - title.GetCorner1().x, 30.0);

    CTextEntity label(W(0, 0), W(100, 13), "12.5");
    // MatchFontToBox also takes the height from the box, 13. It sets the width to half of that, 13
    // / 2 = 6 in integers, and leaves the box's right edge at 100.
    label.MatchFontToBox(ctx);
    EXPECT_EQ(label.GetFont().lfHeight, 13);
    EXPECT_EQ(label.GetFont().lfWidth, 6);
    EXPECT_DOUBLE_EQ(label.GetCorner2().x, 100.0);
}

TEST_F(EntityTest, TextDrawsCentredOnOneLineAtTheWindowTextHeight)
{
    CTextEntity t(W(10, 20), W(110, 50), "图例");
    t.SetFontSize(40, ctx);  // only the box follows the chosen size
    t.SetTextColor(0x000000FFu);
    t.SetLineColor(0x00FF0000u);
    // Draw uses the window's text height, 16, not the 40 chosen above. With no fill, only a single
    // DrawText record is made.
    t.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 1u);  // no fill: no box
    const DcRecord& rec = dc.Records()[0];
    EXPECT_EQ(rec.op, DcOp::DrawText);
    EXPECT_EQ(rec.text, "图例");
    EXPECT_EQ(rec.format, static_cast<UINT>(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    EXPECT_EQ(rec.font.lfHeight, 16);
    EXPECT_STREQ(rec.font.lfFaceName, "宋体");
    EXPECT_EQ(rec.textColor, 0x000000FFu);
    EXPECT_EQ(rec.bkMode, TRANSPARENT);
    EXPECT_TRUE(SameRect(rec.rect, t.GetPixelRect(ctx)));
    // Text colour, font and pen come back.
    EXPECT_EQ(dc.GetTextColor(), 0u);
    EXPECT_EQ(dc.GetCurrentFont(), GetStockFont(SYSTEM_FONT));
    EXPECT_EQ(dc.GetCurrentPen(), GetStockPen(BLACK_PEN));
}

TEST(TextLines, BreakAtEveryKindOfLineEnd)
{
    struct Case {
        const char* text;
        std::vector<std::string_view> lines;
    };
    // Every kind of line end splits a line: \n, \r\n and a lone \r. A trailing end adds one more,
    // empty line, and empty text is still one empty line.
    const Case cases[] = {
        {"", {""}},
        {"one", {"one"}},
        {"Line one\nLine two", {"Line one", "Line two"}},
        {"a\r\nb\rc\n", {"a", "b", "c", ""}},
        {"\n\n", {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextLines(c.text), c.lines) << c.text;
}

// A title typed with Enter: its lines one under the other, each centred, the block centred on
// the box; its box holds the widest line and a height per line.
TEST_F(EntityTest, TextOfSeveralLinesShowsEachLine)
{
    CTextEntity t(W(10, 20), W(110, 50), "Line one\nLong line two");
    t.SetFontSize(16, ctx);
    // 13 bytes in the widest line x 8, two lines of 16 and 5 pixels of room.
    const RECT box = t.GetPixelRect(ctx);
    EXPECT_EQ(box.right - box.left, 104);
    EXPECT_EQ(box.bottom - box.top, 37);
    // Several lines drop DT_SINGLELINE but keep DT_CENTER. The drawn rect keeps the box's left and
    // right edges but is only as high as the lines, 2 x 16 = 32, centred to within a pixel on the
    // box's 37.
    t.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 1u);
    const DcRecord& rec = dc.Records()[0];
    EXPECT_EQ(rec.op, DcOp::DrawText);
    EXPECT_EQ(rec.text, "Line one\nLong line two");
    EXPECT_EQ(rec.format & DT_SINGLELINE, 0u);
    EXPECT_NE(rec.format & DT_CENTER, 0u);
    // Two lines of the window's text height, 16, centred on the box.
    EXPECT_EQ(rec.rect.bottom - rec.rect.top, 32);
    EXPECT_EQ(rec.rect.left, box.left);
    EXPECT_EQ(rec.rect.right, box.right);
    EXPECT_NEAR((rec.rect.top + rec.rect.bottom) / 2.0, (box.top + box.bottom) / 2.0, 1.0);
}

TEST_F(EntityTest, LegendTextAndTickLabelsTakeAColourOnlyOnceGivenOne)
{
    // Both kinds start without their own text colour and draw in whatever colour the context
    // holds.
    CLegendTextEntity legend(W(300, 40), W(380, 56), "系列1");
    CScaleLabelsEntity labels(W(0, 40), W(200, 24), 50.0, kLabelsValuesX, false);
    for (CTextEntity* t :
         {static_cast<CTextEntity*>(&legend), static_cast<CTextEntity*>(&labels)}) {
        SCOPED_TRACE(t->GetClassName());
        EXPECT_FALSE(t->HasOwnTextColor());
        dc.Clear();
        dc.SetTextColor(0x00445566u);
        t->Draw(dc, ctx, kDrawNormal);
        ASSERT_GT(dc.Count(DcOp::DrawText), 0u);
        EXPECT_EQ(dc.RecordsOf(DcOp::DrawText)[0].textColor, 0x00445566u);

        // Once a colour is set, a clone keeps it and draws in it, then gives the context's colour
        // back.
        t->SetTextColor(0x000000C0u);
        EXPECT_TRUE(t->HasOwnTextColor());
        std::unique_ptr<CChartEntity> copy = t->Clone();
        dc.Clear();
        copy->Draw(dc, ctx, kDrawNormal);
        ASSERT_GT(dc.Count(DcOp::DrawText), 0u);
        EXPECT_EQ(dc.RecordsOf(DcOp::DrawText)[0].textColor, 0x000000C0u);
        EXPECT_EQ(dc.GetTextColor(), 0x00445566u);  // given back
    }
}

TEST_F(EntityTest, AFilledTextBoxIsPaintedUnderTheText)
{
    // Even with an empty string, the filled, bordered box is painted.
    CTextEntity t(W(10, 20), W(110, 50), "");
    t.SetNoFill(false);
    t.SetBorderShown(true);
    t.SetFillColor(0x00FFFFFFu);
    t.SetLineColor(0x00000080u);
    t.Draw(dc, ctx, kDrawNormal);
    // The box is painted first and the text after it; the text goes out with a brush in the line
    // colour and the OPAQUE background mode.
    ASSERT_EQ(dc.Count(), 2u);
    EXPECT_EQ(dc.Records()[0].op, DcOp::Rectangle);
    EXPECT_EQ(dc.Records()[0].brush.crColor, 0x00FFFFFFu);
    EXPECT_EQ(dc.Records()[1].op, DcOp::DrawText);
    EXPECT_EQ(dc.Records()[1].brush.crColor, 0x00000080u);  // text brush in the line colour
    EXPECT_EQ(dc.Records()[1].bkMode, OPAQUE);

    dc.Clear();
    // Text-only suppresses the box even with fill and border turned on.
    t.SetTextOnly(true);
    t.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(DcOp::Rectangle), 0u);
}

TEST_F(EntityTest, TextSelectionShowsHandlesOrAnUnderlineWhileEdited)
{
    CTextEntity t(W(10, 20), W(110, 50), "标题");
    // Single and series selection give text boxes the same eight handles.
    for (int state : {kSelSingle, kSelSeries}) {
        dc.Clear();
        t.SetSelectionState(state);
        t.DrawSelection(dc, ctx);
        EXPECT_EQ(dc.Count(DcOp::FillRect), 8u);
        // Round the box (10, 20)-(110, 50), clear of it: a handle covers [x - 3, x + 3).
        RECT reach{1000, 1000, -1000, -1000};
        for (const DcRecord& r : dc.RecordsOf(DcOp::FillRect)) {
            const RECT box{10, 20, 111, 51};  // the box's pixels, its far edges included
            // A handle and the box share no pixel: each handle ends at or before an edge of the
            // box or starts at or past one.
            const bool bApart = r.rect.right <= box.left || r.rect.left >= box.right ||
                                r.rect.bottom <= box.top || r.rect.top >= box.bottom;
            EXPECT_TRUE(bApart) << r.rect.left << "," << r.rect.top;
            reach =
                RECT{std::min(reach.left, r.rect.left), std::min(reach.top, r.rect.top),
                     std::max(reach.right, r.rect.right), std::max(reach.bottom, r.rect.bottom)};
        }
        // The extent (4,14)-(117,57) puts the handle centres at 7, 17, 114 and 54. These are three
        // pixels outside the box's edges (10,20)-(111,51), so each 6-pixel handle just touches the
        // box.
        EXPECT_TRUE(SameRect(reach, R(4, 14, 117, 57)));
    }
    // A legend entry's row is wider than its name: its handles stay on the row's edges.
    CLegendTextEntity legend(W(300, 40), W(380, 56), "系列1");
    dc.Clear();
    legend.SetSelectionState(kSelSingle);
    legend.DrawSelection(dc, ctx);
    RECT reach{1000, 1000, -1000, -1000};
    for (const DcRecord& r : dc.RecordsOf(DcOp::FillRect))
        reach = RECT{std::min(reach.left, r.rect.left), std::min(reach.top, r.rect.top),
                     std::max(reach.right, r.rect.right), std::max(reach.bottom, r.rect.bottom)};
    // The legend's handles are centred on the row's corners, 300, 40, 380 and 56, reaching three
    // pixels each way, rather than being pushed outside as the plain text's handles are.
    EXPECT_TRUE(SameRect(reach, R(297, 37, 383, 59)));
    dc.Clear();
    // While editing, the text box gets one line along its bottom pixel row, y = 50, from x = 10 to
    // 110, and no handles.
    t.SetSelectionState(kSelEditing);
    t.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(DcOp::FillRect), 0u);
    ASSERT_EQ(dc.Count(DcOp::Line), 1u);
    const DcRecord& line = dc.Records()[0];
    EXPECT_EQ(line.Point(0).x, 10);
    EXPECT_EQ(line.Point(0).y, 50);
    EXPECT_EQ(line.Point(1).x, 110);
    EXPECT_EQ(line.Point(1).y, 50);
}

TEST_F(EntityTest, LegendTextStartsPastTheKeyAndKeepsTheContextColours)
{
    // Text height 16: the key of the row spans 0.3 to 1.2 text heights (4.8 to 19.2 pixels);
    // the text starts 1.5 text heights in, the key's own margin past it, and ends the same
    // margin (trunc 4.8) before the right edge.
    CLegendTextEntity t(W(300, 40), W(380, 56), "系列1");
    // The context colour is seeded so the legend's text colour can be seen to come from the
    // context.
    dc.SetTextColor(0x00445566u);
    t.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 1u);
    const DcRecord& rec = dc.Records()[0];
    // The left edge is 300 + 1.5 x 16 = 324 and the right edge 380 - 4 = 376, the margin 4.8
    // truncated. The format carries no DT_SINGLELINE.
    EXPECT_TRUE(SameRect(rec.rect, R(324, 42, 376, 56)));
    EXPECT_EQ(rec.format, static_cast<UINT>(DT_CENTER | DT_VCENTER));
    EXPECT_EQ(rec.textColor, 0x00445566u);
    EXPECT_EQ(rec.bkMode, OPAQUE);
    EXPECT_EQ(rec.font.lfHeight, 16);
    // A clone keeps both the class and the text.
    std::unique_ptr<CChartEntity> c = t.Clone();
    EXPECT_STREQ(c->GetClassName(), "CLegendTextEntity");
    EXPECT_EQ(static_cast<CLegendTextEntity*>(c.get())->GetText(), "系列1");
}

// ---- Line -----------------------------------------------------------------------------------

struct LineHit {
    // End points in pixels; the test turns them into world points with W.
    POINT a, b;  // pixels
    // The pixel probed, and whether HitTest must report a hit there.
    int x, y;
    bool hit;
};

// Runs SegmentTest once for each LineHit value.
class LineHitTest : public EntityTest, public ::testing::WithParamInterface<LineHit> {};

TEST_P(LineHitTest, SegmentTest)
{
    const LineHit& c = GetParam();
    CLineEntity line(W(c.a.x, c.a.y), W(c.b.x, c.b.y));
    EXPECT_EQ(line.HitTest(c.x, c.y, ctx), c.hit);
}

// The cases cover a horizontal segment, a diagonal given in both directions and a vertical
// segment. They probe points on the line, an end point, one pixel off the horizontal and vertical
// segments, a point past an end, and near versus far pixels beside the diagonal.
INSTANTIATE_TEST_SUITE_P(Cases, LineHitTest,
                         ::testing::Values(LineHit{{0, 0}, {100, 0}, 50, 0, true},
                                           LineHit{{0, 0}, {100, 0}, 50, 1, false},
                                           LineHit{{0, 0}, {100, 0}, 101, 0, false},
                                           LineHit{{0, 0}, {100, 100}, 60, 63, true},
                                           LineHit{{0, 0}, {100, 100}, 60, 70, false},
                                           LineHit{{0, 0}, {100, 100}, 0, 0, true},
                                           LineHit{{100, 100}, {0, 0}, 50, 50, true},
                                           LineHit{{20, 10}, {20, 90}, 20, 50, true},
                                           LineHit{{20, 10}, {20, 90}, 21, 50, false}));

TEST_F(EntityTest, LineDrawsOneSegmentAndHandlesAtBothEnds)
{
    CLineEntity line(W(5, 6), W(70, 80));
    line.SetBorderShown(false);  // ignored by lines
    line.SetPenWidth(3);
    // One Line record from (5,6) to (70,80), drawn with the pen width that was set even though the
    // border was hidden.
    line.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Line), 1u);
    const DcRecord& rec = dc.Records()[0];
    EXPECT_EQ(rec.Point(0).x, 5);
    EXPECT_EQ(rec.Point(0).y, 6);
    EXPECT_EQ(rec.Point(1).x, 70);
    EXPECT_EQ(rec.Point(1).y, 80);
    EXPECT_EQ(rec.pen.nWidth, 3);

    dc.Clear();
    line.DrawSelection(dc, ctx);  // whatever the state
    const std::vector<POINT> h = HandleCentres(dc);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_TRUE(HasPoint(h, 5, 6));
    EXPECT_TRUE(HasPoint(h, 70, 80));

    CGeBox2d box;
    // The box is in world units: pixel row 80 maps to world y 120 under the default mapping.
    line.GetBoundingBox(box);
    EXPECT_EQ(box.xMin(), 5.f);
    EXPECT_EQ(box.yMin(), 120.f);
    // Moving by (3,0) - (1,1) = (2,-1) shifts x from 5 to 7 and the lower end's world y from 120
    // to 119.
    line.MoveFromTo(CGePoint2d(1, 1), CGePoint2d(3, 0));
    EXPECT_EQ(line.GetPoint1().x, 7);
    EXPECT_EQ(line.GetPoint2().y, 119);
}

// ---- Circle ---------------------------------------------------------------------------------

TEST_F(EntityTest, CircleIsHitWithinItsWorldRadius)
{
    mapping = TestMapping(0.1);  // world (1.2, 1.5) is pixel (12, 185)
    // A radius of 2 world units is 20 pixels at 0.1 per pixel; the centre maps to pixel (0, 200).
    CCircleEntity c(CGePoint2d(0, 0), 2.0);
    // World (1.2, 1.5) is sqrt(3.69) = 1.92 from the centre, inside the circle. Pixel (15, 185) is
    // world (1.5, 1.5), 2.12 away, outside it.
    EXPECT_TRUE(c.HitTest(12, 185, ctx));
    EXPECT_FALSE(c.HitTest(15, 185, ctx));
    EXPECT_TRUE(c.HitTest(20, 200, ctx));  // exactly on the radius

    // Drawn as an ellipse bounded by the centre plus or minus 20 pixels and filled with the
    // default 0x0000FF00.
    c.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Ellipse), 1u);
    EXPECT_TRUE(SameRect(dc.Records()[0].rect, R(-20, 180, 20, 220)));
    EXPECT_EQ(dc.Records()[0].brush.crColor, 0x0000FF00u);

    CGeBox2d box;
    c.GetBoundingBox(box);
    EXPECT_EQ(box.xMin(), -2.f);
    EXPECT_EQ(box.yMax(), 2.f);
    // MoveBy shifts the centre in world units.
    c.MoveBy(CGeVector2d(1, 1));
    EXPECT_EQ(c.GetCentre().y, 1.0);
}

}  // namespace
