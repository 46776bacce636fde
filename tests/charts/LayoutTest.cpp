// The model's layout: text height, margins, per-type geometry and the mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/charts/ChartStrings.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/charts/scale/ValueScale.h"
#include "tests/charts/ChartTestSupport.h"

using charttest::Chart;

namespace {

// Two series over three categories, largest 85, smallest `min`.
Chart& WithColumns(Chart& c, double min)
{
    c.SetTable({{min, 40, 85}, {30, 60, 20}});
    c.wnd.SetChartType(1);
    c.wnd.InitLegendNames(1);
    return c;
}

TEST(Layout, TextHeightIsOneTwentySecondOfTheSmallerSide)
{
    Chart c(440, 300);
    EXPECT_EQ(chartlayout::Layout(WithColumns(c, 5).wnd), chartlayout::LayoutStatus::kDone);
    EXPECT_EQ(c.wnd.GetTextHeight(), 13);  // 300 / 22 = 13.6
    Chart tall(100, 500);
    chartlayout::Layout(WithColumns(tall, 5).wnd);
    EXPECT_EQ(tall.wnd.GetTextHeight(), 4);
}

TEST(Layout, ColumnMarginsWithEveryTextShown)
{
    Chart c(440, 300);
    chartlayout::Layout(WithColumns(c, 5).wnd);
    CChartWnd& w = c.wnd;
    // Legend: "系列1" is 5 bytes, 32 px at H = 13; width trunc(19.5 + 32), and 3 px (0.3 H)
    // right of the names.
    EXPECT_EQ(w.GetMargins().m_nLegendWidth, 51 + 3);
    EXPECT_EQ(w.GetMargins().m_nMarginRight, 74);
    // Chart title shown: H + 40.
    EXPECT_EQ(w.GetMargins().m_nChartTitleWidth, 26);
    EXPECT_EQ(w.GetMargins().m_nMarginTop, 53);
    // Value title "数值轴" (39 px), widest tick label "90" (13 px), plus 10.
    EXPECT_EQ(w.GetMargins().m_nDataAxisLabelWidth, 39);
    EXPECT_EQ(w.GetMargins().m_nDataAxisSignWidth, 13);
    EXPECT_EQ(w.GetMargins().m_nMarginLeft, 10 + 39 + 13 + 10);
    // Category title H, category labels H + 10 (the minimum 5 is above 0).
    EXPECT_EQ(w.GetMargins().m_nSortAxisLabelWidth, 39);
    EXPECT_EQ(w.GetMargins().m_nMarginBottom, 20 + 13 + 23);

    const CChartLayout& m = c.Layout();
    const CPlotMapping& mp = m.GetMapping();
    EXPECT_EQ(m.m_nPlotWidth, 440 - 74 - 72);
    EXPECT_EQ(m.m_nPlotHeight, 300 - 56 - 53);
    EXPECT_EQ(mp.GetPixelOriginX(), 72);
    EXPECT_EQ(mp.GetPixelOriginY(), 53 + 191);  // no negative ticks: zero at the plot bottom
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), 3.0 / 294);
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), 90.0 / 191);
    EXPECT_DOUBLE_EQ(m.GetAxisTop(), 90);
    EXPECT_EQ(m.GetMinorUnit(), 0.0);
}

TEST(Layout, MarginsWithoutLegendTitleAndValueTexts)
{
    Chart c(440, 300);
    WithColumns(c, 5);
    c.Show(kShowLegendMask | kShowChartTitle | kShowValueAxisTitle | kShowValueAxisLabels, false);
    chartlayout::Layout(c.wnd);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginRight, 10);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginTop, 20);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginLeft, 10);  // not 20
    EXPECT_EQ(c.wnd.GetMargins().m_nDataAxisLabelWidth, 0);
    EXPECT_EQ(c.wnd.GetMargins().m_nDataAxisSignWidth, 0);
}

