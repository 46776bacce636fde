// Area pieces: the segment over the zero line and the band between two stacked lines.
#include <cmath>

#include "ShapeTestSupport.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"

namespace {

// 100 pixels per world unit: world (x, y) is pixel (100 x, 200 - 100 y).
class AreaTest : public ShapeTest {
protected:
    // The scale is set in the constructor, so it is already in force when each test body builds
    // its entities, and PxX and PxY below repeat the same mapping by hand.
    AreaTest() { SetScale(0.01); }
    // Client pixel of world (x, y), exact at this scale for two-decimal values.
    static int PxX(double x) { return static_cast<int>(std::lround(x * 100)); }
    // Y is flipped, so world y = 2 lands on row 0, y = 0 on row 200 and y = -2 on row 400.
    static int PxY(double y) { return static_cast<int>(std::lround(200 - y * 100)); }
    template <class E>
    bool Hit(const E& e, double x, double y)
    {
        // HitTest takes client pixels, so each world point is converted first; for example (0.25,
        // -0.5) becomes pixel (25, 250).
        return e.HitTest(PxX(x), PxY(y), ctx);
    }
};

// ---- Segment --------------------------------------------------------------------------------

TEST_F(AreaTest, SegmentCrossingZeroDrawsTwoTrianglesMeetingOnTheZeroLine)
{
    // From (0, 2) to (1, -2) the line is y = 2 - 4x, which reaches zero at x = 0.5.
    CAreaSegmentEntity seg(CGePoint2d(0, 2), CGePoint2d(1, -2));
    EXPECT_DOUBLE_EQ(seg.GetZeroCrossingX(), 0.5);
    seg.Draw(dc, ctx, kDrawNormal);
    const auto polys = Ops(dc, DcOp::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    // Each triangle has one corner on the zero row at the crossing pixel (50, 200). The first
    // triangle is built from the first end and the zero-row point below it, the second from the
    // second end and the zero-row point below that.
    EXPECT_TRUE(PointsAre(polys[0].points, {{0, 0}, {0, 200}, {50, 200}}));
    EXPECT_TRUE(PointsAre(polys[1].points, {{100, 400}, {100, 200}, {50, 200}}));
    const auto lines = Ops(dc, DcOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // One line runs from end to end across both triangles, not one line per triangle.
    EXPECT_TRUE(PointsAre(lines[0].points, {{0, 0}, {100, 400}}));
    EXPECT_EQ(dc.Records().back().op, DcOp::Line);  // the line lies over the fill
}

TEST_F(AreaTest, SegmentCrossingZeroIsHitOnTheAreaOnEachSide)
{
    CAreaSegmentEntity seg(CGePoint2d(0, 2), CGePoint2d(1, -2));
    // At x = 0.25 the line is at y = 1, so 0.5 falls inside the upper triangle and 1.01 lies above
    // it. At x = 0.75 the line is at y = -1, so only -0.5, below zero, is inside. The crossing
    // (0.5, 0), the edge point (0.25, 1.0) and the end (0, 2) all count as hits, so edges are
    // included.
    for (auto [x, y, hit] : {std::tuple{0.25, 0.5, true},
                             {0.75, 0.5, false},
                             {0.75, -0.5, true},
                             {0.25, -0.5, false},
                             {0.5, 0.0, true},
                             {0.25, 1.0, true},
                             {0.25, 1.01, false},
                             {1.01, -0.5, false},
                             {0.0, 2.0, true}}) {
        // Streaming the point into the assertion names the failing row of the table.
        EXPECT_EQ(Hit(seg, x, y), hit) << x << "," << y;
    }
}

TEST_F(AreaTest, SegmentOnOneSideIsAQuadrilateralDownOrUpToZero)
{
    // With both ends above zero, the polygon runs from end 1 to end 2 and then down to the zero
    // row under end 2 and end 1. At x = 0.5 the line is at y = 2, so 2.0 and 0.0 sit on edges and
    // are hit, while 2.01 and -0.01 fall just outside.
    CAreaSegmentEntity up(CGePoint2d(0, 1), CGePoint2d(1, 3));
    up.Draw(dc, ctx, kDrawNormal);
    const auto polys = Ops(dc, DcOp::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_TRUE(PointsAre(polys[0].points, {{0, 100}, {100, -100}, {100, 200}, {0, 200}}));
    EXPECT_TRUE(Hit(up, 0.5, 2.0));
    EXPECT_TRUE(Hit(up, 0.5, 0.0));
    EXPECT_FALSE(Hit(up, 0.5, 2.01));
    EXPECT_FALSE(Hit(up, 0.5, -0.01));

    // This is the mirror case below zero. At x = 0.5 the line is at -2, so everything from -2 up
    // to 0 is inside, and 0.5 above the zero line misses.
    CAreaSegmentEntity down(CGePoint2d(0, -1), CGePoint2d(1, -3));
    EXPECT_TRUE(Hit(down, 0.5, -1.0));
    EXPECT_TRUE(Hit(down, 0.5, -2.0));
    EXPECT_FALSE(Hit(down, 0.5, 0.5));
    EXPECT_FALSE(Hit(down, 0.5, -2.01));
}

TEST_F(AreaTest, SegmentOutlinesItsFillInTheFillColourAndTheLineInTheLineColour)
{
    CAreaSegmentEntity seg(CGePoint2d(0, 1), CGePoint2d(1, 3));
    seg.SetFillColor(0x00112233);
    seg.SetLineColor(0x00445566);
    seg.SetPenWidth(2);
    seg.Draw(dc, ctx, kDrawNormal);
    // The fill polygon is outlined in the fill colour at the set pen width, so its edge blends
    // into the fill.
    const DcRecord fill = Ops(dc, DcOp::Polygon)[0];
    EXPECT_EQ(fill.pen.crColor, 0x00112233u);
    EXPECT_EQ(fill.pen.nWidth, 2);
    EXPECT_EQ(fill.brush.crColor, 0x00112233u);
    // The line keeps its own colour but shares the same pen width as the fill outline.
    const DcRecord line = Ops(dc, DcOp::Line)[0];
    EXPECT_EQ(line.pen.crColor, 0x00445566u);
    EXPECT_EQ(line.pen.nWidth, 2);
}

TEST_F(AreaTest, SegmentWithCoincidingCategoriesIsNeverHit)
{
    // Both ends lie on x = 1, so the area has no width, and even points on the line or on the zero
    // line must miss.
    CAreaSegmentEntity seg(CGePoint2d(1, 0), CGePoint2d(1, 3));
    EXPECT_FALSE(Hit(seg, 1.0, 1.0));
    EXPECT_FALSE(Hit(seg, 1.0, 0.0));
}

TEST_F(AreaTest, SegmentHandlesAndMoves)
{
    CAreaSegmentEntity seg(CGePoint2d(0, 1), CGePoint2d(1, 3));
    seg.SetSelectionState(kSelSeries);
    seg.DrawSelection(dc, ctx);
    // kSelSeries puts a handle on both ends: (0, 1) maps to pixel (0, 100) and (1, 3) maps to
    // (100, -100), above the top of the client area.
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {{0, 100}, {100, -100}}));
    // MoveBy (1, 0) gives (1, 1)-(2, 3). MoveFromTo then shifts by the difference (0, -1), giving
    // (1, 0)-(2, 2), and y at x = 1.5 interpolates to 1.
    seg.MoveBy(CGeVector2d(1, 0));
    seg.MoveFromTo(CGePoint2d(0, 0), CGePoint2d(0, -1));
    EXPECT_DOUBLE_EQ(seg.GetPoint1().x, 1);
    EXPECT_DOUBLE_EQ(seg.GetPoint2().y, 2);
    EXPECT_DOUBLE_EQ(seg.GetYAt(1.5), 1);
}

// ---- Band -----------------------------------------------------------------------------------

TEST_F(AreaTest, BandBetweenTwoLinesIsOneQuadrilateralHitStrictlyBetweenThem)
{
    // Lower line (0, 0)-(1, 1), upper line (0, 2)-(1, 3).
    CAreaBandEntity band(CGePoint2d(0, 0), CGePoint2d(1, 1), CGePoint2d(0, 2), CGePoint2d(1, 3));
    // When the lines do not cross, GetCrossing is expected to report exactly (0, 0).
    EXPECT_FALSE(band.Crosses());
    EXPECT_EQ(band.GetCrossing().x, 0.0);
    EXPECT_EQ(band.GetCrossing().y, 0.0);
    band.Draw(dc, ctx, kDrawNormal);
    const auto polys = Ops(dc, DcOp::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    // The polygon runs along the lower line (pixels (0, 200) to (100, 100)) and then back along
    // the upper line from its second end (100, -100) to its first (0, 0).
    EXPECT_TRUE(PointsAre(polys[0].points, {{0, 200}, {100, 100}, {100, -100}, {0, 0}}));
    const auto lines = Ops(dc, DcOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(PointsAre(lines[0].points, {{0, 200}, {100, 100}}));
    EXPECT_TRUE(PointsAre(lines[1].points, {{0, 0}, {100, -100}}));

    // At x = 0.5 the lower line is at 0.5 and the upper line at 2.5. Both boundaries miss while
    // 0.51 and 2.49 hit, so the band is open at its edges, unlike the segment. x = 1.01 lies past
    // the right ends.
    for (auto [x, y, hit] : {std::tuple{0.5, 1.5, true},
                             {0.5, 0.51, true},
                             {0.5, 0.5, false},
                             {0.5, 2.5, false},
                             {0.5, 2.49, true},
                             {0.5, 3.0, false},
                             {1.01, 2.0, false}}) {
        EXPECT_EQ(Hit(band, x, y), hit) << x << "," << y;
    }
}

TEST_F(AreaTest, CrossingBandIsTwoTrianglesAndIsHitOnBothSidesOfTheCrossing)
{
    // Lower line y = 4x, upper line y = 2: they cross at (0.5, 2).
    CAreaBandEntity band(CGePoint2d(0, 0), CGePoint2d(1, 4), CGePoint2d(0, 2), CGePoint2d(1, 2));
    // Setting 4x = 2 gives the crossing at x = 0.5, y = 2.
    ASSERT_TRUE(band.Crosses());
    EXPECT_DOUBLE_EQ(band.GetCrossing().x, 0.5);
    EXPECT_DOUBLE_EQ(band.GetCrossing().y, 2.0);
    band.Draw(dc, ctx, kDrawNormal);
    const auto polys = Ops(dc, DcOp::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    // The left triangle uses the lower start (0, 200), the crossing (50, 0) and the upper start
    // (0, 0). The right triangle uses the lower end (1, 4), which maps to (100, -200), the
    // crossing, and the upper end (100, 0).
    EXPECT_TRUE(PointsAre(polys[0].points, {{0, 200}, {50, 0}, {0, 0}}));
    EXPECT_TRUE(PointsAre(polys[1].points, {{100, -200}, {50, 0}, {100, 0}}));

    // Left of the crossing the band spans 4x to 2, which is 1 to 2 at x = 0.25. Right of it the
    // band spans 2 to 4x, which is 2 to 3 at x = 0.75. So 1.5 hits only on the left and 2.5 hits
    // only on the right, and points outside both lines miss.
    for (auto [x, y, hit] : {std::tuple{0.25, 1.5, true},
                             {0.75, 2.5, true},
                             {0.25, 2.5, false},
                             {0.75, 1.5, false},
                             {0.25, 0.5, false},
                             {0.75, 3.5, false}}) {
        EXPECT_EQ(Hit(band, x, y), hit) << x << "," << y;
    }
}

TEST_F(AreaTest, BandInOutlineModesFillsWithTheDeviceContextPen)
{
    // This pen is selected before the draw, so the test can check both that the fill reuses it and
    // that it is restored afterwards.
    const CPen before(PS_SOLID, 3, 0x00ABCDEF);
    dc.SelectObject(&before);
    CAreaBandEntity band(CGePoint2d(0, 0), CGePoint2d(1, 1), CGePoint2d(0, 2), CGePoint2d(1, 3));
    band.Draw(dc, ctx, kDrawXorOutline);
    const DcRecord fill = Ops(dc, DcOp::Polygon)[0];
    // In XOR outline mode the fill polygon is drawn with whatever pen the device context already
    // holds, with no fill and the XOR raster operation.
    EXPECT_EQ(fill.pen, before.GetAttr());
    EXPECT_FALSE(fill.HasFill());
    EXPECT_EQ(fill.rop2, R2_XORPEN);
    const DcRecord line = Ops(dc, DcOp::Line)[0];
    // The lines switch to a dotted pen, yet the test still expects the prior pen to be selected
    // once Draw returns.
    EXPECT_EQ(line.pen.nStyle, PS_DOT);
    EXPECT_EQ(dc.GetCurrentPen(), &before);
}

TEST_F(AreaTest, BandHandlesSitAtItsFourPointsAndItMovesAsAWhole)
{
    CAreaBandEntity band(CGePoint2d(0, 0), CGePoint2d(1, 1), CGePoint2d(0, 2), CGePoint2d(1, 3));
    band.SetSelectionState(kSelSingle);
    band.DrawSelection(dc, ctx);
    // Handles come in point order: lower start, lower end, upper start, upper end.
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {{0, 200}, {100, 100}, {0, 0}, {100, -100}}));
    // MoveBy (0, 1) and then MoveFromTo with difference (2, 0) take point 4 from (1, 3) to (3, 4)
    // and point 1 from (0, 0) to (2, 1).
    band.MoveBy(CGeVector2d(0, 1));
    band.MoveFromTo(CGePoint2d(0, 0), CGePoint2d(2, 0));
    EXPECT_DOUBLE_EQ(band.GetPoint4().x, 3);
    EXPECT_DOUBLE_EQ(band.GetPoint4().y, 4);
    EXPECT_DOUBLE_EQ(band.GetPoint1().y, 1);
}

TEST_F(AreaTest, BandWithCoincidingCategoriesIsNeverHit)
{
    // All four points lie on x = 1, so the band has no width, and a y between the two lines must
    // still miss.
    CAreaBandEntity band(CGePoint2d(1, 0), CGePoint2d(1, 1), CGePoint2d(1, 2), CGePoint2d(1, 3));
    EXPECT_FALSE(Hit(band, 1.0, 1.5));
    band.Draw(dc, ctx, kDrawNormal);  // drawn flat, without a crossing to compute
    EXPECT_EQ(dc.Count(DcOp::Polygon), 1u);
}

}  // namespace
