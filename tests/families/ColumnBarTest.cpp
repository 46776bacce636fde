// Columns and bars, flat and 3-D: corners (value end first), stacking, shares, face flags,
// depths, and the data labels measured with the layout font.
#include <gtest/gtest.h>

#include "engine/charts/scale/ValueScale.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"
#include "engine/entities/shapes/Box3DEntity.h"
#include "tests/families/FamilyTestSupport.h"

using famtest::Box;
using famtest::BoxOf;
using famtest::Chart;

namespace {

// Checks both world corners of a column or bar. On null, the ASSERT returns from this helper and
// skips the four comparisons.
void ExpectCorners(const CRectEntity* r, double x1, double y1, double x2, double y2)
{
    ASSERT_NE(r, nullptr);
    EXPECT_DOUBLE_EQ(r->GetCorner1().x, x1);
    EXPECT_DOUBLE_EQ(r->GetCorner1().y, y1);
    EXPECT_DOUBLE_EQ(r->GetCorner2().x, x2);
    EXPECT_DOUBLE_EQ(r->GetCorner2().y, y2);
}

// ---- Clustered --------------------------------------------------------------------------------------

TEST(Columns, ClusteredThreeSeriesAreAFifthOfACategoryWide)
{
    const famtest::Table t = {{10, 20}, {30, -40}, {5, 15}};
    Chart c(1, t);
    c.Build();
    // Points come category by category, so pts[i * 3 + j] is series j of category i.
    auto pts = c.Points<CRectEntity>();
    ASSERT_EQ(pts.size(), 6u);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(testing::Message() << "series " << j << " category " << i);
            const CRectEntity* r = pts[i * 3 + j];  // category by category
            // Each category spans one world unit split into S + 2 = 5 slots, and series j takes
            // slot j + 1; series 1 of category 1 runs from 1.4 to 1.6. Corner 1 is at the value
            // and corner 2 on zero.
            ExpectCorners(r, i + (j + 1) / 5.0, t[j][i], i + (j + 2) / 5.0, 0);
            EXPECT_EQ(r->GetSeriesIndex(), j);
            EXPECT_EQ(r->GetCategoryIndex(), i);
            EXPECT_EQ(r->GetValue(), t[j][i]);
            EXPECT_EQ(r->GetFillColorRef(), c.wnd.GetLegendColor(j));
        }
    // The group leaves an empty column's width on each side: [i + 0.2, i + 0.8].
    EXPECT_DOUBLE_EQ(BoxOf(*pts[3]).left, 1.2);
    // pts[3] is series 0 and pts[5] is series 2 of category 1, the group's outermost columns.
    EXPECT_DOUBLE_EQ(BoxOf(*pts[5]).right, 1.8);
}

TEST(Columns, SeriesColourIsTheWindowsLegendColour)
{
    Chart c(1, {{1, 2}, {3, 4}});
    c.wnd.CreateChart();  // creates the colour arrays
    // The colour set as number 2 shows on pts[1], which is series 1 of category 0, while series 0
    // keeps palette colour 0.
    ASSERT_TRUE(c.wnd.SetDataSeriesClr(2, 0x00123456u));
    c.Build();
    auto pts = c.Points<CRectEntity>();
    EXPECT_EQ(pts[0]->GetFillColorRef(), DefaultPaletteColor(0));
    EXPECT_EQ(pts[1]->GetFillColorRef(), 0x00123456u);
}

TEST(Bars, ClusteredSwapTheAxesWithSeriesZeroLowest)
{
    const famtest::Table t = {{10, 20}, {-30, 40}};
    Chart c(7, t);
    c.Build();
    auto pts = c.Points<CRectEntity>();
    ASSERT_EQ(pts.size(), 4u);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(testing::Message() << "series " << j << " category " << i);
            // With two series the slots are quarters. Bars put the value on x and the slot on y,
            // with corner 1 on the slot's upper edge, so series 0, in slot [i + 0.25, i + 0.5],
            // lies lowest in its category.
            ExpectCorners(pts[i * 2 + j], t[j][i], i + (j + 2) / 4.0, 0, i + (j + 1) / 4.0);
        }
}

// ---- Stacked and 100% -------------------------------------------------------------------------------