TEST(Layout, PercentTickLabelsAreMeasuredWithTheirSign)
{
    Chart c(440, 300);
    c.SetTable({{1, 2}, {3, 4}});
    c.wnd.SetChartType(3);
    c.wnd.InitLegendNames(3);
    chartlayout::Layout(c.wnd);
    EXPECT_EQ(c.wnd.GetMargins().m_nDataAxisSignWidth, 4 * 13 / 2);  // "100%"
}

TEST(Layout, CategoryLabelsAddARowToTheBottom)
{
    // The labels hang 10 px below the plot's bottom edge (the zero line unless values go
    // negative) and need a row under it, whatever the smallest value.
    for (double min : {0.0, 0.5, -5.0}) {
        Chart c(440, 300);
        WithColumns(c, min);
        c.Show(kShowCategoryAxisTitle, false);
        chartlayout::Layout(c.wnd);
        EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20 + 13 + 10) << min;
    }
    // With the category title shown: its row, then the labels' row.
    for (double min : {0.0, -5.0}) {
        Chart c(440, 300);
        chartlayout::Layout(WithColumns(c, min).wnd);
        EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20 + 13 + 23) << min;
    }
    // Without the labels only the title's row, and 20 under it.
    for (double min : {0.0, -5.0}) {
        Chart c(440, 300);
        WithColumns(c, min);
        c.Show(kShowCategoryAxisLabels, false);
        chartlayout::Layout(c.wnd);
        EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20 + 13 + 20) << min;
    }
}

TEST(Layout, CategoryTitleLiesBelowTheCategoryLabels)
{
    // The sample table: the stacked and 100% types have a minimum of exactly 0; the title's row
    // must not be the labels' row (at 640 x 480 it stood between "2" and "3"; the 3-D columns'
    // labels went down into it on large pictures). A pixel of the rounding may be shared.
    const testsupport::ValueTable kSales = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
    for (int type : {1, 2, 3, 4, 5, 6, 13, 14, 15, 21, 22, 23, 24}) {
        for (SIZE size : {SIZE{640, 480}, SIZE{1600, 1200}}) {
            SCOPED_TRACE(type);
            SCOPED_TRACE(size.cx);
            Chart c(size.cx, size.cy);
            c.SetTable(kSales);
            c.wnd.SetChartType(static_cast<short>(type));
            c.wnd.CreateChart();
            CChartEntity* labels = c.wnd.GetLayers().FindByKind(kKindCategoryAxisLabels);
            CChartEntity* title = c.wnd.GetLayers().FindByKind(kKindCategoryAxisTitle);
            ASSERT_NE(labels, nullptr);
            ASSERT_NE(title, nullptr);
            CGeBox2d lb, tb;
            labels->GetBoundingBox(lb);
            title->GetBoundingBox(tb);
            const RECT l = c.wnd.WorldBoxToRect(lb);
            const RECT t = c.wnd.WorldBoxToRect(tb);
            // Both texts are drawn a text height high, centred in their boxes.
            const int H = c.wnd.GetTextHeight();
            const int labelsBottom = (l.top + l.bottom + H) / 2;
            const int titleTop = (t.top + t.bottom - H) / 2;
            EXPECT_GE(titleTop + 1, labelsBottom) << "labels " << l.top << ".." << l.bottom
                                                  << ", title " << t.top << ".." << t.bottom;
        }
    }
}

TEST(Layout, BarMargins)
{
    Chart c(440, 300);
    WithColumns(c, 5);
    c.wnd.SetChartType(7);
    chartlayout::Layout(c.wnd);
    // The category title at the left, 10 px, then the category labels (the widest, "1", is
    // 6 px), which end 3 % of the plot's width left of it, plus a pixel for the truncation:
    // the smallest L with L - 0.03 (440 - 74 - L) - 6 - 1 >= 10 + 39 + 10.
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginLeft, 75);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20 + 13 + 23);  // value title, value labels
    const CChartLayout& m = c.Layout();
    const CPlotMapping& mp = m.GetMapping();
    const int PW = 440 - 74 - 75;
    EXPECT_EQ(mp.GetPixelOriginX(), 440 - 74 - PW);  // zero at the left of the plot
    EXPECT_EQ(mp.GetPixelOriginY(), 300 - 56);
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), 90.0 / PW);
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), 3.0 / (300 - 56 - 53));
}

