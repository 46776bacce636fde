// 3-D box, series line and curve; and what every shape and axis entity shares: clones, the
// visible flag and the pens of the drawing modes.
#include <functional>
#include <memory>
#include <string>

#include "ShapeTestSupport.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "engine/entities/shapes/Box3DEntity.h"
#include "engine/entities/shapes/CurveEntity.h"
#include "engine/entities/shapes/Pie3DEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

namespace {

// This returns a new[] array copied from the list. The tests hand it straight to CCurveEntity and
// never free it themselves.
CGePoint2d* NewPoints(std::initializer_list<CGePoint2d> pts)
{
    CGePoint2d* p = new CGePoint2d[pts.size()];
    std::copy(pts.begin(), pts.end(), p);
    return p;
}

// ---- 3-D box ------------------------------------------------------------------------------

TEST_F(ShapeTest, BoxWithoutFacesDrawsOnlyItsFrontRectangleWithoutEnlargement)
{
    // With both face flags false, a single Rectangle record is the whole picture.
    CBox3DEntity box(CGePoint2d(10, 100), CGePoint2d(40, 50), CGeVector2d(8, 6), false, false);
    box.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 1u);
    ASSERT_EQ(dc.Records()[0].op, DcOp::Rectangle);
    // TL (10, 100) -> pixel (10, 100), BR (40, 50) -> (40, 150); no one-pixel enlargement.
    EXPECT_TRUE(RectIs(dc.Records()[0].rect, 10, 100, 40, 150));
    EXPECT_EQ(dc.Records()[0].brush.crColor, box.GetFillColorRef());
}

TEST_F(ShapeTest, BoxFacesRunFromTheFrontCornersAlongTheDepth)
{
    // Corners given lower-left / upper-right: the faces still start from TL, TR and BR.
    CBox3DEntity box(CGePoint2d(10, 50), CGePoint2d(40, 100), CGeVector2d(8, 6), true, true);
    box.SetFillColor(0x00336699);
    box.Draw(dc, ctx, kDrawNormal);
    const auto polys = Ops(dc, DcOp::Polygon);
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_TRUE(PointsAre(polys[0].points, {P(10, 100), P(18, 106), P(48, 106), P(40, 100)}));
    EXPECT_TRUE(PointsAre(polys[1].points, {P(40, 100), P(48, 106), P(48, 56), P(40, 50)}));
    for (const DcRecord& r : dc.Records())
        EXPECT_EQ(r.brush.crColor, 0x00336699u);  // the faces are not shaded
}

TEST_F(ShapeTest, BoxIsHitOnItsFrontFaceOnlyEvenWithTheTopDrawn)
{
    CBox3DEntity box(CGePoint2d(10, 100), CGePoint2d(40, 50), CGeVector2d(8, 6), true, true);
    // The front face is hit with its edges included. Pixel (30, 97) lies in the top face and (44,
    // 120) in the side face, and neither is hit.
    EXPECT_TRUE(box.HitTest(10, 100, ctx));
    EXPECT_TRUE(box.HitTest(40, 150, ctx));
    EXPECT_FALSE(box.HitTest(30, 97, ctx));   // inside the top face
    EXPECT_FALSE(box.HitTest(44, 120, ctx));  // inside the side face
}

TEST_F(ShapeTest, BoxWithHiddenBorderAndNoFillUsesTheNullPenAndNoBrush)
{
    CBox3DEntity box(CGePoint2d(10, 100), CGePoint2d(40, 50), CGeVector2d(8, 6), true, false);
    box.SetBorderShown(false);
    box.SetNoFill(true);
    box.Draw(dc, ctx, kDrawNormal);
    for (const DcRecord& r : dc.Records()) {
        EXPECT_FALSE(r.HasOutline());
        // With no fill the entity selects no brush of its own, and the background mode is
        // transparent.
        EXPECT_EQ(r.brush.crColor, 0xFFFFFFu);  // the device context's own (white) brush
        EXPECT_EQ(r.bkMode, TRANSPARENT);
    }
}

