// Pies (2-D and 3-D) and scatter charts: sectors from twelve o'clock counter-clockwise, the
// label anchor in the middle of the arc, x values from the category names, marker pieces and
// one curve per series.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/entities/shapes/CurveEntity.h"
#include "engine/entities/shapes/Pie3DEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "platform/recording_dc.h"
#include "tests/families/FamilyTestSupport.h"

using famtest::Box;
using famtest::BoxOf;
using famtest::Chart;

namespace {

// A zero `tol` demands an exact match, since EXPECT_NEAR passes only when the difference is at
// most `tol`; the scatter tests use it for coordinates taken straight from the names and values.
void ExpectPoint(const CGePoint2d& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
}

// ---- 2-D pies --------------------------------------------------------------------------------------

TEST(Pies, OneOneTwoRunsFromTwelveToNineToSixAndBack)
{
    // Only series 0 is drawn, however many series exist; a negative value counts by its size.
    for (const famtest::Table& t :
         {famtest::Table{{1, 1, 2}}, famtest::Table{{-1, 1, 2}, {7, 8, 9}}}) {
        Chart c(19, t);
        c.Build();
        // The pie is centred on the world origin with a radius of half the plot width. Values 1,
        // 1, 2 total 4, so the shares are 90, 90 and 180 degrees, laid counter-clockwise from (0,
        // r). In the second table the -1 counts as 1, which gives the same angles, and the row 7,
        // 8, 9 adds nothing.
        const double r = c.Layout().m_nPlotWidth / 2.0;
        auto slices = c.Points<CPieEntity>();
        ASSERT_EQ(slices.size(), 3u);
        for (auto* s : slices) ExpectPoint(s->GetCentre(), 0, 0);
        ExpectPoint(slices[0]->GetStart(), 0, r);
        ExpectPoint(slices[0]->GetEnd(), -r, 0);
        ExpectPoint(slices[1]->GetStart(), -r, 0);
        ExpectPoint(slices[1]->GetEnd(), 0, -r);
        // The start of slice 2 is not checked; its end back at twelve o'clock closes the circle.
        ExpectPoint(slices[2]->GetEnd(), 0, r);
        for (int i = 0; i < 3; ++i) {
            // The piece keeps the signed value (-1 in the second table), even though its angle
            // uses the size.
            EXPECT_EQ(slices[i]->GetValue(), t[0][i]);
            EXPECT_EQ(slices[i]->GetSeriesIndex(), 0);
            EXPECT_EQ(slices[i]->GetCategoryIndex(), i);
            // Colours follow the category, not the series, because one series fills the whole pie.
            EXPECT_EQ(slices[i]->GetFillColorRef(), c.wnd.GetCategoryColor(i));
        }
        // The legend lists the categories.
        EXPECT_EQ(c.OfKind(kKindLegendText).size(), 3u);
    }
}

// Only the sector count is checked here: the two values 1 and 3 must give two sectors for each of
// these types.
TEST(Pies, EveryTwoDimensionalPieTypeBuildsSectors)
{
    for (int type : {29, 30, 32}) {
        Chart c(type, {{1, 3}});
        c.Build();
        EXPECT_EQ(c.Points<CPieEntity>().size(), 2u) << type;
    }
}

// With a total of zero there are no shares, so no sector or label is built. The legend still gets
// one text per category and the chart keeps its title.
TEST(Pies, AllZeroDrawsNoSectorsButKeepsLegendAndTitle)
{
    Chart c(19, {{0, 0, 0}});
    c.Build();
    EXPECT_TRUE(c.OfKind(kKindDataPoint).empty());
    EXPECT_TRUE(c.OfKind(kKindDataLabel).empty());
    EXPECT_EQ(c.OfKind(kKindLegendText).size(), 3u);
    EXPECT_EQ(c.OfKind(kKindChartTitle).size(), 1u);
}

TEST(PieLabels, ReachOutwardFromTheMiddleOfTheArc)
{
    Chart c(19, {{1, 1, 2}});
    c.Build();
    // Pie labels take their width from the plot (0.15 W), not from their text. For slice 0, which
    // spans 90 to 180 degrees, the anchor at 135 degrees is (-q, q), where q = r / sqrt 2. The
    // corner of the box nearest the centre sits on that anchor.
    const double W = c.Layout().m_nPlotWidth;
    const double r = W / 2;
    const double h = c.PxY(c.TextHeight());
    const double q = r / std::numbers::sqrt2;
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 3u);
    // Slice 0 (12 to 9 o'clock): anchor at 135 degrees, the box to its left and above.
    Box b = BoxOf(*labels[0]);
    EXPECT_NEAR(b.right, -q, 1e-9);
    EXPECT_NEAR(b.left, -q - 0.15 * W, 1e-9);
    EXPECT_NEAR(b.bottom, q, 1e-9);
    EXPECT_NEAR(b.top, q + h, 1e-9);
    // Slice 1 (9 to 6 o'clock): anchor at 225 degrees, to the left and below.
    b = BoxOf(*labels[1]);
    EXPECT_NEAR(b.right, -q, 1e-9);
    EXPECT_NEAR(b.top, -q, 1e-9);
    EXPECT_NEAR(b.bottom, -q - h, 1e-9);
    // Slice 2 (a half circle from 6 o'clock): anchor at 3 o'clock, to the right.
    b = BoxOf(*labels[2]);
    EXPECT_NEAR(b.left, r, 1e-9);
    EXPECT_NEAR(b.right, r + 0.15 * W, 1e-9);
    EXPECT_EQ(labels[2]->GetText(), "2");
    EXPECT_EQ(labels[2]->GetCategoryIndex(), 2);
}

