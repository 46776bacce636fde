// The frame: build orders, element geometry read from the layout, legends, factories.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/FrameFactory.h"
#include "engine/charts/area/AreaFrames.h"
#include "engine/charts/bar3d/Bar3DFrames.h"
#include "engine/charts/column/ColumnFrames.h"
#include "engine/charts/line/LineFrames.h"
#include "engine/charts/pie/PieFrames.h"
#include "engine/charts/pie3d/Pie3DFrames.h"
#include "engine/charts/scatter/ScatterFrames.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"
#include "geodra/gebox2d.h"
#include "tests/charts/ChartTestSupport.h"

using charttest::Chart;

namespace {

// Kinds of the frame container in order, leaving out the series shapes and data labels that
// the leaves add.
std::vector<int> FrameKinds(CChartWnd& w)
{
    // Keeps the kinds in layer order, so these tests compare the order in which the frame builds
    // entities.
    std::vector<int> kinds;
    for (CChartEntity* e : w.GetLayers())
        if (e->GetElementKind() != kKindDataPoint && e->GetElementKind() != kKindDataLabel)
            kinds.push_back(e->GetElementKind());
    return kinds;
}

// The dynamic_cast returns null when the entity with that kind has another class. EXPECT_NE
// records the failure but lets the test go on.
template <class T>
T* Find(CChartWnd& w, int kind)
{
    auto* p = dynamic_cast<T*>(w.GetLayers().FindByKind(kind));
    EXPECT_NE(p, nullptr) << "kind " << kind;
    return p;
}

void ExpectPoint(const CGePoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// Two series over three categories, 5 to 85: unit 10, axis 0 to 90.
struct Columns : Chart {
    // Row 1 is series 1 (5, 40, 85), row 2 is series 2 (30, 60, 20). The largest value, 85, gives
    // the value axis 0 to 90 with a unit of 10.
    explicit Columns(int type = 1) : Chart(440, 300)
    {
        SetTable({{5, 40, 85}, {30, 60, 20}});
        wnd.SetChartType(static_cast<short>(type));
    }
};

TEST(Frame, ColumnOrderWithTheInitialFlags)
{
    Columns c;
    c.wnd.CreateChart();
    EXPECT_EQ(FrameKinds(c.wnd),
              (std::vector<int>{1, 13, 2, 9, 5, 6, 7, 8, 15, 14, 18, 19, 20, 19, 20}));
    EXPECT_FALSE(c.wnd.GetLayers().ContainsKind(kKindCategoryGridlines));
    EXPECT_FALSE(c.wnd.GetLayers().ContainsKind(kKindDataLabel));
    std::vector<std::string> classes;
    for (CChartEntity* e : c.wnd.GetLayers())
        if (e->GetElementKind() != kKindDataPoint) classes.push_back(e->GetClassName());
    EXPECT_EQ(classes, (std::vector<std::string>{
                           "CRectEntity", "CTextEntity", "CRectEntity", "CGridLinesEntity",
                           "CAxisEntity", "CAxisEntity", "CScaleLabelsEntity", "CScaleLabelsEntity",
                           "CTextEntity", "CTextEntity", "CRectEntity", "CLegendTextEntity",
                           "CRectEntity", "CLegendTextEntity", "CRectEntity"}));
}

struct OrderCase {
    int type;
    std::vector<int> kinds;
};

class BuildOrder : public ::testing::TestWithParam<OrderCase> {};

// Category gridlines are turned on, so kind 11 appears in each order that has category axes.
TEST_P(BuildOrder, FollowsTheFamily)
{
    Columns c(GetParam().type);
    c.Show(kShowCategoryGridlines, true);
    c.wnd.CreateChart();
    EXPECT_EQ(FrameKinds(c.wnd), GetParam().kinds);
}

// The line, area and bar types share one order, with 13 after 15; type 1 builds 13 right after 1.
// The 3-D order adds kinds 3 and 4 after 2.
const std::vector<int> kLineOrder{1, 2, 9, 11, 5, 6, 7, 8, 15, 13, 14, 18, 19, 20, 19, 20};
const std::vector<int> k3DOrder{1, 2, 3, 4, 9, 11, 5, 6, 7, 8, 15, 13, 14, 18, 19, 20, 19, 20};

INSTANTIATE_TEST_SUITE_P(
    Families, BuildOrder,
    ::testing::Values(OrderCase{1, {1, 13, 2, 9, 11, 5, 6, 7, 8, 15, 14, 18, 19, 20, 19, 20}},
                      OrderCase{13, kLineOrder}, OrderCase{18, kLineOrder},
                      OrderCase{21, kLineOrder}, OrderCase{8, kLineOrder}, OrderCase{4, k3DOrder},
                      OrderCase{12, k3DOrder},
                      // Scatter: titles and legend first, no category gridlines, series last.
                      OrderCase{24, {1, 2, 15, 13, 14, 18, 19, 20, 19, 20, 9, 5, 6, 7, 8}},
                      // Pies: series, chart title, legend of the three categories.
                      OrderCase{19, {1, 15, 18, 19, 20, 19, 20, 19, 20}},
                      OrderCase{20, {1, 15, 18, 19, 20, 19, 20, 19, 20}}));

TEST(Frame, EveryFlagOffLeavesTheChartArea)
{
    Columns c;
    // All bits are cleared, so only kind 1 is built.
    c.wnd.SetShow(0xFFFFFFFFu, FALSE);
    c.wnd.CreateChart();
    EXPECT_EQ(FrameKinds(c.wnd), std::vector<int>{1});
}

TEST(Frame, ColumnElementGeometry)
{
    Columns c;
    c.wnd.CreateChart();
    CChartWnd& w = c.wnd;
    const CChartLayout& m = w.LayoutResults();

    auto* area = Find<CRectEntity>(w, kKindChartArea);
    EXPECT_EQ(area->GetFillColorRef(), 0x00FFFFFFu);
    EXPECT_EQ(w.WorldToPixel(area->GetCorner1()).x, 0);
    EXPECT_EQ(w.WorldToPixel(area->GetCorner1()).y, 0);
    // The outline covers the last pixel row and column of the 440 x 300 client.
    EXPECT_EQ(w.WorldToPixel(area->GetCorner2()).x, 439);
    EXPECT_EQ(w.WorldToPixel(area->GetCorner2()).y, 299);

    auto* plot = Find<CRectEntity>(w, kKindPlotArea);
    EXPECT_EQ(plot->GetFillColorRef(), 0x00C0C0C0u);
    // World x runs over the three categories (0 to 3) and world y over the value axis (0 to 90).
    ExpectPoint(plot->GetCorner1(), 0, 90);
    ExpectPoint(plot->GetCorner2(), 3, 0);

    auto* vaxis = Find<CAxisEntity>(w, kKindValueAxis);
    ExpectPoint(vaxis->GetPoint1(), 0, 0);
    ExpectPoint(vaxis->GetPoint2(), 0, 90);
    EXPECT_EQ(vaxis->GetStart(), 0);
    EXPECT_EQ(vaxis->GetEnd(), 90);
    EXPECT_EQ(vaxis->GetMajorStep(), 10);
    EXPECT_EQ(vaxis->GetMinorStep(), 0);
    EXPECT_DOUBLE_EQ(vaxis->GetMajorLength(), 0.02 * 3);
    EXPECT_DOUBLE_EQ(vaxis->GetMinorLength(), 3 / 90.0);
    EXPECT_EQ(vaxis->GetMajorType(), 1);
    EXPECT_EQ(vaxis->GetMinorType(), 0);

    auto* caxis = Find<CAxisEntity>(w, kKindCategoryAxis);
    ExpectPoint(caxis->GetPoint2(), 3, 0);
    EXPECT_EQ(caxis->GetMajorStep(), 1);
    EXPECT_DOUBLE_EQ(caxis->GetMajorLength(), 0.02 * 90);

    auto* grid = Find<CGridLinesEntity>(w, kKindValueGridlines);
    EXPECT_EQ(grid->GetOrientation(), 2);
    EXPECT_EQ(grid->GetStep(), 10);
    EXPECT_EQ(grid->GetStart(), 0);
    EXPECT_EQ(grid->GetEnd(), 90);

    // Value labels stand right-aligned between the value title and the plot.
    auto* vlabels = Find<CScaleLabelsEntity>(w, kKindValueAxisLabels);
    EXPECT_EQ(vlabels->GetLayout(), 4);
    EXPECT_FALSE(vlabels->IsPercent());
    // The value title fills 10 to 49 px; the labels start at 49 and are 13 px wide.
    EXPECT_EQ(w.WorldToPixel(vlabels->GetCorner1()).x, 39 + 10);
    EXPECT_EQ(w.WorldToPixel(vlabels->GetCorner2()).x, 39 + 10 + 13);
    ExpectPoint(CGePoint2d(0, vlabels->GetCorner1().y), 0, 90);
    // Without negative ticks the labels start at 0, not at -0 (which would print as "-0").
    EXPECT_FALSE(std::signbit(vlabels->GetCorner2().y));
    EXPECT_FALSE(std::signbit(m.GetAxisBottom()));

    // Category labels hang 10 px below the zero line, H high.
    auto* clabels = Find<CScaleLabelsEntity>(w, kKindCategoryAxisLabels);
    EXPECT_EQ(clabels->GetLayout(), 2);
    // 10 px gap, then a 13 px text height: the corners sit 10 and 23 px below y = 0, converted
    // through units per pixel.
    EXPECT_NEAR(clabels->GetCorner1().y, -10 * m.GetMapping().GetUnitsPerPixelY(), 1e-9);
    EXPECT_NEAR(clabels->GetCorner2().y, -23 * m.GetMapping().GetUnitsPerPixelY(), 1e-9);
    EXPECT_NEAR(clabels->GetCorner2().x, 3, 1e-9);

    // Titles: fitted boxes are 5 px taller than the text and as wide as it.
    auto* title = Find<CTextEntity>(w, kKindChartTitle);
    EXPECT_EQ(title->GetText(), "图例");
    RECT rc = title->GetPixelRect(w.GetPaintContext());
    // The chart title is centred at 220, half of the 440 px width; its box height is 18 = 13 + 5.
    EXPECT_NEAR((rc.left + rc.right) / 2.0, 220, 1);
    EXPECT_NEAR(rc.bottom - rc.top, 18, 1);
    auto* vtitle = Find<CTextEntity>(w, kKindValueAxisTitle);
    EXPECT_EQ(vtitle->GetText(), "数值轴");
    rc = vtitle->GetPixelRect(w.GetPaintContext());
    EXPECT_NEAR((rc.left + rc.right) / 2.0, 10 + 39 / 2.0, 1);
    // 191 / 2 is integer division, so the expected centre is 53 + 95 = 148 px.
    EXPECT_NEAR((rc.top + rc.bottom) / 2.0, 53 + 191 / 2, 1);
    auto* ctitle = Find<CTextEntity>(w, kKindCategoryAxisTitle);
    EXPECT_EQ(ctitle->GetText(), "分类轴");
    rc = ctitle->GetPixelRect(w.GetPaintContext());
    // Centred on the plot, 440 - 74 - 72 = 294 px wide (the legend keeps 3 px right of names).
    EXPECT_NEAR((rc.left + rc.right) / 2.0, 72 + 294 / 2, 1);
    // The category title's centre is 20 px from the bottom edge less half of the 13 px text
    // height.
    EXPECT_NEAR((rc.top + rc.bottom) / 2.0, 300 - 20 - 13 / 2.0, 1);
}

TEST(Frame, LegendRowsAndSquareKeys)
{
    Columns c;
    c.wnd.CreateChart();
    CChartWnd& w = c.wnd;
    auto* box = Find<CRectEntity>(w, kKindLegend);
    EXPECT_EQ(box->GetFillColorRef(), 0x00FFFFFFu);
    RECT rc = box->GetPixelRect(w.GetPaintContext());
    EXPECT_EQ(rc.right, 430);                // 10 px from the right edge
    EXPECT_NEAR(rc.right - rc.left, 54, 1);  // legend width, the names' padding included
    // Each of the two legend rows is 19.5 px high.
    EXPECT_NEAR(rc.bottom - rc.top, 2 * 19.5, 1);
    EXPECT_NEAR((rc.top + rc.bottom) / 2.0, 53 + 191 / 2, 1);

    std::vector<std::string> names;
    int row = 0;
    for (CChartEntity* e : w.GetLayers()) {
        if (e->GetElementKind() == kKindLegendText) {
            names.push_back(static_cast<CTextEntity*>(e)->GetText());
            EXPECT_EQ(e->GetSeriesIndex(), row);
            EXPECT_EQ(e->GetCategoryIndex(), row);
        } else if (e->GetElementKind() == kKindLegendKey) {
            RECT k = static_cast<CRectEntity*>(e)->GetPixelRect(w.GetPaintContext());
            EXPECT_NEAR(k.right - k.left, k.bottom - k.top, 1);
            EXPECT_EQ(e->GetFillColorRef(), DefaultPaletteColor(row));
            EXPECT_EQ(e->GetSeriesIndex(), row);
            ++row;
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"系列1", "系列2"}));
}

TEST(Frame, PieLegendListsCategories)
{
    Chart c(440, 300);
    // A 3 by 4 table with a single value set: the pie legend lists the four columns, named 1 to 4,
    // with palette colours 0 to 3.
    c.wnd.SetRowsAndCols(3, 4);
    c.wnd.SetDataVal(1, 1, 1);
    c.wnd.SetChartType(19);
    c.wnd.CreateChart();
    std::vector<std::string> names;
    std::vector<COLORREF> keys;
    for (CChartEntity* e : c.wnd.GetLayers()) {
        if (e->GetElementKind() == kKindLegendText)
            names.push_back(static_cast<CTextEntity*>(e)->GetText());
        if (e->GetElementKind() == kKindLegendKey) keys.push_back(e->GetFillColorRef());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(keys, (std::vector<COLORREF>{DefaultPaletteColor(0), DefaultPaletteColor(1),
                                           DefaultPaletteColor(2), DefaultPaletteColor(3)}));
}

TEST(Frame, PercentLeavesAskForPercentLabels)
{
    for (int type = 1; type <= 35; ++type) {
        // Types with scale kNone (the pies, 27 and 28) have no value axis labels, so they are
        // skipped.
        if (charttype::Info(type).scale == charttype::ScaleKind::kNone) continue;  // no axes
        Columns c(type);
        c.wnd.CreateChart();
        auto* labels = Find<CScaleLabelsEntity>(c.wnd, kKindValueAxisLabels);
        ASSERT_NE(labels, nullptr) << type;
        EXPECT_EQ(labels->IsPercent(), charttype::IsPercent(type)) << type;
    }
}

TEST(Frame, BarsSwapAxesAndTitles)
{
    Columns c(7);
    c.wnd.CreateChart();
    CChartWnd& w = c.wnd;
    auto* plot = Find<CRectEntity>(w, kKindPlotArea);
    // With bars, world x carries the values (0 to 90) and world y the categories (0 to 3); the
    // gridline orientation becomes 1 instead of 2.
    ExpectPoint(plot->GetCorner1(), 0, 3);
    ExpectPoint(plot->GetCorner2(), 90, 0);
    auto* vaxis = Find<CAxisEntity>(w, kKindValueAxis);
    ExpectPoint(vaxis->GetPoint2(), 90, 0);
    auto* caxis = Find<CAxisEntity>(w, kKindCategoryAxis);
    ExpectPoint(caxis->GetPoint2(), 0, 3);
    EXPECT_EQ(Find<CGridLinesEntity>(w, kKindValueGridlines)->GetOrientation(), 1);
    auto* vlabels = Find<CScaleLabelsEntity>(w, kKindValueAxisLabels);
    EXPECT_EQ(vlabels->GetLayout(), 1);
    auto* clabels = Find<CScaleLabelsEntity>(w, kKindCategoryAxisLabels);
    EXPECT_EQ(clabels->GetLayout(), 5);
    // The category label box lies left of the plot, from 12% to 3% of the 90-unit value span.
    ExpectPoint(clabels->GetCorner1(), -0.12 * 90, 3);
    ExpectPoint(clabels->GetCorner2(), -0.03 * 90, 0);

    // Value title under the plot, category title at the left centred on the categories.
    RECT rc = Find<CTextEntity>(w, kKindValueAxisTitle)->GetPixelRect(w.GetPaintContext());
    EXPECT_EQ(rc.bottom, 300 - 20);
    EXPECT_NEAR(rc.right - rc.left, 39, 1);
    auto* ctitle = Find<CTextEntity>(w, kKindCategoryAxisTitle);
    // 1.5 is the middle of the three categories.
    EXPECT_NEAR((ctitle->GetCorner1().y + ctitle->GetCorner2().y) / 2, 1.5, 1e-9);
    EXPECT_EQ(ctitle->GetPixelRect(w.GetPaintContext()).left, 10);
}

TEST(Frame, Column3DWallsAndGridlinesCarryTheDepth)
{
    Columns c(4);
    c.wnd.CreateChart();
    CChartWnd& w = c.wnd;
    auto* back = Find<CWalls3DEntity>(w, kKindBackWall);
    auto* floor = Find<CWalls3DEntity>(w, kKindFloor);
    EXPECT_EQ(back->GetWallSet(), 1);
    EXPECT_EQ(floor->GetWallSet(), 3);
    EXPECT_EQ(back->GetFillColorRef(), 0x00C0C0C0u);
    // 1.5 / (S + 2) of a category, the same pixels along x and y.
    const double px = w.WorldToPixelsX(1.5 / 4);
    EXPECT_NEAR(w.WorldToPixelsX(back->GetDepth().x), px, 1e-9);
    EXPECT_NEAR(w.WorldToPixelsY(back->GetDepth().y), px, 1e-9);
    auto* grid = Find<CGridLines3DEntity>(w, kKindValueGridlines);
    EXPECT_NEAR(grid->GetDepth().x, back->GetDepth().x, 1e-12);
    auto* clabels = Find<CScaleLabelsEntity>(w, kKindCategoryAxisLabels);
    // The row under the front edge, as for the 2-D columns: 10 px down, a text height high.
    ExpectPoint(clabels->GetCorner1(), 0, -w.PixelsToWorldY(10));
    ExpectPoint(clabels->GetCorner2(), 3, -w.PixelsToWorldY(10 + w.GetTextHeight()));
}

TEST(Frame, Bar3DWalls)
{
    Columns c(10);
    c.wnd.CreateChart();
    auto* back = Find<CWalls3DEntity>(c.wnd, kKindBackWall);
    // Bars use wall sets 2 and 4 where columns use 1 and 3, and the depth is measured along y,
    // where the categories run.
    EXPECT_EQ(back->GetWallSet(), 2);
    EXPECT_EQ(Find<CWalls3DEntity>(c.wnd, kKindFloor)->GetWallSet(), 4);
    const double px = c.wnd.WorldToPixelsY(1.5 / 4);
    EXPECT_NEAR(c.wnd.WorldToPixelsX(back->GetDepth().x), px, 1e-9);
    EXPECT_EQ(Find<CGridLines3DEntity>(c.wnd, kKindValueGridlines)->GetOrientation(), 1);
}

TEST(Frame, AreaEndsAtTheLastCategoryWithItsNameUnderIt)
{
    Columns c(21);
    c.wnd.CreateChart();
    // The area's plot ends at x = 2, the last of three points, not at 3 as for the columns.
    ExpectPoint(Find<CRectEntity>(c.wnd, kKindPlotArea)->GetCorner2(), 2, 0);
    ExpectPoint(Find<CAxisEntity>(c.wnd, kKindCategoryAxis)->GetPoint2(), 2, 0);
    // C name cells, each centred under its point (x = 0, 1, 2).
    auto* names = Find<CScaleLabelsEntity>(c.wnd, kKindCategoryAxisLabels);
    EXPECT_NEAR(names->GetCorner1().x, -0.5, 1e-9);
    EXPECT_NEAR(names->GetCorner2().x, 2.5, 1e-9);
}

TEST(Frame, ScatterUsesTheXScale)
{
    Columns c(24);
    c.wnd.CreateChart();
    const CChartLayout& m = c.wnd.LayoutResults();
    // x values 1, 2, 3: unit 0.5, axis 0 to 3.5.
    EXPECT_DOUBLE_EQ(m.GetXAxisTop(), 3.5);
    auto* plot = Find<CRectEntity>(c.wnd, kKindPlotArea);
    ExpectPoint(plot->GetCorner1(), 0, 90);
    ExpectPoint(plot->GetCorner2(), 3.5, 0);
    auto* xaxis = Find<CAxisEntity>(c.wnd, kKindCategoryAxis);
    // Both the x-axis major step and the label step equal the layout's x unit, 0.5 here.
    EXPECT_EQ(xaxis->GetMajorStep(), m.GetXUnit());
    auto* xlabels = Find<CScaleLabelsEntity>(c.wnd, kKindCategoryAxisLabels);
    EXPECT_EQ(xlabels->GetLayout(), 1);
    EXPECT_EQ(xlabels->GetStep(), m.GetXUnit());
}

TEST(Frame, PiePlotAreasFollowTheLayout)
{
    Chart c(400, 300);
    c.SetTable({{1, 2, 3}});
    // With the legend and chart title off, the pie's plot is a square of side 260 in world units,
    // centred at 0. Its left edge maps to pixel 70 = 400 / 2 - 130.
    c.Show(kShowLegendMask | kShowChartTitle, false);
    c.wnd.SetChartType(19);
    c.wnd.CreateChart();
    // A second frame built on the window's context adds a plot area to the same layers that Find
    // searches.
    CPieChartFrame pie(&c.wnd.Context());
    pie.BuildPlotArea();
    auto* plot = Find<CRectEntity>(c.wnd, kKindPlotArea);
    ExpectPoint(plot->GetCorner1(), -130, 130);
    ExpectPoint(plot->GetCorner2(), 130, -130);
    EXPECT_EQ(c.wnd.WorldToPixel(plot->GetCorner1()).x, 70);

    c.wnd.SetChartType(20);
    c.wnd.CreateChart();
    CPie3DChartFrame pie3d(&c.wnd.Context());
    pie3d.BuildPlotArea();
    plot = Find<CRectEntity>(c.wnd, kKindPlotArea);
    const double w = c.wnd.LayoutResults().m_nPlotWidth, h = c.wnd.LayoutResults().m_nPlotHeight;
    ExpectPoint(plot->GetCorner1(), -w / 2, h / 2);
    // The 3-D pie plot spans the full width around 0 but reaches from h / 2 down to -h.
    ExpectPoint(plot->GetCorner2(), w / 2, -h);
}

TEST(Frame, SingleOperationsAppendACopy)
{
    Columns c;
    c.wnd.CreateChart();
    const int before = c.wnd.GetLayers().GetCount();
    // Build calls made after CreateChart each add one entity. The category gridlines are added
    // even though their show flag is off; they are vertical (orientation 1) and end at the third
    // category.
    c.wnd.GetFrame()->BuildValueAxis();
    c.wnd.GetFrame()->BuildCategoryGridlines();
    EXPECT_EQ(c.wnd.GetLayers().GetCount(), before + 2);
    auto* grid =
        dynamic_cast<CGridLinesEntity*>(c.wnd.GetLayers().FindByKind(kKindCategoryGridlines));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetOrientation(), 1);
    EXPECT_EQ(grid->GetEnd(), 3);
}

TEST(Frame, FactoryClasses)
{
    Chart c(100, 100);
    auto is = [&](int type, auto* sample) {
        const std::unique_ptr<CChartFrame> f = CreateFrameForType(type, &c.wnd.Context());
        // typeid compares the exact dynamic class of the built frame with that of the sample, so a
        // subclass does not match.
        return typeid(*f) == typeid(*sample);
    };
    CClusteredColumnFrame col(&c.wnd.Context());
    CPieChartFrame pie(&c.wnd.Context());
    CPercentAreaFrame area(&c.wnd.Context());
    CMarkedLineFrame marked(&c.wnd.Context());
    CSmoothScatterFrame smooth(&c.wnd.Context());
    CChartFrame base(&c.wnd.Context());
    EXPECT_TRUE(is(1, &col));
    // 27 and 28 get the pie frame even though their table family is kNone.
    for (int t : {19, 27, 28, 29, 30, 31, 32}) EXPECT_TRUE(is(t, &pie)) << t;
    EXPECT_TRUE(is(23, &area));
    EXPECT_TRUE(is(35, &area));
    EXPECT_TRUE(is(16, &marked));
    EXPECT_TRUE(is(25, &smooth));
    // Numbers outside 1 to 35 get the plain CChartFrame.
    for (int t : {0, -3, 36, 1000}) EXPECT_TRUE(is(t, &base)) << t;
    const std::unique_ptr<CChartFrame> f = CreateFrameForType(11, &c.wnd.Context());
    // dynamic_cast accepts any subclass, so type 11 only has to build some kind of CBar3DFrame.
    EXPECT_NE(dynamic_cast<CBar3DFrame*>(f.get()), nullptr);
}

}  // namespace
