// CChartEntity: identifiers, attributes, the drawing-mode table, the handle and the box hit test;
// the category labels of the paint context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "engine/entities/RectEntity.h"
#include "geodra/geodra.h"

namespace {

// Identifiers come from one counter that each construction, clone included, advances; PeekNextId
// reads the counter without taking a value.
TEST(ChartEntityIds, EachEntityTakesTheNextIdentifierAndClonesTakeNewOnes)
{
    CChartEntity a;
    CChartEntity b;
    EXPECT_EQ(b.GetId(), a.GetId() + 1);
    EXPECT_EQ(CChartEntity::PeekNextId(), b.GetId() + 1);

    CRectEntity r(CGePoint2d(0, 0), CGePoint2d(1, 1));
    r.SetElementKind(kKindDataPoint);
    std::unique_ptr<CChartEntity> c = r.Clone();
    // Nothing is constructed between r and its clone, so the clone's id is exactly the next one,
    // while its kind and class name are copied.
    EXPECT_EQ(c->GetId(), r.GetId() + 1);
    EXPECT_EQ(c->GetElementKind(), kKindDataPoint);
    EXPECT_STREQ(c->GetClassName(), "CRectEntity");
}

// A new entity has a solid black pen of width 1, a green fill with its border shown, and no series
// or category (-1).
TEST(ChartEntityAttributes, DefaultsMatchANewShape)
{
    CChartEntity e;
    EXPECT_EQ(e.GetPenStyle(), PS_SOLID);
    EXPECT_EQ(e.GetPenWidth(), 1);
    EXPECT_EQ(e.GetSelectionState(), kSelNone);
    EXPECT_EQ(e.GetElementKind(), kKindNone);
    EXPECT_TRUE(e.IsVisible());
    EXPECT_EQ(e.GetLineColor(), CColor(0, 0, 0));
    EXPECT_FALSE(e.IsCustomBorder());
    EXPECT_EQ(e.GetFillColor(), CColor(0, 255, 0));
    EXPECT_TRUE(e.IsBorderShown());
    EXPECT_FALSE(e.IsNoFill());
    EXPECT_EQ(e.GetSeriesIndex(), -1);
    EXPECT_EQ(e.GetCategoryIndex(), -1);
    EXPECT_EQ(e.GetValue(), 0.0);
}

TEST(ChartEntityAttributes, SettersKeepEachFieldApart)
{
    CChartEntity e;
    e.SetPenStyle(PS_DASHDOT);
    e.SetPenWidth(7);
    e.SetSelectionState(kSelEditing);
    e.SetElementKind(kKindLegendKey);
    e.SetCustomBorder(true);
    e.SetNoFill(true);
    e.SetBorderShown(false);
    e.SetVisible(false);
    e.SetIndices(3, 9);
    e.SetValue(-2.5);
    EXPECT_EQ(e.GetPenStyle(), PS_DASHDOT);
    EXPECT_EQ(e.GetPenWidth(), 7);
    EXPECT_EQ(e.GetSelectionState(), kSelEditing);
    EXPECT_EQ(e.GetElementKind(), kKindLegendKey);
    EXPECT_TRUE(e.IsCustomBorder());
    EXPECT_TRUE(e.IsNoFill());
    EXPECT_FALSE(e.IsBorderShown());
    EXPECT_FALSE(e.IsVisible());
    EXPECT_EQ(e.GetSeriesIndex(), 3);
    EXPECT_EQ(e.GetCategoryIndex(), 9);
    EXPECT_EQ(e.GetValue(), -2.5);
    // Turning custom border off again must leave no-fill on: clearing one flag does not disturb
    // the other.
    e.SetCustomBorder(false);
    EXPECT_FALSE(e.IsCustomBorder());
    EXPECT_TRUE(e.IsNoFill());
}

// A COLORREF is laid out 0x00BBGGRR, so 0x00FF8080 splits into r 0x80, g 0x80, b 0xFF. Draw must
// then rebuild the same COLORREF for the brush and the pen.
TEST_F(EntityTest, ColourRoundTripsFromColorrefToBytesAndBackToTheBrush)
{
    CRectEntity r(W(10, 10), W(20, 20));
    r.SetFillColor(0x00FF8080u);
    r.SetLineColor(0x00563412u);
    const CColor fill = r.GetFillColor();
    EXPECT_EQ(fill.r(), 0x80);
    EXPECT_EQ(fill.g(), 0x80);
    EXPECT_EQ(fill.b(), 0xFF);
    EXPECT_EQ(r.GetLineColor().r(), 0x12);
    EXPECT_EQ(r.GetLineColor().b(), 0x56);

    r.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Rectangle), 1u);
    const DcRecord rec = dc.RecordsOf(DcOp::Rectangle)[0];
    EXPECT_EQ(rec.brush.nStyle, BS_SOLID);
    EXPECT_EQ(rec.brush.crColor, 0x00FF8080u);
    EXPECT_EQ(rec.pen.crColor, 0x00563412u);
}