// ---- Series line --------------------------------------------------------------------------

TEST_F(ShapeTest, SeriesLineDrawsDiamondsThenTheLineOverThem)
{
    // The ends (10, 100) and (50, 120) map to pixels (10, 100) and (50, 80).
    CSeriesLineEntity line(CGePoint2d(10, 100), CGePoint2d(50, 120), true);
    line.SetLineColor(0x000000FF);
    line.Draw(dc, ctx, kDrawNormal);
    ASSERT_EQ(dc.Count(), 3u);
    EXPECT_EQ(dc.Records()[0].op, DcOp::Polygon);
    // Each diamond sits 3 pixels around its end, listed left, top, right, bottom, and is filled in
    // the line colour.
    EXPECT_TRUE(PointsAre(dc.Records()[0].points, {{7, 100}, {10, 97}, {13, 100}, {10, 103}}));
    EXPECT_TRUE(PointsAre(dc.Records()[1].points, {{47, 80}, {50, 77}, {53, 80}, {50, 83}}));
    EXPECT_EQ(dc.Records()[0].brush.crColor, 0x000000FFu);
    EXPECT_EQ(dc.Records()[2].op, DcOp::Line);
    EXPECT_TRUE(PointsAre(dc.Records()[2].points, {{10, 100}, {50, 80}}));
    EXPECT_EQ(dc.Records()[2].pen.crColor, 0x000000FFu);
}

TEST_F(ShapeTest, SeriesLineShowsDiamondsInModeZeroOnly)
{
    CSeriesLineEntity line(CGePoint2d(10, 100), CGePoint2d(50, 120), true);
    // Every mode other than 0 drops the diamonds but still draws the line.
    for (int mode : {1, 2, 3, 4, 7}) {
        dc.Clear();
        line.Draw(dc, ctx, mode);
        EXPECT_EQ(dc.Count(DcOp::Polygon), 0u) << "mode " << mode;
        EXPECT_EQ(dc.Count(DcOp::Line), 1u) << "mode " << mode;
    }
    dc.Clear();
    // Turning markers off removes the diamonds in mode 0 as well.
    line.SetShowMarkers(false);
    line.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(DcOp::Polygon), 0u);
}

TEST_F(ShapeTest, SeriesLineSelectionMarksByState)
{
    CSeriesLineEntity line(CGePoint2d(10, 100), CGePoint2d(50, 120), true);
    line.SetSelectionState(kSelSingle);
    line.DrawSelection(dc, ctx);
    // One point selected: only that point (the piece's second end) is marked, nothing at the
    // previous point.
    EXPECT_EQ(dc.Count(DcOp::FrameRect), 0u);
    // No frame rectangle is drawn for either selection state; only handles appear.
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {{50, 80}}));

    dc.Clear();
    line.SetSelectionState(kSelSeries);
    line.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(DcOp::FrameRect), 0u);
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {{10, 100}, {50, 80}}));

    dc.Clear();
    line.SetSelectionState(kSelNone);
    line.DrawSelection(dc, ctx);
    // kSelNone produces no operations at all.
    EXPECT_EQ(dc.Count(), 0u);
}