TEST(Layout, NegativeValuesPutZeroInsideThePlot)
{
    Chart c(440, 300);
    c.SetTable({{50, -20}});
    c.wnd.SetChartType(1);
    chartlayout::Layout(c.wnd);
    const CChartLayout& m = c.Layout();
    const CPlotMapping& mp = m.GetMapping();
    EXPECT_EQ(m.GetPosUnits(), 6);
    EXPECT_EQ(m.GetNegUnits(), 3);
    EXPECT_DOUBLE_EQ(m.GetAxisBottom(), -30);
    const int PH = m.m_nPlotHeight;
    EXPECT_EQ(mp.GetPixelOriginY(),
              static_cast<int>(c.wnd.GetMargins().m_nMarginTop + 6.0 / 9 * PH));
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), 90.0 / PH);
}

TEST(Layout, PieSquare)
{
    Chart c(400, 300);
    c.SetTable({{1, 2, 3}});
    c.wnd.SetChartType(19);
    c.Show(kShowLegendMask | kShowChartTitle, false);
    chartlayout::Layout(c.wnd);
    // PW 380, PH 260: the side is 260 and the horizontal margins take the rest.
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginLeft, 70);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginRight, 70);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginTop, 20);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20);
    EXPECT_EQ(c.Layout().m_nPlotWidth, 260);
    EXPECT_EQ(c.Layout().m_nPlotHeight, 260);
    EXPECT_EQ(c.Layout().GetMapping().GetPixelOriginX(), 200);
    EXPECT_EQ(c.Layout().GetMapping().GetPixelOriginY(), 150);
    EXPECT_EQ(c.Layout().GetMapping().GetUnitsPerPixelX(), 1.0);
}

TEST(Layout, TallPieGrowsTheVerticalMargins)
{
    Chart c(200, 400);
    c.SetTable({{1, 2, 3}});
    c.wnd.SetChartType(29);
    c.Show(kShowLegendMask | kShowChartTitle, false);
    chartlayout::Layout(c.wnd);
    // PW 180, PH 360.
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginTop, 20 + 90);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20 + 90);
    EXPECT_EQ(c.Layout().m_nPlotWidth, 180);
}

TEST(Layout, WidePie3DBox)
{
    Chart c(620, 240);
    c.SetTable({{1, 2, 3}});
    c.wnd.SetChartType(20);
    c.Show(kShowLegendMask | kShowChartTitle, false);
    chartlayout::Layout(c.wnd);
    // PH 200, PW 600: a = 133, a box of 399 x 133, margins grown by (600 - 399) / 2.
    EXPECT_EQ(c.Layout().m_nPlotWidth, 399);
    EXPECT_EQ(c.Layout().m_nPlotHeight, 133);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginLeft, 110);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginRight, 110);
    EXPECT_EQ(c.Layout().GetMapping().GetPixelOriginX(), 110 + 199);
    EXPECT_EQ(c.Layout().GetMapping().GetPixelOriginY(), 240 - 20 - 133);
}

TEST(Layout, NarrowPie3DBox)
{
    Chart c(320, 240);
    c.SetTable({{1, 2, 3}});
    c.wnd.SetChartType(31);
    c.Show(kShowLegendMask | kShowChartTitle, false);
    chartlayout::Layout(c.wnd);
    // PW 300, PH 200, H 10: the pie keeps a text height from either side, so its width is
    // 280; a = 93, the vertical margins grow by (200 - 139) / 2.
    EXPECT_EQ(c.Layout().m_nPlotWidth, 280);
    EXPECT_EQ(c.Layout().m_nPlotHeight, 93);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginLeft, 20);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginRight, 20);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginTop, 50);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 50);
}

