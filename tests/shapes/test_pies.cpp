// 2-D and 3-D pie slices: angular hit test, arc midpoint, bounding box, pulling out, resizing,
// and the visible rim of a 3-D slice.
#include <cmath>
#include <numbers>

#include "ShapeTestSupport.h"
#include "engine/entities/shapes/Pie3DEntity.h"
#include "engine/entities/shapes/PieEntity.h"

namespace {

constexpr double kPi = std::numbers::pi;

double Rad(double deg)
{
    return deg * kPi / 180.0;
}

// A point at distance r from c in direction deg.
CGePoint2d Polar(const CGePoint2d& c, double r, double deg)
{
    return CGePoint2d(c.x + r * std::cos(Rad(deg)), c.y + r * std::sin(Rad(deg)));
}

CPieEntity Slice(const CGePoint2d& c, double r, double fromDeg, double toDeg)
{
    return CPieEntity(c, Polar(c, r, fromDeg), Polar(c, r, toDeg));
}

void ExpectNear(const CGePoint2d& got, const CGePoint2d& want, double tol = 1e-9)
{
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}

// ---- 2-D slice ------------------------------------------------------------------------------

TEST_F(ShapeTest, SliceThroughZeroDegreesIsHitAtZeroInsideTheRadiusOnly)
{
    const CGePoint2d c(100, 100);
    CPieEntity pie = Slice(c, 50, 350, 10);
    // Pixel (x, y) is world (x, 200 - y): pixel (130, 100) lies at 0 degrees from the centre.
    for (auto [x, y, hit] : {std::tuple{130, 100, true},
                             {149, 102, true},
                             {70, 100, false},
                             {151, 100, false},
                             {130, 80, false},
                             {130, 96, true}}) {
        EXPECT_EQ(pie.HitTest(x, y, ctx), hit) << x << "," << y;
    }
    EXPECT_NEAR(pie.GetSweepAngle(), Rad(20), 1e-12);
}

TEST_F(ShapeTest, SliceEdgesAreOutsideUnlessTheSliceRunsThroughZero)
{
    // 0..90 degrees: the start and end directions themselves are not in the slice.
    CPieEntity quarter = Slice(CGePoint2d(100, 100), 50, 0, 90);
    EXPECT_FALSE(quarter.HitTest(130, 100, ctx));  // on the start edge
    EXPECT_FALSE(quarter.HitTest(100, 70, ctx));   // on the end edge
    EXPECT_TRUE(quarter.HitTest(120, 80, ctx));
}

TEST_F(ShapeTest, SliceDrawsAPieOverTheCircleBoxFromStartToEnd)
{
    const CGePoint2d c(100, 100);
    CPieEntity pie = Slice(c, 50, 350, 10);
    pie.SetBorderShown(false);  // ignored by slices
    pie.SetNoFill(true);
    pie.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 1u);
    const DcRecord& r = dc.Records()[0];
    EXPECT_EQ(r.op, DcOp::Pie);
    EXPECT_TRUE(RectIs(r.rect, 50, 50, 150, 150));
    EXPECT_TRUE(PointsAre(
        r.points, {P(pie.GetStart().x, pie.GetStart().y), P(pie.GetEnd().x, pie.GetEnd().y)}));
    EXPECT_TRUE(r.HasOutline());
    EXPECT_EQ(r.brush.crColor, pie.GetFillColorRef());
}

TEST_F(ShapeTest, ArcMidpointLiesInTheMiddleOfTheArcAlsoForWideSlices)
{
    const CGePoint2d c(100, 100);
    ExpectNear(Slice(c, 50, 350, 10).GetArcMidpoint(), CGePoint2d(150, 100));
    ExpectNear(Slice(c, 50, 0, 90).GetArcMidpoint(), Polar(c, 50, 45));
    // 270 degrees wide: the chord's middle points the other way and is reflected.
    ExpectNear(Slice(c, 50, 0, 270).GetArcMidpoint(), Polar(c, 50, 135));
}