// 0xFF010203 is stored as 0x00010203: only the three colour bytes survive.
TEST_F(EntityTest, TheTopByteOfAColorrefIsIgnored)
{
    CChartEntity e;
    e.SetLineColor(0xFF010203u);
    EXPECT_EQ(e.GetLineColorRef(), 0x00010203u);
}

// The six drawing modes, on a filled rectangle.
struct ModeCase {
    // Value passed to Draw; -1 stands for a mode outside 0..5.
    int mode;
    // 0 means the mode leaves the ROP2 that was already selected (R2_MERGEPEN here).
    int rop2;          // expected ROP2 while drawing
    PenAttr pen;       // expected pen
    bool ownBrush;     // the entity's fill brush
    bool hollowBrush;  // the stock hollow brush
};

class DrawingModes : public EntityTest, public ::testing::WithParamInterface<ModeCase> {};

// Each mode chooses its pen, brush and ROP2 for the one Rectangle call, then the previous pen,
// brush and ROP2 must be back in the DC.
TEST_P(DrawingModes, SetPenBrushAndRop2ThenRestoreThem)
{
    const ModeCase& c = GetParam();
    CRectEntity r(W(10, 10), W(30, 20));
    r.SetPenStyle(PS_DASH);
    r.SetPenWidth(2);
    r.SetLineColor(0x00102030u);
    r.SetFillColor(0x00405060u);

    // Distinct previous objects let the test tell what a mode kept from what it replaced; the
    // background colour is the pen colour that mode 4 is expected to use.
    CBrush previousBrush(0x00777777u);
    CPen previousPen(PS_SOLID, 3, 0x00ABCDEFu);
    dc.SelectObject(&previousBrush);
    dc.SelectObject(&previousPen);
    dc.SetROP2(R2_MERGEPEN);
    dc.SetBkColor(0x00332211u);

    r.Draw(dc, ctx, c.mode);

    ASSERT_EQ(dc.Count(DcOp::Rectangle), 1u);
    const DcRecord& rec = dc.Records()[0];
    EXPECT_EQ(rec.rop2, c.rop2 == 0 ? R2_MERGEPEN : c.rop2);
    EXPECT_EQ(rec.pen, c.pen);
    if (c.ownBrush)
        EXPECT_EQ(rec.brush, (BrushAttr{BS_SOLID, 0x00405060u}));
    else if (c.hollowBrush)
        EXPECT_EQ(rec.brush.nStyle, BS_NULL);
    else
        EXPECT_EQ(rec.brush, previousBrush.GetAttr());

    EXPECT_EQ(dc.GetROP2(), R2_MERGEPEN);
    EXPECT_EQ(dc.GetCurrentPen(), &previousPen);
    EXPECT_EQ(dc.GetCurrentBrush(), &previousBrush);
}

// Only mode 0 uses the entity's own pen (dashed, width 2) and fill. Mode 3 is an XOR dotted
// outline with the hollow brush. Modes 1, 2, 4 and 5 keep the previous brush, and -1 is expected
// to behave like 5.
INSTANTIATE_TEST_SUITE_P(
    AllModes, DrawingModes,
    ::testing::Values(ModeCase{0, 0, PenAttr{PS_DASH, 2, 0x00102030u}, true, false},
                      ModeCase{1, R2_COPYPEN, PenAttr{PS_DOT, 1, 0}, false, false},
                      ModeCase{2, R2_COPYPEN, PenAttr{PS_DASH, 1, 0x00FFFF00u}, false, false},
                      ModeCase{3, R2_XORPEN, PenAttr{PS_DOT, 1, 0}, false, true},
                      ModeCase{4, R2_COPYPEN, PenAttr{PS_SOLID, 1, 0x00332211u}, false, false},
                      ModeCase{5, R2_COPYPEN, PenAttr{PS_SOLID, 1, 0}, false, false},
                      ModeCase{-1, R2_COPYPEN, PenAttr{PS_SOLID, 1, 0}, false, false}));