TEST(PieLabels, OneValueIsAFullCircleLabelledOppositeItsStart)
{
    Chart c(19, {{5}});
    c.Build();
    // A single value makes a sector of 360 degrees that starts and ends at (0, r). The middle of
    // its arc is 270 degrees, so the anchor is (0, -r).
    const double r = c.Layout().m_nPlotWidth / 2.0;
    auto slices = c.Points<CPieEntity>();
    ASSERT_EQ(slices.size(), 1u);
    ExpectPoint(slices[0]->GetStart(), 0, r);
    ExpectPoint(slices[0]->GetEnd(), 0, r);
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 1u);
    const Box b = BoxOf(*labels[0]);
    EXPECT_NEAR(b.top, -r, 1e-9);  // hangs below six o'clock
    EXPECT_NEAR(b.bottom, -r - c.PxY(c.TextHeight()), 1e-9);
    // The test only requires one vertical edge on x = 0; it does not fix the side of the anchor
    // the box lies on.
    EXPECT_NEAR(std::min(std::fabs(b.left), std::fabs(b.right)), 0, 1e-9);
}

// ---- 3-D pies --------------------------------------------------------------------------------------

TEST(Pies3D, SectorsLieOnTheThirdEllipseAndHangDownByHalfThePlot)
{
    // In 3-D every sector shares the ellipse box from (-r, Hp/2) to (r, -Hp/2) and a depth of (0,
    // -Hp/2). The arc ends checked here lie at a vertical radius of r/3: slice 0 runs from (0,
    // r/3) to (-r, 0).
    Chart c(20, {{1, 1, 2}});
    c.Build();
    const double W = c.Layout().m_nPlotWidth;
    const double Hp = c.Layout().m_nPlotHeight;
    const double r = W / 2;
    auto slices = c.Points<CPie3DEntity>();
    ASSERT_EQ(slices.size(), 3u);
    for (auto* s : slices) {
        ExpectPoint(s->GetCorner1(), -r, Hp / 2);
        ExpectPoint(s->GetCorner2(), r, -Hp / 2);
        ExpectPoint(CGePoint2d(s->GetDepth().x, s->GetDepth().y), 0, -Hp / 2);
    }
    ExpectPoint(slices[0]->GetStart(), 0, r / 3);
    ExpectPoint(slices[0]->GetEnd(), -r, 0);
    ExpectPoint(slices[1]->GetEnd(), 0, -r / 3);
    ExpectPoint(slices[2]->GetEnd(), 0, r / 3);
    EXPECT_EQ(slices[1]->GetFillColorRef(), c.wnd.GetCategoryColor(1));
    EXPECT_EQ(slices[2]->GetValue(), 2);

    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 3u);
    // The label anchor is squeezed by the same third: (-q, q/3). The box is 0.1 W wide and 0.11 Hp
    // high, where the 2-D pie used 0.15 W and the text height.
    const double q = r / std::numbers::sqrt2;
    const Box b = BoxOf(*labels[0]);
    EXPECT_NEAR(b.right, -q, 1e-9);
    EXPECT_NEAR(b.left, -q - 0.1 * W, 1e-9);
    EXPECT_NEAR(b.bottom, q / 3, 1e-9);
    EXPECT_NEAR(b.top, q / 3 + 0.11 * Hp, 1e-9);
}

// ---- Scatter ---------------------------------------------------------------------------------------

struct XCase {
    std::vector<std::string> names;
    std::vector<double> x;
};

class ScatterX : public testing::TestWithParam<XCase> {};