TEST_F(ShapeTest, SliceBoundingBoxTakesTheCircleExtremesInsideTheSlice)
{
    const CGePoint2d c(100, 100);
    CGeBox2d box;
    Slice(c, 50, 350, 10).GetBoundingBox(box);
    EXPECT_NEAR(box.xMin(), 100 + 50 * std::cos(Rad(10)), 1e-4);
    EXPECT_NEAR(box.xMax(), 150, 1e-4);
    EXPECT_NEAR(box.yMin(), 100 - 50 * std::sin(Rad(10)), 1e-4);
    EXPECT_NEAR(box.yMax(), 100 + 50 * std::sin(Rad(10)), 1e-4);

    Slice(c, 50, 0, 270).GetBoundingBox(box);
    EXPECT_NEAR(box.xMin(), 50, 1e-4);
    EXPECT_NEAR(box.yMin(), 50, 1e-4);
    EXPECT_NEAR(box.xMax(), 150, 1e-4);
    EXPECT_NEAR(box.yMax(), 150, 1e-4);

    // The centre is not part of the box.
    Slice(c, 50, 30, 60).GetBoundingBox(box);
    EXPECT_GT(box.xMin(), 120.0f);
}

TEST_F(ShapeTest, SliceSelectionMarksByState)
{
    const CGePoint2d c(100, 100);
    CPieEntity pie(c, CGePoint2d(150, 100), CGePoint2d(100, 150));
    pie.SetSelectionState(kSelSingle);
    pie.DrawSelection(dc, ctx);
    const CGePoint2d mid = pie.GetArcMidpoint();
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {P(mid.x, mid.y), P(125, 100), P(100, 125),
                                              P(100, 100), P(150, 100), P(100, 150)}));
    dc.Clear();
    pie.SetSelectionState(kSelSeries);
    pie.DrawSelection(dc, ctx);
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {P(mid.x, mid.y)}));
    dc.Clear();
    pie.SetSelectionState(kSelNone);
    pie.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(), 0u);
}

TEST_F(ShapeTest, PullOutMovesAlongTheBisectorAndStopsOnTheOrigin)
{
    const CGePoint2d o(0, 0);
    CPieEntity pie = Slice(o, 50, 0, 90);
    pie.PullOut(10);
    ExpectNear(pie.GetCentre(), Polar(o, 10, 45));
    ExpectNear(pie.GetStart(), Polar(o, 10, 45).Offset(50, 0));
    pie.PullOut(-5);  // inwards, staying in its quadrant
    ExpectNear(pie.GetCentre(), Polar(o, 5, 45));
    pie.PullOut(1e-21);  // too small to count
    ExpectNear(pie.GetCentre(), Polar(o, 5, 45));
    // Pushed further in than its distance from the origin: exactly on the origin.
    pie.PullOut(-20);
    EXPECT_EQ(pie.GetCentre().x, 0.0);
    EXPECT_EQ(pie.GetCentre().y, 0.0);
    ExpectNear(pie.GetStart(), CGePoint2d(50, 0));
    ExpectNear(pie.GetEnd(), CGePoint2d(0, 50));
}

TEST_F(ShapeTest, ResizeAtArcKeepsTheArcMidpointAndTheSweep)
{
    const CGePoint2d o(0, 0);
    CPieEntity same = Slice(o, 50, 20, 110);
    same.ResizeAtArc(50);
    ExpectNear(same.GetCentre(), o);
    ExpectNear(same.GetStart(), Polar(o, 50, 20));
    ExpectNear(same.GetEnd(), Polar(o, 50, 110));

    CPieEntity smaller = Slice(o, 50, 20, 110);
    smaller.ResizeAtArc(30);
    EXPECT_NEAR(smaller.GetRadius(), 30, 1e-9);
    ExpectNear(smaller.GetArcMidpoint(), Polar(o, 50, 65));
    ExpectNear(smaller.GetCentre(), Polar(o, 20, 65));
    EXPECT_NEAR(smaller.GetSweepAngle(), Rad(90), 1e-12);
}