TEST(Layout, Column3DReservesDepth)
{
    Chart c(520, 300);
    c.SetTable({{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}});
    c.wnd.SetChartType(4);
    c.Show(kShowLegendMask | kShowValueAxisTitle | kShowValueAxisLabels, false);
    chartlayout::Layout(c.wnd);
    // PW 500, C 4, S 3: trunc(750 / 15.5) = 48.
    const CChartLayout& m = c.Layout();
    EXPECT_EQ(m.m_nPlotWidth, 500);
    EXPECT_EQ(m.m_nScaleWidth, 452);
    EXPECT_EQ(m.m_nScaleHeight, m.m_nPlotHeight - 48);
    EXPECT_DOUBLE_EQ(m.GetMapping().GetUnitsPerPixelX(), 4.0 / 452);
    EXPECT_EQ(m.GetMapping().GetPixelOriginY(), c.wnd.GetMargins().m_nMarginTop + m.m_nPlotHeight);
}

TEST(Layout, AreaSpansCMinusOneCategories)
{
    Chart c(440, 300);
    WithColumns(c, 5);
    c.wnd.SetChartType(21);
    chartlayout::Layout(c.wnd);
    EXPECT_DOUBLE_EQ(c.Layout().GetMapping().GetUnitsPerPixelX(), 2.0 / c.Layout().m_nPlotWidth);
}

TEST(Layout, ScatterPlacesXZeroByItsScale)
{
    Chart c(440, 300);
    c.SetTable({{1, 2, 3}});
    c.wnd.SetChartType(24);
    c.wnd.InitLegendNames(24);
    c.wnd.SetSortAxisSign(1, "-4");
    c.wnd.SetSortAxisSign(2, "1");
    c.wnd.SetSortAxisSign(3, "2.5");
    chartlayout::Layout(c.wnd);
    const CChartLayout& m = c.Layout();
    const CPlotMapping& mp = m.GetMapping();
    // x from -4 to 2.5: unit 1 (range 6.5), 3 ticks up, 5 down.
    EXPECT_EQ(m.GetXPosUnits(), 3);
    EXPECT_EQ(m.GetXNegUnits(), 5);
    const int PW = m.m_nPlotWidth;
    EXPECT_EQ(mp.GetPixelOriginX(),
              static_cast<int>(440 - c.wnd.GetMargins().m_nMarginRight - 3.0 / 8 * PW));
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), 8.0 / PW);
}

TEST(Layout, AllZeroTableReadsZeroToOne)
{
    Chart c(440, 300);
    c.wnd.SetRowsAndCols(2, 2);
    chartlayout::Layout(c.wnd);
    EXPECT_EQ(c.Layout().GetUnit(), 1.0);
    EXPECT_EQ(c.Layout().GetPosUnits(), 1);
    EXPECT_DOUBLE_EQ(c.Layout().GetMapping().GetUnitsPerPixelY(), 1.0 / c.Layout().m_nPlotHeight);
}

TEST(Layout, TypesWithoutGeometryReportAndKeepTheResetMapping)
{
    for (int type : {27, 28, 0, 36}) {
        Chart c(440, 300);
        c.SetTable({{1, 2}});
        c.wnd.SetChartType(static_cast<short>(type));
        c.wnd.ReplaceLayout(CChartLayout());
        EXPECT_EQ(chartlayout::Layout(c.wnd), chartlayout::LayoutStatus::kUnknownChartType) << type;
        EXPECT_EQ(chartlayout::LayoutForSize(c.wnd, 880, 600),
                  chartlayout::LayoutStatus::kUnknownChartType)
            << type;
        // The layout only reports; the window's rebuild tells the user.
        EXPECT_TRUE(c.services.messageBoxes.empty()) << type;
        EXPECT_EQ(c.Layout().GetMapping().GetUnitsPerPixelX(), 1.0);
        EXPECT_EQ(c.Layout().GetMapping().GetPixelOriginY(), 0);
    }
}