TEST(Columns, StackedByTheSignOfEachValue)
{
    // Positive values stack upward and negative values downward, each from zero: 5 on [0,5], -3 on
    // [-3,0], then 4 on top of 5, on [5,9].
    Chart c(2, {{5}, {-3}, {4}});
    c.Build();
    auto pts = c.Points<CRectEntity>();
    ASSERT_EQ(pts.size(), 3u);
    // The single stacked column takes the middle third of its category.
    ExpectCorners(pts[0], 1 / 3.0, 5, 2 / 3.0, 0);
    ExpectCorners(pts[1], 1 / 3.0, -3, 2 / 3.0, 0);
    ExpectCorners(pts[2], 1 / 3.0, 9, 2 / 3.0, 5);
    // The scale covers both stacks: -3 below, 9 above; unit 2 from the range 12.
    EXPECT_EQ(c.Layout().GetMax(), 9);
    EXPECT_EQ(c.Layout().GetMin(), -3);
    EXPECT_EQ(c.Layout().GetUnit(), 2);
    // The axis ends round outward to whole units: 9 up to 10 and -3 down to -4.
    EXPECT_EQ(c.Layout().GetAxisTop(), 10);
    EXPECT_EQ(c.Layout().GetAxisBottom(), -4);
}

struct PercentCase {
    const char* name;
    famtest::Table table;
    std::vector<std::pair<double, double>> segments;  // (value end, base end) in order
};

class PercentColumns : public testing::TestWithParam<PercentCase> {};

TEST_P(PercentColumns, StackTheSharesOfTheAbsoluteTotal)
{
    Chart c(3, GetParam().table);
    c.Build();
    auto pts = c.Points<CRectEntity>();
    ASSERT_EQ(pts.size(), GetParam().segments.size());
    for (size_t k = 0; k < pts.size(); ++k) {
        SCOPED_TRACE(k);
        // Segments come category by category, so dividing by the series count gives the category.
        const int i = static_cast<int>(k) / static_cast<int>(GetParam().table.size());
        ExpectCorners(pts[k], i + 1 / 3.0, GetParam().segments[k].first, i + 2 / 3.0,
                      GetParam().segments[k].second);
        // The value stays the raw value.
        EXPECT_EQ(pts[k]->GetValue(), GetParam().table[pts[k]->GetSeriesIndex()][i]);
    }
}

// Shares are taken of the total of absolute values. {1,1,2} totals 4, so 25, 25 and 50 stack to
// 25, 50 and 100. In {1,-1,2}, the -1 goes down from zero to -25 and the 2 stacks from 25 to 75.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentColumns,
    testing::Values(
        PercentCase{"OneOneTwo", {{1}, {1}, {2}}, {{25, 0}, {50, 25}, {100, 50}}},
        PercentCase{"NegativeGoesDown", {{1}, {-1}, {2}}, {{25, 0}, {-25, 0}, {75, 25}}},
        // A category of zeros has no shares: flat segments at 0%.
        PercentCase{"ZeroTotal", {{0, 1}, {0, 3}}, {{0, 0}, {0, 0}, {25, 0}, {100, 25}}}),
    [](const testing::TestParamInfo<PercentCase>& param) { return std::string(param.param.name); });

TEST(Bars, StackedAndPercentSwapTheAxes)
{
    // Stacked bars have the same segments as stacked columns, with the value on x and the middle
    // third of the category on y.
    Chart stacked(8, {{5}, {-3}, {4}});
    stacked.Build();
    auto s = stacked.Points<CRectEntity>();
    ExpectCorners(s[0], 5, 2 / 3.0, 0, 1 / 3.0);
    ExpectCorners(s[1], -3, 2 / 3.0, 0, 1 / 3.0);
    ExpectCorners(s[2], 9, 2 / 3.0, 5, 1 / 3.0);

    // In the 100% bars, the last share, 50%, runs from 50 to 100.
    Chart percent(9, {{1}, {1}, {2}});
    percent.Build();
    auto p = percent.Points<CRectEntity>();
    ExpectCorners(p[2], 100, 2 / 3.0, 50, 1 / 3.0);
}

// ---- Data labels ------------------------------------------------------------------------------------