TEST_F(ShapeTest, MovingASliceMovesCentreStartAndEnd)
{
    CPieEntity pie(CGePoint2d(0, 0), CGePoint2d(10, 0), CGePoint2d(0, 10));
    pie.MoveBy(CGeVector2d(1, 2));
    pie.MoveFromTo(CGePoint2d(5, 5), CGePoint2d(6, 8));
    ExpectNear(pie.GetCentre(), CGePoint2d(2, 5));
    ExpectNear(pie.GetStart(), CGePoint2d(12, 5));
    ExpectNear(pie.GetEnd(), CGePoint2d(2, 15));
}

TEST_F(ShapeTest, SliceWithoutSweepDrawsNothingButAFullCircleDrawsTheDisc)
{
    const CGePoint2d c(100, 100);
    // A zero value: start and end coincide. Drawn with identical radials it would be a disc.
    CPieEntity empty(c, CGePoint2d(100, 150), CGePoint2d(100, 150));
    empty.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(), 0u);
    EXPECT_FALSE(empty.HitTest(100, 80, ctx));
    // A tiny value whose two radials fall on the same pixel.
    const CGePoint2d near(100.5, 149.5);
    CPieEntity tiny(c, near, near.Rotate(c, 1e-4));
    ASSERT_TRUE(
        SamePoint(P(tiny.GetStart().x, tiny.GetStart().y), P(tiny.GetEnd().x, tiny.GetEnd().y)));
    tiny.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(), 0u);

    // The only value of a series: the end is the start turned by a full turn.
    const CGePoint2d start(100, 150);
    CPieEntity full(c, start, start.Rotate(c, 2 * kPi));
    full.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Pie), 1u);
    for (auto [x, y] : {std::pair{100, 80}, {60, 100}, {100, 140}, {140, 100}})
        EXPECT_TRUE(full.HitTest(x, y, ctx)) << x << "," << y;
    ExpectNear(full.GetArcMidpoint(), CGePoint2d(100, 50), 1e-6);  // opposite the start

    // Resized, it stays a full circle through the same arc middle.
    dc.Clear();
    full.ResizeAtArc(30);
    EXPECT_NEAR(full.GetRadius(), 30, 1e-9);
    ExpectNear(full.GetCentre(), CGePoint2d(100, 80), 1e-9);
    full.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(DcOp::Pie), 1u);
    EXPECT_TRUE(SamePoint(dc.Records()[0].Point(0), dc.Records()[0].Point(1)));
    for (auto [x, y] : {std::pair{100, 100}, {75, 120}, {100, 145}, {125, 120}})
        EXPECT_TRUE(full.HitTest(x, y, ctx)) << x << "," << y;
}

TEST_F(ShapeTest, FullCircleStaysWholeThroughPullsAndResizes)
{
    // As the pie frame builds the only value of a series: from twelve o'clock about the
    // origin, once round.
    const CGePoint2d o(0, 0);
    const CGePoint2d start(0, 50);
    CPieEntity full(o, start, start.Rotate(o, 2 * kPi));
    auto expectWhole = [&](const char* step) {
        const CGePoint2d centre = full.GetCentre();
        const double r = full.GetRadius();
        for (double probe = 0; probe < 360; probe += 30) {
            const CGePoint2d q = Polar(centre, r - 2, probe);
            const POINT p = P(q.x, q.y);
            EXPECT_TRUE(full.HitTest(p.x, p.y, ctx)) << step << " " << probe;
        }
        dc.Clear();
        full.Draw(dc, ctx, kDrawNormal);
        ASSERT_EQ(dc.Count(DcOp::Pie), 1u) << step;
        EXPECT_TRUE(SamePoint(dc.Records()[0].Point(0), dc.Records()[0].Point(1))) << step;
    };
    expectWhole("built");
    const CGePoint2d mid = full.GetArcMidpoint();
    ExpectNear(mid, CGePoint2d(0, -50), 1e-6);

    for (double radius : {40.0, 25.0, 45.0}) {
        full.ResizeAtArc(radius);
        EXPECT_NEAR(full.GetRadius(), radius, 1e-9);
        ExpectNear(full.GetArcMidpoint(), mid, 1e-6);
        expectWhole("resized");
    }
    full.PullOut(12);
    expectWhole("pulled");
    full.ResizeAtArc(20);
    expectWhole("pulled and resized");
}