TEST(Layout, WithoutTableOnlyTheClientSizeIsStored)
{
    Chart c(440, 300);
    EXPECT_EQ(chartlayout::Layout(c.wnd), chartlayout::LayoutStatus::kNoTable);
    EXPECT_EQ(c.Layout().m_nClientWidth, 440);
    EXPECT_EQ(c.Layout().m_nClientHeight, 300);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginTop, 10);  // untouched
    EXPECT_TRUE(c.services.messageBoxes.empty());
}

TEST(Layout, ForSizeUsesTheGivenSize)
{
    Chart c(440, 300);
    chartlayout::LayoutForSize(WithColumns(c, 5).wnd, 880, 600);
    EXPECT_EQ(c.Layout().m_nClientWidth, 880);
    EXPECT_EQ(c.wnd.GetTextHeight(), 27);
}

TEST(Layout, IntoARectangle)
{
    Chart c(440, 300);
    c.SetTable({{50, -20}});
    c.wnd.SetChartType(1);
    chartlayout::Layout(c.wnd);
    chartlayout::LayoutForRect(c.wnd, POINT{100, 50}, POINT{300, 250});
    const CChartLayout& m = c.Layout();
    const CPlotMapping& mp = m.GetMapping();
    EXPECT_EQ(m.m_nPrevClientWidth, 440);
    EXPECT_EQ(m.m_nPlotWidth, 200);
    EXPECT_EQ(mp.GetPixelOriginX(), 100);
    EXPECT_EQ(mp.GetPixelOriginY(), static_cast<int>(250 - 3.0 / 9 * 200));
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelX(), 2.0 / 200);  // two categories
    EXPECT_DOUBLE_EQ(mp.GetUnitsPerPixelY(), 90.0 / 200);
    // The plot's corners land on the rectangle.
    POINT top = c.wnd.WorldToPixel(CGePoint2d(0, 60));
    POINT bottom = c.wnd.WorldToPixel(CGePoint2d(2, -30));
    EXPECT_EQ(top.x, 100);
    EXPECT_NEAR(top.y, 50, 1);
    EXPECT_EQ(bottom.x, 300);
    EXPECT_NEAR(bottom.y, 250, 1);
}