TEST_F(ShapeTest, SeriesLinesInALayeredPaintAreDrawnAndHitAtTheirOwnPixelEnds)
{
    // A series of pieces at fractional positions, painted by the layered group on a device of
    // whole pixels: plain pens come out as one polyline, dashed ones piece by piece, and either
    // way through the points each piece hit tests with.
    SetScale(0.37);
    // Under scale 0.37 these world points fall between whole pixels, so rounding decides where
    // each end lands.
    const CGePoint2d pts[] = {{3.1, 10.2}, {9.7, 31.9}, {15.05, 4.4}, {22.6, 18.8}, {30.3, 9.9}};
    for (const int style : {PS_SOLID, PS_DASH}) {
        SCOPED_TRACE(style);
        CLayeredEntityGroup group(true);
        std::vector<CSeriesLineEntity*> pieces;
        // Five points give four pieces, each sharing an end with the next.
        for (std::size_t i = 0; i + 1 < std::size(pts); ++i) {
            auto* e = new CSeriesLineEntity(pts[i], pts[i + 1], false);
            e->SetElementKind(kKindDataPoint);
            e->SetPenStyle(style);
            group.Add(e);
            pieces.push_back(e);
        }
        dc.Clear();
        // Whole-pixel drawing makes the recorded points the rounded ones the device would really
        // use.
        dc.SetDrawsWholePixels(true);
        group.Draw(dc, ctx, kDrawNormal);
        std::vector<POINT> drawn;
        for (const DcRecord& r : dc.Records()) {
            ASSERT_TRUE(r.op == DcOp::Polyline || r.op == DcOp::Line) << DcOpName(r.op);
            EXPECT_EQ(r.pen.nStyle, style);
            for (const POINT& p : r.points)
                if (drawn.empty() || !SamePoint(drawn.back(), p)) drawn.push_back(p);
        }
        // Solid pieces merge into one polyline, while dashed ones stay as one line per piece.
        EXPECT_EQ(dc.Count(), style == PS_SOLID ? 1u : pieces.size());
        std::vector<POINT> own;
        for (CSeriesLineEntity* e : pieces) {
            const CLineEntity::PixelEnds ends = e->GetPixelEnds(ctx);
            // The chain takes the first piece's a and then every piece's b. PointsAre therefore
            // also confirms that neighbouring pieces meet at the same pixel.
            if (own.empty()) own.push_back(ends.a);
            own.push_back(ends.b);
            // Each piece must be hit at its own pixel ends, the same points the paint used.
            EXPECT_TRUE(e->HitTest(ends.a.x, ends.a.y, ctx));
            EXPECT_TRUE(e->HitTest(ends.b.x, ends.b.y, ctx));
        }
        EXPECT_TRUE(PointsAre(drawn, own));
    }
}

// ---- Curve --------------------------------------------------------------------------------

TEST_F(ShapeTest, CurveThroughThreePointsDrawsOneCurveAndThreeDiamonds)
{
    // The world points map to pixels (10, 100), (60, 50) and (110, 100).
    CCurveEntity curve(NewPoints({{10, 100}, {60, 150}, {110, 100}}), 3, true);
    curve.SetLineColor(0x00008000);
    curve.Draw(dc, ctx, kDrawNormal);
    const auto diamonds = Ops(dc, DcOp::Polygon);
    ASSERT_EQ(diamonds.size(), 3u);
    // Point 1 of the middle diamond is its top vertex, 3 pixels above (60, 50).
    EXPECT_TRUE(SamePoint(diamonds[1].Point(1), POINT{60, 47}));
    const auto curves = Ops(dc, DcOp::PolyBezier);
    ASSERT_EQ(curves.size(), 1u);
    // The Bezier starts and ends on the first and last pixel points.
    EXPECT_TRUE(SamePoint(curves[0].points.front(), POINT{10, 100}));
    EXPECT_TRUE(SamePoint(curves[0].points.back(), POINT{110, 100}));
    EXPECT_EQ(curves[0].pen.crColor, 0x00008000u);
    EXPECT_EQ(curves[0].pen.nStyle, PS_SOLID);
    // The markers come first, so the curve lies over them.
    EXPECT_EQ(dc.Records().back().op, DcOp::PolyBezier);
}