// ---- 3-D slice ------------------------------------------------------------------------------

TEST(Pie3DRim, EachChannelIsLoweredByHalfTheLuma)
{
    EXPECT_EQ(CPie3DEntity::RimColor(RGB(200, 100, 50)), RGB(137, 37, 0));
    EXPECT_EQ(CPie3DEntity::RimColor(RGB(255, 255, 255)), RGB(127, 127, 127));
    EXPECT_EQ(CPie3DEntity::RimColor(RGB(0, 0, 255)), RGB(0, 0, 240));
    EXPECT_EQ(CPie3DEntity::RimColor(RGB(0, 0, 0)), RGB(0, 0, 0));
}

// Top ellipse centred on (100, 100), half-axes 60 and 20; the side is 20 deep.
class Pie3DTest : public ShapeTest {
protected:
    CGePoint2d OnEllipse(double deg) const
    {
        return CGePoint2d(100 + 60 * std::cos(Rad(deg)), 100 + 20 * std::sin(Rad(deg)));
    }
    CPie3DEntity Make(double fromDeg, double toDeg) const
    {
        return CPie3DEntity(CGePoint2d(40, 120), CGePoint2d(160, 80), OnEllipse(fromDeg),
                            OnEllipse(toDeg), kDepth);
    }
    POINT P3(const CGePoint2d& q) const { return P(q.x, q.y); }
    POINT Down(const CGePoint2d& q) const { return P(q.x + kDepth.x, q.y + kDepth.y); }
    // The rim polygon drawn for a slice, if any.
    std::vector<POINT> Rim(double fromDeg, double toDeg)
    {
        dc.Clear();
        CPie3DEntity pie = Make(fromDeg, toDeg);
        pie.Draw(dc, ctx, kDrawNormal);
        const auto polys = Ops(dc, DcOp::Polygon);
        return polys.empty() ? std::vector<POINT>{} : polys[0].points;
    }

    const CGeVector2d kDepth{0, -20};
    const CGePoint2d kLeft{40, 100};
    const CGePoint2d kRight{160, 100};
};

TEST_F(Pie3DTest, SliceInTheUpperHalfDrawsOnlyItsTopAndTheBaseOutline)
{
    CPie3DEntity pie = Make(30, 150);
    pie.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 2u);
    EXPECT_EQ(dc.Records()[0].op, DcOp::Pie);
    EXPECT_TRUE(RectIs(dc.Records()[0].rect, 40, 80, 160, 120));
    EXPECT_TRUE(PointsAre(dc.Records()[0].points, {P3(OnEllipse(30)), P3(OnEllipse(150))}));
    EXPECT_EQ(dc.Records()[1].op, DcOp::Arc);
    EXPECT_TRUE(RectIs(dc.Records()[1].rect, 40, 100, 160, 140));
    // From the left end of the top box's bottom edge to its right end.
    EXPECT_TRUE(PointsAre(dc.Records()[1].points, {{40, 120}, {160, 120}}));
}