// Visibility gates drawing only: no mode records anything, yet the hit test still succeeds and the
// selection marks are still drawn.
TEST_F(EntityTest, AnInvisibleEntityDrawsNothingInAnyModeButIsStillHit)
{
    CRectEntity r(W(10, 10), W(30, 20));
    r.SetVisible(false);
    for (int mode = 0; mode <= 5; ++mode) r.Draw(dc, ctx, mode);
    EXPECT_EQ(dc.Count(), 0u);
    EXPECT_TRUE(r.HitTest(15, 15, ctx));
    r.SetSelectionState(kSelSingle);
    r.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(DcOp::FillRect), 8u);
}

// The square spans 3 pixels on each side of (50, 40): 47..53 by 37..43, filled with a solid black
// brush.
TEST_F(EntityTest, TheSelectionHandleIsASixPixelBlackSquare)
{
    CChartEntity::DrawHandle(dc, 50, 40);
    ASSERT_EQ(dc.Count(), 1u);
    const DcRecord& rec = dc.Records()[0];
    EXPECT_EQ(rec.op, DcOp::FillRect);
    EXPECT_EQ(rec.rect.left, 47);
    EXPECT_EQ(rec.rect.top, 37);
    EXPECT_EQ(rec.rect.right, 53);
    EXPECT_EQ(rec.rect.bottom, 43);
    EXPECT_EQ(rec.brush, (BrushAttr{BS_SOLID, 0}));
}

// Under the test mapping, pixel y is 200 minus world y, so world y 150..190 becomes pixels 10..50.
// Edge pixels count as hits; one pixel beyond does not.
TEST_F(EntityTest, TheBoxHitTestIncludesTheEdgePixels)
{
    const CGeBox2d box(10.f, 150.f, 30.f, 190.f);  // pixels x 10..30, y 10..50
    struct {
        int x, y;
        bool hit;
    } cases[] = {{10, 10, true},  {30, 50, true}, {20, 30, true}, {9, 30, false},
                 {31, 30, false}, {20, 9, false}, {20, 51, false}};
    for (const auto& c : cases)
        EXPECT_EQ(CChartEntity::BoxHitTest(box, c.x, c.y, ctx), c.hit) << c.x << "," << c.y;
}

// Without labels, every index gives an empty string. With two labels, index 2 and index -1 fall
// outside and also give an empty string.
TEST_F(EntityTest, ThePaintContextGivesCategoryLabelsWhenItHasThem)
{
    EXPECT_EQ(ctx.GetCategoryLabelCount(), 0);
    EXPECT_EQ(ctx.GetCategoryLabel(0), "");
    const CNameArray labels{"一月", "二月"};
    const CPaintContext withLabels(mapping, 16, &labels);
    EXPECT_EQ(withLabels.GetCategoryLabelCount(), 2);
    EXPECT_EQ(withLabels.GetCategoryLabel(1), "二月");
    EXPECT_EQ(withLabels.GetCategoryLabel(2), "");
    EXPECT_EQ(withLabels.GetCategoryLabel(-1), "");
}

// The base class leaves the box it is given untouched (xMax stays 3), draws nothing, not even
// selection marks, and never reports a hit.
TEST_F(EntityTest, TheBaseEntityDrawsAndHitsNothing)
{
    CChartEntity e;
    CGeBox2d box(1.f, 2.f, 3.f, 4.f);
    e.GetBoundingBox(box);
    EXPECT_EQ(box.xMax(), 3.f);
    EXPECT_FALSE(e.HitTest(0, 0, ctx));
    e.Draw(dc, ctx, 0);
    e.SetSelectionState(kSelSingle);
    e.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(), 0u);
}

}  // namespace