TEST(ColumnLabels, ClusteredSitAboveOrBelowTheValueEnd)
{
    // With two series, series 0's column in category 0 is [0.25, 0.5], centred at 1.5 / 4.
    Chart c(1, {{12.5, -40}, {3, 7}});
    c.Build();
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 4u);
    const int H = c.TextHeight();  // text widths are whole pixels: bytes x H / 2

    // Series 0, category 0: 12.5 is four bytes wide, centred on the column, 5 px above 12.5.
    Box b = BoxOf(*labels[0]);
    // The width of four bytes in world units, converted from whole pixels.
    const double w = c.PxX(4 * H / 2);
    EXPECT_DOUBLE_EQ(b.left, 1.5 / 4 - w / 2);
    EXPECT_DOUBLE_EQ(b.right, 1.5 / 4 + w / 2);
    EXPECT_DOUBLE_EQ(b.bottom, 12.5 + c.PxY(5));
    EXPECT_DOUBLE_EQ(b.top, 12.5 + c.PxY(5) + c.PxY(H));
    EXPECT_EQ(labels[0]->GetText(), "12.5");
    EXPECT_EQ(labels[0]->GetValue(), 12.5);
    EXPECT_EQ(labels[0]->GetSeriesIndex(), 0);
    EXPECT_EQ(labels[0]->GetCategoryIndex(), 0);
    // The font is as high as the box.
    EXPECT_EQ(labels[0]->GetFont().lfHeight,
              static_cast<LONG>(c.wnd.WorldToPixelsY(b.top - b.bottom)));

    // Series 0, category 1 (order: category by category): -40 hangs 5 px below its end.
    b = BoxOf(*labels[2]);
    EXPECT_EQ(labels[2]->GetText(), "-40");
    EXPECT_DOUBLE_EQ(b.top, -40 - c.PxY(5));
    EXPECT_DOUBLE_EQ(b.bottom, -40 - c.PxY(5) - c.PxY(H));
    // "-40" is three bytes wide and is centred at 1 + 0.375 in category 1.
    EXPECT_DOUBLE_EQ(b.left, 1 + 1.5 / 4 - c.PxX(3 * H / 2) / 2);
}

TEST(ColumnLabels, StackedAndPercentAreCentredOnTheirSegments)
{
    // Type 2 stacks the raw values; type 3 stacks shares of the absolute total, here 10.
    for (int type : {2, 3}) {
        SCOPED_TRACE(type);
        Chart c(type, {{6}, {-2}, {2}});
        c.Build();
        auto labels = c.Labels();
        ASSERT_EQ(labels.size(), 3u);
        const int H = c.TextHeight();  // text widths are whole pixels: bytes x H / 2
        // Segment middles: stacked 3, -1, 7; 100% (total 10) 30, -10, 70.
        const double mid[3] = {type == 2 ? 3.0 : 30.0, type == 2 ? -1.0 : -10.0,
                               type == 2 ? 7.0 : 70.0};
        for (int j = 0; j < 3; ++j) {
            const Box b = BoxOf(*labels[j]);
            // Each label centre is its segment's middle. Stacked, 6 lies on [0,6], -2 on [-2,0]
            // and 2 on [6,8]; as shares, 60% and -20% sit on zero and 20% on [60,80].
            EXPECT_NEAR((b.top + b.bottom) / 2, mid[j], 1e-9);
            EXPECT_NEAR(b.top - b.bottom, c.PxY(H), 1e-9);
            // One column per category, centred at 0.5.
            EXPECT_NEAR((b.left + b.right) / 2, 0.5, 1e-12);
        }
        // The raw value, not the share.
        EXPECT_EQ(labels[1]->GetText(), "-2");
    }
}

TEST(BarLabels, ClusteredStartRightOfPositiveAndEndLeftOfNegativeValues)
{
    // With one series the bar takes [1/3, 2/3] of its category, centred at 1.5 / 3.
    Chart c(7, {{20, -10}});
    c.Build();
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 2u);
    const int H = c.TextHeight();  // text widths are whole pixels: bytes x H / 2
    Box b = BoxOf(*labels[0]);
    // "20" is two bytes wide and starts 5 pixels right of its value.
    EXPECT_DOUBLE_EQ(b.left, 20 + c.PxX(5));
    EXPECT_DOUBLE_EQ(b.right, 20 + c.PxX(5) + c.PxX(2 * H / 2));
    EXPECT_DOUBLE_EQ(b.top, 1.5 / 3 + c.PxY(H) / 2);
    EXPECT_DOUBLE_EQ(b.bottom, 1.5 / 3 - c.PxY(H) / 2);
    b = BoxOf(*labels[1]);
    // "-10" is three bytes wide and ends 5 pixels left of its value.
    EXPECT_DOUBLE_EQ(b.right, -10 - c.PxX(5));
    EXPECT_DOUBLE_EQ(b.left, -10 - c.PxX(5) - c.PxX(3 * H / 2));
}