TEST_F(Pie3DTest, FrontSliceDrawsItsRimInTheRimColourBeforeTheTop)
{
    CPie3DEntity pie = Make(200, 340);
    pie.SetFillColor(RGB(200, 100, 50));
    pie.Draw(dc, ctx, kDrawNormal);
    const auto& recs = dc.Records();
    ASSERT_EQ(recs.size(), 6u);
    const CGePoint2d a = OnEllipse(200);
    const CGePoint2d b = OnEllipse(340);
    EXPECT_EQ(recs[0].op, DcOp::Chord);
    EXPECT_TRUE(RectIs(recs[0].rect, 40, 100, 160, 140));
    EXPECT_TRUE(PointsAre(recs[0].points, {Down(a), Down(b)}));
    EXPECT_EQ(recs[0].brush.crColor, RGB(137, 37, 0));
    EXPECT_EQ(recs[1].op, DcOp::Polygon);
    EXPECT_TRUE(PointsAre(recs[1].points, {P3(a), Down(a), Down(b), P3(b)}));
    EXPECT_EQ(recs[1].brush.crColor, RGB(137, 37, 0));
    // The chord's and the quadrilateral's straight edges cross the side: they take the rim
    // colour and vanish in its fill; the side's own edges are the vertical lines and the base's
    // arc, in the line colour.
    for (int k : {0, 1}) {
        EXPECT_EQ(recs[k].pen.nStyle, PS_SOLID);
        EXPECT_EQ(recs[k].pen.crColor, RGB(137, 37, 0));
    }
    EXPECT_EQ(recs[2].op, DcOp::Line);
    EXPECT_TRUE(PointsAre(recs[2].points, {P3(a), Down(a)}));
    EXPECT_TRUE(PointsAre(recs[3].points, {Down(b), P3(b)}));
    EXPECT_EQ(recs[4].op, DcOp::Pie);
    EXPECT_EQ(recs[4].brush.crColor, RGB(200, 100, 50));
    EXPECT_EQ(recs[5].op, DcOp::Arc);
    for (int k : {2, 3, 4, 5}) EXPECT_EQ(recs[k].pen.crColor, pie.GetLineColorRef()) << k;
}

TEST_F(Pie3DTest, VisibleRimPartFollowsWhereStartAndEndLie)
{
    // Covering the whole front: from the left end to the right end.
    EXPECT_TRUE(PointsAre(Rim(170, 10), {P3(kLeft), Down(kLeft), Down(kRight), P3(kRight)}));
    // From the upper left down to a front end point.
    EXPECT_TRUE(PointsAre(Rim(120, 300),
                          {P3(kLeft), Down(kLeft), Down(OnEllipse(300)), P3(OnEllipse(300))}));
    // From a front start point round to the right end.
    EXPECT_TRUE(PointsAre(Rim(240, 60),
                          {P3(OnEllipse(240)), Down(OnEllipse(240)), Down(kRight), P3(kRight)}));
    // Over the back only.
    EXPECT_TRUE(Rim(30, 150).empty());
}

TEST_F(Pie3DTest, OutlineModesUseTheModeBrushForTheRim)
{
    CPie3DEntity pie = Make(200, 340);
    pie.Draw(dc, ctx, kDrawDotted);
    for (const DcRecord& r : dc.Records()) {
        EXPECT_EQ(r.pen.nStyle, PS_DOT);
        EXPECT_NE(r.brush.crColor, CPie3DEntity::RimColor(pie.GetFillColorRef()));
    }
}

TEST_F(Pie3DTest, SliceIsNeverHitAndHasNoMarksButMovesWithItsBox)
{
    CPie3DEntity pie = Make(200, 340);
    EXPECT_FALSE(pie.HitTest(100, 100, ctx));
    pie.SetSelectionState(kSelSingle);
    pie.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(), 0u);
    CGeBox2d box(1, 2, 3, 4);
    pie.GetBoundingBox(box);
    EXPECT_EQ(box.xMax(), 3.0f);

    pie.MoveBy(CGeVector2d(5, 0));
    pie.MoveFromTo(CGePoint2d(0, 0), CGePoint2d(0, 1));
    EXPECT_DOUBLE_EQ(pie.GetCorner1().x, 45);
    EXPECT_DOUBLE_EQ(pie.GetCorner1().y, 121);
    EXPECT_NEAR(pie.GetStart().x, OnEllipse(200).x + 5, 1e-12);
    EXPECT_NEAR(pie.GetEnd().y, OnEllipse(340).y + 1, 1e-12);
}

TEST_F(Pie3DTest, SliceWithoutSweepDrawsNothing)
{
    CPie3DEntity pie = Make(250, 250);
    pie.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(), 0u);
}

}  // namespace