TEST_F(ShapeTest, CurveWithoutMarkersOrOutsideModeZeroDrawsOnlyTheCurve)
{
    CCurveEntity plain(NewPoints({{10, 100}, {60, 150}, {110, 100}}), 3, false);
    plain.Draw(dc, ctx, kDrawNormal);
    EXPECT_EQ(dc.Count(DcOp::Polygon), 0u);
    EXPECT_EQ(dc.Count(DcOp::PolyBezier), 1u);

    dc.Clear();
    // In XOR outline mode the markers drop out, even though they are switched on.
    CCurveEntity marked(NewPoints({{10, 100}, {60, 150}, {110, 100}}), 3, true);
    marked.SetPenStyle(PS_DASH);
    marked.Draw(dc, ctx, kDrawXorOutline);
    EXPECT_EQ(dc.Count(DcOp::Polygon), 0u);
    ASSERT_EQ(dc.Count(DcOp::PolyBezier), 1u);
    // Solid and copied whatever the pen and mode; the mode is restored afterwards.
    EXPECT_EQ(Ops(dc, DcOp::PolyBezier)[0].pen.nStyle, PS_SOLID);
    EXPECT_EQ(Ops(dc, DcOp::PolyBezier)[0].rop2, R2_COPYPEN);
    EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
}

TEST_F(ShapeTest, EmptyCurveDrawsNothingAndIsNeverHit)
{
    // A null array with a count of 0 must be safe to draw, select and hit test, and must produce
    // nothing.
    CCurveEntity empty(nullptr, 0, true);
    empty.Draw(dc, ctx, kDrawNormal);
    empty.SetSelectionState(kSelSingle);
    empty.DrawSelection(dc, ctx);
    EXPECT_EQ(dc.Count(), 0u);
    EXPECT_FALSE(empty.HitTest(0, 200, ctx));
}

TEST_F(ShapeTest, CurveIsHitWithinThreePixelsOfThePolylineThroughItsPoints)
{
    // Pixels (10, 100) -> (110, 100) -> (110, 40).
    CCurveEntity curve(NewPoints({{10, 100}, {110, 100}, {110, 160}}), 3, false);
    // The tolerance is three pixels from the polyline: y 103 hits and 104 misses on the flat part,
    // and x 113 hits and 114 misses on the vertical part. The start extends the same three pixels,
    // so (7, 100) hits and (6, 100) misses.
    for (auto [x, y, hit] : {std::tuple{60, 100, true},
                             {60, 103, true},
                             {60, 104, false},
                             {113, 70, true},
                             {114, 70, false},
                             {7, 100, true},
                             {6, 100, false},
                             {10, 200, false}}) {
        EXPECT_EQ(curve.HitTest(x, y, ctx), hit) << x << "," << y;
    }
    // Not at the world origin, where the inherited line ends lie.
    EXPECT_FALSE(curve.HitTest(0, 200, ctx));
}

TEST_F(ShapeTest, CurveHandlesSitAtItsPointsOrAtItsFirstPoint)
{
    CCurveEntity curve(NewPoints({{10, 100}, {60, 150}, {110, 100}}), 3, true);
    curve.SetSelectionState(kSelSingle);
    curve.DrawSelection(dc, ctx);
    // kSelSingle puts a handle on every point, while kSelSeries puts one only on the first point.
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {{10, 100}, {60, 50}, {110, 100}}));
    dc.Clear();
    curve.SetSelectionState(kSelSeries);
    curve.DrawSelection(dc, ctx);
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {{10, 100}}));
}