TEST(BarLabels, StackedAreCentredOnTheirSegments)
{
    Chart c(8, {{4}, {6}});
    c.Build();
    auto labels = c.Labels();
    ASSERT_EQ(labels.size(), 2u);
    const Box b = BoxOf(*labels[1]);
    // The second bar segment runs from 4 to 10, so its label is centred at 7.
    EXPECT_NEAR((b.left + b.right) / 2, 7, 1e-9);
    EXPECT_NEAR((b.top + b.bottom) / 2, 0.5, 1e-12);
}

TEST(ColumnLabels, OnlyWithTheirDisplayFlag)
{
    Chart c(1, {{1, 2}});
    // A chart made by CreateChart alone, without the helper's Build, has no data labels.
    c.wnd.CreateChart();
    EXPECT_TRUE(c.Labels().empty());
}

// ---- 3-D columns and bars ---------------------------------------------------------------------------

TEST(Columns3D, TwoSeriesBoxesAreAQuarterWideAndAnEighthDeep)
{
    Chart c(4, {{10, 20}, {30, 40}});
    c.Build();
    auto boxes = c.Points<CBox3DEntity>();
    ASSERT_EQ(boxes.size(), 4u);
    // Boxes are a quarter wide, so boxes[3], series 1 of category 1, spans 1.5 to 1.75, the same
    // as the flat column would.
    ExpectCorners(boxes[3], 1 + 2 / 4.0, 40, 1 + 3 / 4.0, 0);
    // Half a box width deep, taken diagonally: the same pixels along x and along y.
    const double n = c.wnd.WorldToPixelsX(1 / 8.0);
    for (CBox3DEntity* b : boxes) {
        EXPECT_NEAR(b->GetDepth().x, 1 / 8.0, 1e-12);
        // The y depth is set so that its pixel length equals that of the x depth, whatever the
        // scales of the two axes.
        EXPECT_NEAR(c.wnd.WorldToPixelsY(b->GetDepth().y), n, 1e-9);
        EXPECT_TRUE(b->GetDrawTop());
        EXPECT_TRUE(b->GetDrawSide());
    }
    // Walls and 3-D gridlines are 1.5/(S + 2) = 3/8 of a category deep.
    for (int kind : {kKindBackWall, kKindFloor}) {
        auto* w = dynamic_cast<CWalls3DEntity*>(c.wnd.GetLayers().FindByKind(kind));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->GetDepth().x, 3 / 8.0, 1e-12);
        EXPECT_NEAR(c.wnd.WorldToPixelsY(w->GetDepth().y), c.wnd.WorldToPixelsX(3 / 8.0), 1e-9);
    }
    // The 3-D value gridlines share the walls' depth.
    auto* g = dynamic_cast<CGridLines3DEntity*>(c.wnd.GetLayers().FindByKind(kKindValueGridlines));
    ASSERT_NE(g, nullptr);
    EXPECT_NEAR(g->GetDepth().x, 3 / 8.0, 1e-12);
}

TEST(Columns3D, LayoutReservesTheDepth)
{
    // PW = 520 - 10 - 10 = 500 with C = 4, S = 3: D = trunc(750 / 15.5) = 48.
    Chart c(4, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}, 520, 300);
    // Turns off the legend and the value-axis title and labels, leaving margins of 10 on both
    // sides.
    c.Show(kShowLegend | kShowValueAxisTitle | kShowValueAxisLabels, false);
    c.Build();
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginLeft, 10);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginRight, 10);
    EXPECT_EQ(c.Layout().m_nPlotWidth, 500);
    // The scale width is the plot width less the depth D, 500 - 48 = 452, and four categories
    // across it give 4 / 452 units per pixel.
    EXPECT_EQ(c.Layout().m_nScaleWidth, 452);
    EXPECT_DOUBLE_EQ(c.Layout().GetMapping().GetUnitsPerPixelX(), 4 / 452.0);
}