// The layout stores the one scale recipe, for the values and for the scatter x values; a zero
// end is +0 on both axes.
TEST(Layout, StoresTheScaleOfTheTable)
{
    const struct {
        int type;
        testsupport::ValueTable rows;
    } cases[] = {
        {1, {{50, -20}, {10, 30}}}, {2, {{5, 1}, {-3, -1}}},  {3, {{1, 0}, {-3, 2}}},
        {8, {{4, 6}, {1, 2}}},      {14, {{2, 1}, {-10, 1}}}, {24, {{4, 1, 2}, {2, 3, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Chart chart(440, 300);
        chart.SetTable(c.rows);
        chart.wnd.SetChartType(static_cast<short>(c.type));
        ASSERT_EQ(chartlayout::Layout(chart.wnd), chartlayout::LayoutStatus::kDone);
        const CChartModel& m = chart.Model();
        const CChartLayout& mL = chart.Layout();
        const chartscale::Scale s = chartscale::ComputeScale(m.GetTable(), m.GetSeriesCount(),
                                                             m.GetCategoryCount(), c.type);
        EXPECT_EQ(mL.GetMax(), s.max);
        EXPECT_EQ(mL.GetMin(), s.min);
        EXPECT_EQ(mL.GetUnit(), s.unit);
        EXPECT_EQ(mL.GetPosUnits(), s.pos);
        EXPECT_EQ(mL.GetNegUnits(), s.neg);
        EXPECT_EQ(mL.GetAxisTop(), s.top);
        EXPECT_EQ(mL.GetAxisBottom(), s.bottom);
        EXPECT_FALSE(std::signbit(mL.GetXAxisBottom()));
        EXPECT_FALSE(mL.GetAxisBottom() == 0.0 && std::signbit(mL.GetAxisBottom()));
    }
    // The scatter x values are the category numbers 1 to 3: x from 0 upwards.
    Chart scatter(440, 300);
    scatter.SetTable({{4, 1, 2}});
    scatter.wnd.SetChartType(24);
    chartlayout::Layout(scatter.wnd);
    const double* const xRow[1] = {scatter.Layout().m_xValues.data()};
    ASSERT_EQ(scatter.Layout().GetXCount(), 3);
    const chartscale::Scale x = chartscale::ComputeScale(xRow, 1, 3, charttype::kNoType);
    EXPECT_EQ(scatter.Layout().GetXAxisTop(), x.top);
    EXPECT_EQ(scatter.Layout().GetXAxisBottom(), 0.0);
    EXPECT_GT(scatter.Layout().GetXAxisTop(), 3.0);
}

// Everything ComputeLayout returns, so two results can be compared whole.
std::vector<double> Flatten(const CChartLayout& L)
{
    const CChartMargins& mg = L.m_margins;
    const CPlotMapping& mp = L.GetMapping();
    std::vector<double> v{double(mg.m_nMarginLeft),
                          double(mg.m_nMarginRight),
                          double(mg.m_nMarginTop),
                          double(mg.m_nMarginBottom),
                          double(mg.m_nChartTitleWidth),
                          double(mg.m_nSortAxisLabelWidth),
                          double(mg.m_nDataAxisLabelWidth),
                          double(mg.m_nDataAxisSignWidth),
                          double(mg.m_nLegendWidth),
                          double(L.m_nTextHeight),
                          L.GetMax(),
                          L.GetMin(),
                          L.GetUnit(),
                          double(L.GetPosUnits()),
                          double(L.GetNegUnits()),
                          L.GetAxisTop(),
                          L.GetAxisBottom(),
                          L.GetMinorUnit(),
                          L.GetXMax(),
                          L.GetXMin(),
                          L.GetXUnit(),
                          double(L.GetXPosUnits()),
                          double(L.GetXNegUnits()),
                          L.GetXAxisTop(),
                          L.GetXAxisBottom(),
                          double(L.m_nPlotWidth),
                          double(L.m_nPlotHeight),
                          double(L.m_nScaleWidth),
                          double(L.m_nScaleHeight),
                          double(L.m_nClientWidth),
                          double(L.m_nClientHeight),
                          double(L.m_nPrevClientWidth),
                          double(L.m_nPrevClientHeight),
                          mp.GetUnitsPerPixelX(),
                          mp.GetUnitsPerPixelY(),
                          double(mp.GetPixelOriginX()),
                          double(mp.GetPixelOriginY()),
                          mp.GetWorldOriginX(),
                          mp.GetWorldOriginY()};
    v.insert(v.end(), L.m_xValues.begin(), L.m_xValues.end());
    return v;
}

// A scatter chart whose category labels carry spaces: the layout reads them as numbers
// without storing them trimmed, and leaves the table alone.
TEST(ComputeLayout, IsPureAndLeavesDocumentAndTableAsStored)
{
    Chart c(440, 300);
    c.SetTable({{4, 1, 2}, {3, 5, 7}});
    c.wnd.SetChartType(24);
    c.wnd.InitLegendNames(24);
    const std::vector<std::string> labels{" 10", "20 ", " -5 "};
    for (std::size_t j = 0; j < labels.size(); ++j)
        ASSERT_TRUE(c.wnd.SetSortAxisSign(static_cast<short>(j + 1), labels[j]));
    const CChartDocument& doc = c.wnd.Document();
    const CChartModel& table = c.Model();
    double** const rows = table.GetTable();

    chartlayout::LayoutStatus status = chartlayout::LayoutStatus::kNoTable;
    const CChartLayout a = chartlayout::ComputeLayout(doc, table, 440, 300, nullptr, &status);
    const CChartLayout b = chartlayout::ComputeLayout(doc, table, 440, 300, nullptr);
    EXPECT_EQ(status, chartlayout::LayoutStatus::kDone);
    EXPECT_EQ(Flatten(a), Flatten(b));
    EXPECT_EQ(a.m_xValues, (std::vector<double>{10, 20, -5}));
    EXPECT_EQ(a.GetXAxisBottom(), -10.0);
    EXPECT_EQ(doc.GetNames().GetSortAxisSigns()->ToVector(), labels);
    EXPECT_EQ(table.GetTable(), rows);
    EXPECT_EQ(table.GetSeriesCount(), 2);
    EXPECT_EQ(table.GetCategoryCount(), 3);
    EXPECT_EQ(table.GetCell(1, 2), 7.0);

    // Through the window the same value arrives, and the labels still stay as stored.
    chartlayout::Layout(c.wnd);
    EXPECT_EQ(Flatten(c.Layout()), Flatten(a));
    EXPECT_EQ(doc.GetNames().GetSortAxisSigns()->ToVector(), labels);
    EXPECT_EQ(c.wnd.GetCategoryLabel(0), " 10");

    // Another size gives another layout; the inputs still decide it alone.
    const CChartLayout big = chartlayout::ComputeLayout(doc, table, 880, 600, nullptr);
    EXPECT_NE(Flatten(big), Flatten(a));
    EXPECT_EQ(big.m_nClientWidth, 880);
    EXPECT_EQ(big.m_xValues, a.m_xValues);
}

// The window's layout is replaced whole: nothing of an earlier layout survives a later one.
TEST(ComputeLayout, ReplacesTheWindowsLayoutWhole)
{
    Chart c(440, 300);
    c.SetTable({{4, 1, 2}});
    c.wnd.SetChartType(24);
    c.wnd.InitLegendNames(24);
    c.Show(kShowChartTitle, true);
    c.wnd.SetChartTitle("A title wide enough to measure");
    chartlayout::Layout(c.wnd);
    ASSERT_GT(c.wnd.GetMargins().m_nChartTitleWidth, 0);
    ASSERT_EQ(c.Layout().GetXCount(), 3);
    // A placed plot area remembers the client size it was placed in.
    chartlayout::LayoutForRect(c.wnd, POINT{100, 50}, POINT{300, 250});
    ASSERT_EQ(c.Layout().m_nPrevClientWidth, 440);

    c.Show(kShowChartTitle, false);
    c.wnd.SetChartType(1);
    chartlayout::Layout(c.wnd);
    EXPECT_EQ(c.wnd.GetMargins().m_nChartTitleWidth, 0);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginTop, 20);
    // No x values or x scale of the scatter chart, no earlier placement.
    EXPECT_EQ(c.Layout().GetXCount(), 0);
    EXPECT_EQ(c.Layout().GetXUnit(), 0.0);
    EXPECT_EQ(c.Layout().m_nPrevClientWidth, 0);

    // Without a table, only the client size and the plain margins are left.
    c.Model().FreeTables();
    EXPECT_EQ(chartlayout::LayoutForSize(c.wnd, 200, 100), chartlayout::LayoutStatus::kNoTable);
    EXPECT_EQ(c.Layout().m_nClientWidth, 200);
    EXPECT_EQ(c.Layout().GetUnit(), 0.0);
    EXPECT_EQ(c.Layout().m_nPlotWidth, 0);
    EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 10);
    EXPECT_EQ(c.Layout().GetMapping().GetUnitsPerPixelX(), 1.0);
}

}  // namespace