TEST_F(ShapeTest, CurveMovesEveryPointAndClonesItsOwnArray)
{
    CCurveEntity curve(NewPoints({{10, 100}, {60, 150}}), 2, true);
    // The clone is taken before the moves, so it must keep the original coordinates in a separate
    // array.
    std::unique_ptr<CChartEntity> copy = curve.Clone();
    // MoveBy (5, -5) and then MoveFromTo with difference (1, 2) take point 1 from (60, 150) to
    // (66, 147) and point 0 from (10, 100) to (16, 97), which gives the box's xMin of 16.
    curve.MoveBy(CGeVector2d(5, -5));
    curve.MoveFromTo(CGePoint2d(1, 1), CGePoint2d(2, 3));
    EXPECT_DOUBLE_EQ(curve.GetPoints()[1].x, 66.0);
    EXPECT_DOUBLE_EQ(curve.GetPoints()[1].y, 147.0);
    auto* c = dynamic_cast<CCurveEntity*>(copy.get());
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->GetPointCount(), 2);
    EXPECT_NE(c->GetPoints(), curve.GetPoints());
    EXPECT_DOUBLE_EQ(c->GetPoints()[1].x, 60.0);
    CGeBox2d box;
    curve.GetBoundingBox(box);
    EXPECT_FLOAT_EQ(box.xMin(), 16.0f);
    EXPECT_FLOAT_EQ(box.yMax(), 147.0f);
}

// ---- Every class ---------------------------------------------------------------------------

struct Maker {
    // The name is the string expected back from GetClassName.
    const char* name;
    std::function<CChartEntity*()> make;
};

std::vector<Maker> AllShapes()
{
    // Shared corner points and depth used by several of the makers below.
    const CGePoint2d a(10, 150);
    const CGePoint2d b(90, 60);
    const CGeVector2d d(6, 6);
    return {
        {"CBox3DEntity", [=] { return new CBox3DEntity(a, b, d, true, true); }},
        {"CPieEntity",
         [] {
             return new CPieEntity({50, 100}, {90, 100}, {50, 140});
         }},
        {"CPie3DEntity",
         [] {
             return new CPie3DEntity({10, 120}, {90, 80}, {90, 100}, {10, 100}, {0, -20});
         }},
        {"CAreaBandEntity",
         [] {
             return new CAreaBandEntity({10, 60}, {90, 70}, {10, 120}, {90, 100});
         }},
        {"CAreaSegmentEntity",
         [] {
             return new CAreaSegmentEntity({10, 60}, {90, 90});
         }},
        {"CSeriesLineEntity", [=] { return new CSeriesLineEntity(a, b, true); }},
        {"CCurveEntity",
         [] {
             return new CCurveEntity(NewPoints({{10, 60}, {50, 90}}), 2, true);
         }},
        {"CAxisEntity",
         [] {
             // By the axis tests' reading, this is end 110, start 10, major step 20, minor step 5,
             // lengths 3 and 2, and tick types 3 and 1.
             return new CAxisEntity({10, 10}, {10, 110}, 110, 10, 20, 5, 3, 2, 3, 1);
         }},
        {"CGridLinesEntity", [=] { return new CGridLinesEntity(a, b, 90, 10, 20, 1); }},
        {"CGridLines3DEntity", [=] { return new CGridLines3DEntity(a, b, d, 150, 60, 30, 2); }},
        {"CWalls3DEntity", [=] { return new CWalls3DEntity(a, b, d, 1); }},
        {"CScaleLabelsEntity", [=] { return new CScaleLabelsEntity(a, b, 20, 1, false); }},
    };
}