TEST(Columns3D, CategoryLabelsHangARowBelowTheFrontEdge)
{
    // As the 2-D columns' labels, whatever the value extent: 10 px under the plot's front edge,
    // a text height high (under the negative values here, not on the zero line among them).
    Chart c(4, {{10, -20}});
    c.Build();
    auto* l =
        dynamic_cast<CScaleLabelsEntity*>(c.wnd.GetLayers().FindByKind(kKindCategoryAxisLabels));
    ASSERT_NE(l, nullptr);
    const RECT rc = l->GetPixelRect(c.wnd.GetPaintContext());
    // The pixel row of the axis bottom, which lies below zero because of the -20.
    const int bottom = c.wnd.WorldToPixel(CGePoint2d(0, c.Layout().GetAxisBottom())).y;
    ASSERT_LT(c.Layout().GetAxisBottom(), 0.0);
    EXPECT_NEAR(rc.top - bottom, 10, 1);
    EXPECT_NEAR(rc.bottom - rc.top, c.wnd.GetTextHeight(), 1);
    // The labels span both categories, out to x = 2.
    EXPECT_DOUBLE_EQ(l->GetCorner2().x, 2);
}

struct FaceCase {
    int type;
    famtest::Table table;
    std::vector<std::pair<bool, bool>> flags;  // (draw-top, draw-side) per box
};

class Faces3D : public testing::TestWithParam<FaceCase> {};

TEST_P(Faces3D, FollowTheSignAndTheSeries)
{
    Chart c(GetParam().type, GetParam().table);
    c.Build();
    auto boxes = c.Points<CBox3DEntity>();
    ASSERT_EQ(boxes.size(), GetParam().flags.size());
    for (size_t k = 0; k < boxes.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(boxes[k]->GetDrawTop(), GetParam().flags[k].first);
        EXPECT_EQ(boxes[k]->GetDrawSide(), GetParam().flags[k].second);
    }
}

// The clustered types 4 and 10 keep every face. In the stacked and 100% types, a box drops its top
// (columns) or its side (bars) when an earlier series' box already lies against that face. In type
// 5, -3 sits under 5 at zero and -2 sits under -3. In type 6, -5 is the first box below zero and
// keeps its top, while -1 sits under it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Faces3D,
    testing::Values(FaceCase{4, {{5}, {-3}}, {{true, true}, {true, true}}},
                    FaceCase{5, {{5}, {-3}, {-2}}, {{true, true}, {false, true}, {false, true}}},
                    FaceCase{6, {{-5}, {3}, {-1}}, {{true, true}, {true, true}, {false, true}}},
                    FaceCase{10, {{5}, {-3}}, {{true, true}, {true, true}}},
                    FaceCase{11, {{5}, {-3}, {-2}}, {{true, true}, {true, false}, {true, false}}},
                    FaceCase{12, {{-5}, {3}, {-1}}, {{true, true}, {true, true}, {true, false}}}));

TEST(Bars3D, StackedBoxesAreHalfOfAThirdDeepAlongTheCategoryAxis)
{
    Chart c(11, {{5, 1}, {4, 2}});
    c.Build();
    auto boxes = c.Points<CBox3DEntity>();
    ASSERT_EQ(boxes.size(), 4u);
    // boxes[1] is series 1 of category 0: the 4 stacked on the 5, from 5 to 9, in the middle third
    // of the category.
    ExpectCorners(boxes[1], 9, 2 / 3.0, 5, 1 / 3.0);
    // Bars take their depth along y, half of the third-wide bar, which is 1/6; the x depth is
    // matched to it in pixels.
    const double n = c.wnd.WorldToPixelsY(1 / 6.0);
    EXPECT_NEAR(boxes[0]->GetDepth().y, 1 / 6.0, 1e-12);
    EXPECT_NEAR(c.wnd.WorldToPixelsX(boxes[0]->GetDepth().x), n, 1e-9);
}

TEST(Columns3D, LabelsAreThoseOfTheFlatChart)
{
    // Flat stacked columns, type 2, are compared with 3-D stacked columns, type 5, on the same
    // table.
    Chart flat(2, {{6}, {-2}});
    flat.Build();
    Chart boxes(5, {{6}, {-2}});
    boxes.Build();
    auto a = flat.Labels();
    auto b = boxes.Labels();
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        // Same world centre (the two layouts map differently; the centres are world values).
        const Box x = BoxOf(*a[k]);
        const Box y = BoxOf(*b[k]);
        EXPECT_NEAR((x.top + x.bottom) / 2, (y.top + y.bottom) / 2, 1e-9);
        EXPECT_NEAR((x.left + x.right) / 2, (y.left + y.right) / 2, 1e-12);
        EXPECT_EQ(a[k]->GetText(), b[k]->GetText());
    }
}

}  // namespace
