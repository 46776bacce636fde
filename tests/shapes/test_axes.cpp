// Axis with its ticks, 2-D and 3-D gridlines, and the walls of 3-D plot areas.
#include <cmath>
#include <limits>

#include "ShapeTestSupport.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"

namespace {

// NaN and infinity serve as unusable values for the start, the end and the step.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Axis -----------------------------------------------------------------------------------

// 20 pixels per world unit, so half a unit is 10 pixels.
class AxisTest : public ShapeTest {
protected:
    // The expected pixels below are written through P from the support header rather than as
    // literals, so they follow this scale.
    AxisTest() { SetScale(0.05); }
    // The tick lines drawn (every line after the axis line).
    std::vector<DcRecord> Ticks() const
    {
        // The axis line is the first Line record, as the first test asserts, so removing it leaves
        // only ticks; an empty list is returned unchanged.
        auto lines = Ops(dc, DcOp::Line);
        if (!lines.empty()) lines.erase(lines.begin());
        return lines;
    }
};

TEST_F(AxisTest, MajorTicksAcrossAVerticalAxisAtEveryStepUpToTheEnd)
{
    // Reading the arguments as the unusable-range test labels them: end 10, start 0, major step 2,
    // minor step 0, major length 0.5, minor length 0, then the major and minor tick types.
    CAxisEntity axis(CGePoint2d(0, 0), CGePoint2d(0, 10), 10, 0, 2, 0, 0.5, 0, kTickCross,
                     kTickNone);
    axis.Draw(dc, ctx, kDrawNormal);
    const auto lines = Ops(dc, DcOp::Line);
    // The seven lines are the axis plus ticks at 0, 2, 4, 6, 8 and 10, so the end value gets a
    // tick too.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_TRUE(PointsAre(lines[0].points, {P(0, 0), P(0, 10)}));  // the axis line first
    const auto ticks = Ticks();
    // A cross tick reaches the major length, 0.5, on each side of the axis.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(PointsAre(ticks[i].points, {P(-0.5, 2 * i), P(0.5, 2 * i)})) << i;
}

TEST_F(AxisTest, MinorTicksFollowTheMajorsOnTheirOwnSide)
{
    // A minor step of 0.5 across 0 to 10 yields 21 minor ticks of length 0.25.
    CAxisEntity axis(CGePoint2d(0, 0), CGePoint2d(0, 10), 10, 0, 2, 0.5, 0.5, 0.25, kTickCross,
                     kTickPositive);
    axis.Draw(dc, ctx, kDrawNormal);
    const auto ticks = Ticks();
    // The majors are drawn first and then the minors, and minors are drawn even where they
    // coincide with a major, such as at 0 and 2.
    ASSERT_EQ(ticks.size(), 6u + 21u);
    for (int i = 0; i < 21; ++i) {
        EXPECT_TRUE(PointsAre(ticks[6 + i].points, {P(0, 0.5 * i), P(0.25, 0.5 * i)})) << i;
        // On a vertical axis the positive side is toward greater x.
        EXPECT_GT(ticks[6 + i].points[1].x, ticks[6 + i].points[0].x);  // right of the axis
    }
}

TEST_F(AxisTest, TickTypesPlaceTicksOnEitherSideOfEitherAxis)
{
    struct Case {
        bool vertical;
        int type;
        CGePoint2d from, to;  // the tick at value 1
    };
    // On a vertical axis positive means +x and negative -x; on a horizontal axis positive means +y
    // and negative -y. A horizontal cross tick runs from +y to -y.
    const Case cases[] = {
        {true, kTickPositive, {0, 1}, {0.5, 1}},   {true, kTickNegative, {-0.5, 1}, {0, 1}},
        {true, kTickCross, {-0.5, 1}, {0.5, 1}},   {false, kTickPositive, {1, 0}, {1, 0.5}},
        {false, kTickNegative, {1, 0}, {1, -0.5}}, {false, kTickCross, {1, 0.5}, {1, -0.5}},
    };
    for (const Case& c : cases) {
        dc.Clear();
        const CGePoint2d end = c.vertical ? CGePoint2d(0, 2) : CGePoint2d(2, 0);
        // Start and end are both 1 with step 1, which leaves exactly one major tick; minor ticks
        // are off.
        CAxisEntity axis(CGePoint2d(0, 0), end, 1, 1, 1, 0, 0.5, 0, c.type, kTickNone);
        axis.Draw(dc, ctx, kDrawNormal);
        const auto ticks = Ticks();
        ASSERT_EQ(ticks.size(), 1u) << c.vertical << " " << c.type;
        EXPECT_TRUE(PointsAre(ticks[0].points, {P(c.from.x, c.from.y), P(c.to.x, c.to.y)}))
            << c.vertical << " " << c.type;
    }
    // Tick types 0, 4 and -1, used for both majors and minors, must give no ticks at all.
    for (int type : {0, 4, -1}) {
        dc.Clear();
        CAxisEntity axis(CGePoint2d(0, 0), CGePoint2d(0, 2), 2, 0, 1, 1, 0.5, 0.5, type, type);
        axis.Draw(dc, ctx, kDrawNormal);
        EXPECT_TRUE(Ticks().empty()) << type;
    }
}

TEST_F(AxisTest, HiddenBorderDrawsTheLineButNoTicks)
{
    CAxisEntity axis(CGePoint2d(0, 0), CGePoint2d(0, 10), 10, 0, 2, 0.5, 0.5, 0.25, kTickCross,
                     kTickPositive);
    axis.SetBorderShown(false);
    axis.Draw(dc, ctx, kDrawNormal);
    // With the border hidden, the axis line is still drawn with an outline, but every tick is
    // dropped.
    EXPECT_EQ(dc.Count(DcOp::Line), 1u);
    EXPECT_TRUE(dc.Records()[0].HasOutline());
}

TEST_F(AxisTest, UnusableStepsOrRangesDrawNoTicksAndEnd)
{
    struct Case {
        double start, end, step;
    };
    // The cases cover zero, negative, NaN and infinite steps, NaN or infinite limits, and a start
    // that lies above the end.
    const Case cases[] = {{0, 10, 0},    {0, 10, -2},  {0, 10, kNaN},  {0, 10, kInf},
                          {kNaN, 10, 2}, {0, kInf, 2}, {-kInf, 10, 2}, {10, 0, 2}};
    for (const Case& c : cases) {
        dc.Clear();
        // The major and minor steps share the bad value, so both tick loops are exercised.
        CAxisEntity axis(CGePoint2d(0, 0), CGePoint2d(0, 10), c.end, c.start, c.step, c.step, 0.5,
                         0.5, kTickCross, kTickCross);
        axis.Draw(dc, ctx, kDrawNormal);
        EXPECT_TRUE(Ticks().empty()) << c.start << " " << c.end << " " << c.step;
    }
    // A step below the resolution of the values: one tick, then the loop stops.
    dc.Clear();
    // In double precision 1e20 + 1 equals 1e20, so the value cannot advance. The test expects
    // exactly one tick, read through GetTicks without drawing.
    CAxisEntity tiny(CGePoint2d(0, 0), CGePoint2d(0, 10), 2e20, 1e20, 1, 0, 0.5, 0, kTickCross,
                     kTickNone);
    EXPECT_EQ(tiny.GetTicks().size(), 1u);
}

TEST_F(AxisTest, BoundingBoxWidensAcrossTheAxisByTheMajorLength)
{
    CAxisEntity vertical(CGePoint2d(1, 0), CGePoint2d(1, 10), 10, 0, 2, 0, 0.5, 0, kTickPositive,
                         kTickNone);
    CGeBox2d box;
    vertical.GetBoundingBox(box);
    // The box widens by the major length on both sides of the axis, 0.5 to 1.5, even though the
    // ticks are only positive.
    EXPECT_FLOAT_EQ(box.xMin(), 0.5f);
    EXPECT_FLOAT_EQ(box.xMax(), 1.5f);
    EXPECT_FLOAT_EQ(box.yMin(), 0.0f);
    EXPECT_FLOAT_EQ(box.yMax(), 10.0f);

    CAxisEntity horizontal(CGePoint2d(0, 1), CGePoint2d(10, 1), 10, 0, 2, 0, 0.5, 0, kTickPositive,
                           kTickNone);
    // The same widening applies to a horizontal axis, this time in y.
    horizontal.GetBoundingBox(box);
    EXPECT_FLOAT_EQ(box.xMin(), 0.0f);
    EXPECT_FLOAT_EQ(box.yMin(), 0.5f);
    EXPECT_FLOAT_EQ(box.yMax(), 1.5f);

    // Hit within that box, edges included (pixel x 10 .. 30 for x 0.5 .. 1.5).
    const POINT mid = P(1, 5);
    // Both box edges are hit. One pixel past the right edge misses, and so does one pixel below y
    // = 0, since pixel rows grow downward.
    EXPECT_TRUE(vertical.HitTest(P(0.5, 5).x, mid.y, ctx));
    EXPECT_TRUE(vertical.HitTest(P(1.5, 5).x, mid.y, ctx));
    EXPECT_FALSE(vertical.HitTest(P(1.5, 5).x + 1, mid.y, ctx));
    EXPECT_FALSE(vertical.HitTest(mid.x, P(1, 0).y + 1, ctx));
}

TEST_F(AxisTest, SelectionHandlesAtBothAxisEnds)
{
    CAxisEntity axis(CGePoint2d(0, 0), CGePoint2d(0, 10), 10, 0, 2, 0, 0.5, 0, kTickPositive,
                     kTickNone);
    axis.SetSelectionState(kSelSingle);
    axis.DrawSelection(dc, ctx);
    // The handles sit at the two axis ends only, with none on the ticks.
    EXPECT_TRUE(PointsAre(HandleCentres(dc), {P(0, 0), P(0, 10)}));
}

// ---- Gridlines --------------------------------------------------------------------------------

TEST_F(ShapeTest, GridlinesAtEveryStepIncludingTheEnd)
{
    // Vertical lines over x = 0 .. 100, y = 50 .. 150 (pixels y 150 .. 50).
    CGridLinesEntity grid(CGePoint2d(0, 150), CGePoint2d(100, 50), 100, 0, 50, kGridVertical);
    // Values 0 to 100 in steps of 50 give lines at 0, 50 and 100, so the end is included.
    grid.Draw(dc, ctx, kDrawNormal);
    const auto lines = Ops(dc, DcOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PointsAre(lines[i].points, {{50 * i, 150}, {50 * i, 50}})) << i;

    dc.Clear();
    // Horizontal rows at values 50, 100 and 150 map to pixel rows 150, 100 and 50. The pixels
    // throughout these gridline tests match pixel y = 200 - world y.
    CGridLinesEntity rows(CGePoint2d(0, 150), CGePoint2d(100, 50), 150, 50, 50, kGridHorizontal);
    rows.Draw(dc, ctx, kDrawNormal);
    const auto hlines = Ops(dc, DcOp::Line);
    ASSERT_EQ(hlines.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(PointsAre(hlines[i].points, {{0, 150 - 50 * i}, {100, 150 - 50 * i}})) << i;
}

TEST_F(ShapeTest, GridlineIsHitOnePixelBesideItButNotTwo)
{
    CGridLinesEntity grid(CGePoint2d(0, 150), CGePoint2d(100, 50), 100, 0, 50, kGridVertical);
    // Across a line the tolerance is one pixel either way. Along the line there is none: row 49 is
    // past the end at row 50. x = 101 is one pixel beside the last line, while 25 lies between two
    // lines.
    for (auto [x, y, hit] : {std::tuple{50, 100, true},
                             {51, 100, true},
                             {49, 100, true},
                             {52, 100, false},
                             {48, 100, false},
                             {50, 50, true},
                             {50, 49, false},
                             {101, 120, true},
                             {102, 120, false},
                             {25, 100, false}}) {
        EXPECT_EQ(grid.HitTest(x, y, ctx), hit) << x << "," << y;
    }
    CGridLinesEntity rows(CGePoint2d(0, 150), CGePoint2d(100, 50), 150, 50, 50, kGridHorizontal);
    // The row at value 100 is at pixel 100, so 101 hits and 102 misses. x = 101 lies past the
    // right end at 100 and misses.
    EXPECT_TRUE(rows.HitTest(30, 101, ctx));
    EXPECT_FALSE(rows.HitTest(30, 102, ctx));
    EXPECT_FALSE(rows.HitTest(101, 100, ctx));
}

TEST_F(ShapeTest, GridlineHandlesAtBothEndsOfEveryLine)
{
    CGridLinesEntity grid(CGePoint2d(0, 150), CGePoint2d(100, 50), 100, 0, 50, kGridVertical);
    grid.SetSelectionState(kSelSingle);
    grid.DrawSelection(dc, ctx);
    // Each line gets a handle at both ends, with the lines taken in value order.
    EXPECT_TRUE(PointsAre(HandleCentres(dc),
                          {{0, 150}, {0, 50}, {50, 150}, {50, 50}, {100, 150}, {100, 50}}));
}

TEST_F(ShapeTest, GridlinesWithUnusableStepOrOrientationDrawNothingAndAreNotHit)
{
    // Steps of zero, negative and NaN, and orientations 0 and 3, must all give no drawing at all
    // and no hits, even where a line would sit.
    for (auto [step, orientation] :
         {std::pair{0.0, 1}, {-50.0, 2}, {kNaN, 1}, {50.0, 0}, {50.0, 3}}) {
        dc.Clear();
        CGridLinesEntity grid(CGePoint2d(0, 150), CGePoint2d(100, 50), 100, 0, step, orientation);
        grid.Draw(dc, ctx, kDrawNormal);
        EXPECT_EQ(dc.Count(), 0u) << step << " " << orientation;
        EXPECT_FALSE(grid.HitTest(0, 100, ctx));
        EXPECT_FALSE(grid.HitTest(50, 100, ctx));
    }
}

// ---- 3-D gridlines ----------------------------------------------------------------------------

TEST_F(ShapeTest, Gridlines3DRunBackAlongTheDepthThenAcrossTheBackWall)
{
    const CGeVector2d d(10, 10);
    // The depth (10, 10) moves the back wall up and to the right. Each value produces two lines,
    // so three values give six.
    CGridLines3DEntity grid(CGePoint2d(0, 150), CGePoint2d(100, 50), d, 100, 0, 50, kGridVertical);
    grid.Draw(dc, ctx, kDrawNormal);
    const auto lines = Ops(dc, DcOp::Line);
    ASSERT_EQ(lines.size(), 6u);
    // x = 50: A (50, 50), B (60, 60), C (60, 160).
    EXPECT_TRUE(PointsAre(lines[2].points, {P(50, 50), P(60, 60)}));
    EXPECT_TRUE(PointsAre(lines[3].points, {P(60, 60), P(60, 160)}));

    dc.Clear();
    CGridLines3DEntity rows(CGePoint2d(0, 150), CGePoint2d(100, 50), d, 150, 50, 50,
                            kGridHorizontal);
    rows.Draw(dc, ctx, kDrawNormal);
    const auto hlines = Ops(dc, DcOp::Line);
    ASSERT_EQ(hlines.size(), 6u);
    // y = 100: A (0, 100), B (10, 110), C (110, 110).
    EXPECT_TRUE(PointsAre(hlines[2].points, {P(0, 100), P(10, 110)}));
    EXPECT_TRUE(PointsAre(hlines[3].points, {P(10, 110), P(110, 110)}));
}

TEST_F(ShapeTest, Gridlines3DAreHitOnTheBackWallPartOnly)
{
    CGridLines3DEntity grid(CGePoint2d(0, 150), CGePoint2d(100, 50), CGeVector2d(10, 10), 100, 0,
                            50, kGridVertical);
    // Pixel x = 60 is the back-wall line for x = 50, so hits there keep the one-pixel tolerance.
    // Pixel (55, 145) is world (55, 55) on the floor part, and (50, 150) is the front end A;
    // neither is hit.
    EXPECT_TRUE(grid.HitTest(61, 100, ctx));  // beside the back-wall part at x = 60
    EXPECT_TRUE(grid.HitTest(59, 100, ctx));
    EXPECT_FALSE(grid.HitTest(62, 100, ctx));
    EXPECT_FALSE(grid.HitTest(55, 145, ctx));  // on the floor part
    EXPECT_FALSE(grid.HitTest(50, 150, ctx));  // its front end

    grid.SetSelectionState(kSelSingle);
    grid.DrawSelection(dc, ctx);
    const auto handles = HandleCentres(dc);
    // Twelve handles come from three values, two parts each and two ends per part. The middle
    // value's four handles repeat B as the end of one part and the start of the next.
    ASSERT_EQ(handles.size(), 12u);
    EXPECT_TRUE(PointsAre({handles[4], handles[5], handles[6], handles[7]},
                          {P(50, 50), P(60, 60), P(60, 60), P(60, 160)}));
}

// ---- Walls ----------------------------------------------------------------------------------

TEST_F(ShapeTest, WallSetsChooseTheFacesAndTheirOrder)
{
    const CGeVector2d d(10, 10);
    // The back face is the front rectangle shifted by the depth. The side face joins the left edge
    // x = 0 to its shifted copy, and the floor joins the bottom edge y = 50 to its shifted copy.
    const std::vector<POINT> back = {P(10, 160), P(110, 160), P(110, 60), P(10, 60)};
    const std::vector<POINT> side = {P(0, 150), P(10, 160), P(10, 60), P(0, 50)};
    const std::vector<POINT> floor = {P(0, 50), P(10, 60), P(110, 60), P(100, 50)};
    struct Case {
        int set;
        std::vector<std::vector<POINT>> faces;
    };
    const Case cases[] = {
        {1, {back, side}}, {2, {back, floor}}, {3, {floor}}, {4, {side}}, {0, {}}, {5, {}}};
    for (const Case& c : cases) {
        dc.Clear();
        CWalls3DEntity walls(CGePoint2d(0, 150), CGePoint2d(100, 50), d, c.set);
        walls.SetFillColor(0x00C0C0C0);
        walls.Draw(dc, ctx, kDrawNormal);
        // The record count must equal the number of faces, so no front face or outline is drawn as
        // a separate operation.
        ASSERT_EQ(dc.Count(), c.faces.size()) << c.set;
        for (size_t i = 0; i < c.faces.size(); ++i) {
            EXPECT_EQ(dc.Records()[i].op, DcOp::Polygon);
            EXPECT_TRUE(PointsAre(dc.Records()[i].points, c.faces[i])) << c.set << " " << i;
            EXPECT_EQ(dc.Records()[i].brush.crColor, 0x00C0C0C0u);
        }
    }
}

TEST_F(ShapeTest, WallsAreHitOnTheirFrontRectangle)
{
    CWalls3DEntity walls(CGePoint2d(0, 150), CGePoint2d(100, 50), CGeVector2d(10, 10), 1);
    // The hit region is the front rectangle, pixels (0, 50) to (100, 150) with edges included;
    // (105, 45) is world (105, 155) on the back wall.
    EXPECT_TRUE(walls.HitTest(0, 50, ctx));
    EXPECT_TRUE(walls.HitTest(100, 150, ctx));
    EXPECT_FALSE(walls.HitTest(105, 45, ctx));  // on the back wall, behind the front plane
    walls.SetBorderShown(false);
    walls.Draw(dc, ctx, kDrawNormal);
    // With the border hidden, every face is filled without an outline.
    for (const DcRecord& r : dc.Records()) EXPECT_FALSE(r.HasOutline());
}

}  // namespace