TEST_F(ShapeTest, EveryClassClonesIntoItsOwnClassWithANewIdentifierAndTheSamePicture)
{
    for (const Maker& m : AllShapes()) {
        std::unique_ptr<CChartEntity> e(m.make());
        e->SetLineColor(0x00123456);
        e->SetFillColor(0x00654321);
        // The first index is read back as the series index, 2.
        e->SetIndices(2, 3);
        e->SetValue(4.5);
        std::unique_ptr<CChartEntity> c = e->Clone();
        EXPECT_STREQ(c->GetClassName(), m.name);
        // The clone must get a fresh identifier while keeping the series index and value.
        EXPECT_NE(c->GetId(), e->GetId()) << m.name;
        EXPECT_EQ(c->GetSeriesIndex(), 2) << m.name;
        EXPECT_EQ(c->GetValue(), 4.5) << m.name;

        CRecordingDC d1, d2;
        e->Draw(d1, ctx, kDrawNormal);
        c->Draw(d2, ctx, kDrawNormal);
        ASSERT_EQ(d1.Count(), d2.Count()) << m.name;
        // A non-zero count guarantees that each maker draws something, so matching counts cannot
        // pass vacuously.
        EXPECT_GT(d1.Count(), 0u) << m.name;
        for (size_t i = 0; i < d1.Count(); ++i) {
            EXPECT_EQ(d1.Records()[i].op, d2.Records()[i].op) << m.name;
            EXPECT_TRUE(PointsAre(d1.Records()[i].points, d2.Records()[i].points)) << m.name;
            EXPECT_EQ(d1.Records()[i].pen, d2.Records()[i].pen) << m.name;
            EXPECT_EQ(d1.Records()[i].brush, d2.Records()[i].brush) << m.name;
        }
    }
}

TEST_F(ShapeTest, EveryClassDrawsNothingWhenHiddenInAnyMode)
{
    for (const Maker& m : AllShapes()) {
        std::unique_ptr<CChartEntity> e(m.make());
        e->SetVisible(false);
        // dc is not cleared between makers, so the final count of zero covers every class and
        // every mode.
        for (int mode : {0, 1, 2, 3, 4, 9}) e->Draw(dc, ctx, mode);
        EXPECT_EQ(dc.Count(), 0u) << m.name;
    }
}

TEST_F(ShapeTest, EveryClassLeavesTheDeviceContextAsItFoundIt)
{
    const CPen myPen(PS_SOLID, 1, 0x00ABCDEF);
    const CBrush myBrush(0x00FEDCBA);
    dc.SelectObject(&myPen);
    dc.SelectObject(&myBrush);
    for (const Maker& m : AllShapes()) {
        std::unique_ptr<CChartEntity> e(m.make());
        e->SetBorderShown(true);
        for (int mode : {0, 1, 2, 3, 4, 9}) {
            e->Draw(dc, ctx, mode);
            // After each draw, the pen, brush and raster mode selected beforehand must be back in
            // place.
            EXPECT_EQ(dc.GetCurrentPen(), &myPen) << m.name << " mode " << mode;
            EXPECT_EQ(dc.GetCurrentBrush(), &myBrush) << m.name << " mode " << mode;
            EXPECT_EQ(dc.GetROP2(), R2_COPYPEN) << m.name << " mode " << mode;
        }
    }
}

TEST_F(ShapeTest, XorOutlineModeDrawsDottedBlackUnderXorWithAHollowFill)
{
    for (const Maker& m : AllShapes()) {
        std::unique_ptr<CChartEntity> e(m.make());
        dc.Clear();
        e->Draw(dc, ctx, kDrawXorOutline);
        for (const DcRecord& r : dc.Records()) {
            // Text and Bezier records keep their own drawing rules in this mode, so they are left
            // out of the checks.
            if (r.op == DcOp::DrawText || r.op == DcOp::PolyBezier)
                continue;  // texts and the curve library's spline keep their own rules
            EXPECT_EQ(r.rop2, R2_XORPEN) << m.name;
            // An area piece has no outline pen of its own in these modes: its fill keeps the
            // device context's pen.
            const bool bAreaFill =
                r.op == DcOp::Polygon && std::string(m.name).rfind("CArea", 0) == 0;
            if (r.HasOutline() && !bAreaFill) {
                EXPECT_EQ(r.pen.nStyle, PS_DOT) << m.name;
                EXPECT_EQ(r.pen.crColor, 0u) << m.name;
            }
            // Apart from lines and arcs, every record must be drawn hollow.
            if (r.op != DcOp::Line && r.op != DcOp::Arc) {
                EXPECT_FALSE(r.HasFill()) << m.name << " " << DcOpName(r.op);
            }
        }
    }
}

}  // namespace