TEST_P(ScatterX, PointsSitAtTheXValuesOfTheNames)
{
    // Each scatter mark is a zero-length piece at (x, value). Numeric names give their own x (1,
    // 2, 4); names that are not numbers fall back to the positions 1, 2, 3.
    Chart c(24, {{5, 6, 7}, {-1, 0, 1}});
    c.SetCategoryNames(GetParam().names);
    c.Build();
    auto marks = c.Points<CSeriesLineEntity>();
    ASSERT_EQ(marks.size(), 6u);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const CSeriesLineEntity* m = marks[i * 2 + j];
            // Rebuilds the table: series 0 is 5, 6, 7, so 5 + i; series 1 is -1, 0, 1, so i - 1.
            const double v = j == 0 ? 5 + i : i - 1;
            ExpectPoint(m->GetPoint1(), GetParam().x[i], v, 0);
            ExpectPoint(m->GetPoint2(), GetParam().x[i], v, 0);
            EXPECT_TRUE(m->GetShowMarkers());
            EXPECT_EQ(m->GetSeriesIndex(), j);
            EXPECT_EQ(m->GetCategoryIndex(), i);
            EXPECT_EQ(m->GetLineColorRef(), c.wnd.GetLegendColor(j));
        }
}

INSTANTIATE_TEST_SUITE_P(Names, ScatterX,
                         testing::Values(XCase{{"1", "2", "4"}, {1, 2, 4}},
                                         XCase{{"a", "b", "c"}, {1, 2, 3}}));

// Each series becomes one curve through all its points, with x taken from the names. The curve
// reports category index 3, one past the last category.
TEST(Scatter, SmoothCurvesOnePerSeriesWithAMarkerAtEveryPoint)
{
    for (int type : {25, 26}) {
        SCOPED_TRACE(type);
        Chart c(type, {{5, 6, 7}, {1, 3, 2}});
        c.SetCategoryNames({"1", "2", "4"});
        c.Build();
        auto curves = c.Points<CCurveEntity>();
        ASSERT_EQ(curves.size(), 2u);
        ASSERT_EQ(curves[1]->GetPointCount(), 3);
        ExpectPoint(curves[1]->GetPoints()[0], 1, 1, 0);
        ExpectPoint(curves[1]->GetPoints()[1], 2, 3, 0);
        ExpectPoint(curves[1]->GetPoints()[2], 4, 2, 0);
        EXPECT_EQ(curves[1]->GetShowMarkers(), type == 25);
        EXPECT_EQ(curves[1]->GetSeriesIndex(), 1);
        EXPECT_EQ(curves[1]->GetCategoryIndex(), 3);
        EXPECT_EQ(curves[1]->GetLineColorRef(), c.wnd.GetLegendColor(1));

        CRecordingDC dc;
        curves[0]->Draw(dc, c.wnd.GetPaintContext(), kDrawNormal);
        // With markers on, one diamond is drawn per point, so three for series 0.
        EXPECT_EQ(dc.Count(DcOp::Polygon), type == 25 ? 3u : 0u);  // diamonds
        EXPECT_GE(dc.Count(DcOp::PolyBezier), 1u);                 // the curve
    }
}

TEST(ScatterLabels, AboveOrBelowEveryPoint)
{
    for (int type : {24, 25, 26}) {
        SCOPED_TRACE(type);
        Chart c(type, {{5, -6}});
        c.SetCategoryNames({"2", "4"});
        c.Build();
        auto labels = c.Labels();
        ASSERT_EQ(labels.size(), 2u);
        // Boxes the size of their texts in the layout font, centred on the point's x.
        const double h = c.PxY(c.TextHeight());
        Box b = BoxOf(*labels[0]);
        // TextHeight() is an int, so TextHeight() / 2 is integer division: a text height of 15
        // gives a 7-pixel width per byte. The one-byte "5" is one such width wide and is centred
        // on x = 2.
        EXPECT_NEAR(b.left, 2 - c.PxX(c.TextHeight() / 2) / 2, 1e-9);
        EXPECT_NEAR(b.right, 2 + c.PxX(c.TextHeight() / 2) / 2, 1e-9);
        EXPECT_NEAR(b.bottom, 5, 1e-9);
        EXPECT_NEAR(b.top, 5 + h, 1e-9);
        b = BoxOf(*labels[1]);
        EXPECT_NEAR((b.left + b.right) / 2, 4, 1e-9);
        // "-6" is two bytes wide and hangs below its negative value.
        EXPECT_NEAR(b.right - b.left, c.PxX(c.TextHeight()), 1e-9);
        EXPECT_NEAR(b.top, -6, 1e-9);
        EXPECT_NEAR(b.bottom, -6 - h, 1e-9);
        EXPECT_EQ(labels[1]->GetText(), "-6");
    }
}

}  // namespace
