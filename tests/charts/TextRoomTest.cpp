// Room for the chart's texts: category labels clear of the shapes, labels and gridlines of
// negative values; the bars' category labels clear of their title and of the window's edge;
// data labels inside the picture; legend names clear of the legend's border; the 3-D pie clear
// of the window's edge and the legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/TextMetrics.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "platform/recording_dc.h"
#include "tests/charts/ChartTestSupport.h"

using charttest::Chart;

namespace {

// Three series over four categories, one value negative (the picture baselines' table).
const testsupport::ValueTable kNegative = {{30, 45, -20, 60}, {50, 25, 35, 40}, {20, 35, 45, 15}};
// The sample data: nothing negative.
const testsupport::ValueTable kSales = {{12, 18, 25, 31}, {9, 14, 21, 17}, {6, 11, 8, 15}};
// Every value negative: the whole plot lies below the zero line.
const testsupport::ValueTable kAllNegative = {{-30, -45, -20}, {-50, -25, -35}};

const SIZE kSizes[] = {SIZE{800, 600}, SIZE{480, 360}, SIZE{320, 240}, SIZE{200, 150}};

std::string Describe(int type, SIZE size)
{
    return "type " + std::to_string(type) + " at " + std::to_string(size.cx) + "x" +
           std::to_string(size.cy);
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string Str(const RECT& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

void Build(Chart& c, const testsupport::ValueTable& table, int type, DWORD extraShown = 0)
{
    c.SetTable(table);
    c.wnd.SetChartType(static_cast<short>(type));
    c.Show(kShowDataLabels | extraShown, true);
    c.wnd.CreateChart();
}

RECT PixelBox(Chart& c, const CChartEntity* e)
{
    CGeBox2d b;
    e->GetBoundingBox(b);
    return c.wnd.WorldBoxToRect(b);
}

// Where DrawText puts a single line of text in a cell, in the layout's fixed metrics.
RECT TextRect(const RECT& cell, const std::string& text, UINT format, int H)
{
    const int w = CRecordingDC::FixedTextExtent(text, chartlayout::MeasuringFont(H)).cx;
    const int l = std::min(cell.left, cell.right), r = std::max(cell.left, cell.right);
    const int t = std::min(cell.top, cell.bottom), b = std::max(cell.top, cell.bottom);
    int x = l;
    if (format & DT_CENTER)
        x = l + (r - l - w) / 2;
    else if (format & DT_RIGHT)
        x = r - w;
    const int y = (format & DT_VCENTER) ? t + (b - t - H) / 2 : t;
    return RECT{x, y, x + w, y + H};
}

// The drawn texts of the category labels.
std::vector<RECT> CategoryLabelTexts(Chart& c)
{
    auto* labels =
        dynamic_cast<CScaleLabelsEntity*>(c.wnd.GetLayers().FindByKind(kKindCategoryAxisLabels));
    EXPECT_NE(labels, nullptr);
    std::vector<RECT> out;
    if (!labels) return out;
    for (const CScaleLabelsEntity::Cell& cell : labels->GetCells(c.wnd.GetPaintContext()))
        out.push_back(TextRect(cell.rc, cell.text, cell.format, c.wnd.GetTextHeight()));
    return out;
}

// ---- Category labels and negative values --------------------------------------------------

// With values below zero the category labels leave the zero line for the plot's outside: under
// it, or left of it for the bars. There no shape, data label or gridline of the plot covers them.
TEST(CategoryLabels, StandOutsideThePlotWhenValuesGoNegative)
{
    const int kTypes[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                          14, 15, 16, 17, 18, 21, 22, 23, 24, 33, 34, 35};
    for (const auto* table : {&kNegative, &kAllNegative}) {
        for (int type : kTypes) {
            for (SIZE size : kSizes) {
                SCOPED_TRACE(Describe(type, size));
                Chart c(size.cx, size.cy);
                Build(c, *table, type, kShowCategoryGridlines);
                const bool bBars = charttype::IsBar(type);
                const RECT plot = PixelBox(c, c.wnd.GetLayers().FindByKind(kKindPlotArea));
                std::vector<RECT> covering;
                for (CChartEntity* e : c.wnd.GetLayers()) {
                    if (e->GetElementKind() == kKindDataPoint ||
                        e->GetElementKind() == kKindDataLabel)
                        covering.push_back(PixelBox(c, e));
                }
                for (const RECT& text : CategoryLabelTexts(c)) {
                    if (bBars)
                        EXPECT_LT(text.right, plot.left) << Str(text) << " plot " << Str(plot);
                    else
                        EXPECT_GT(text.top, plot.bottom) << Str(text) << " plot " << Str(plot);
                    for (const RECT& other : covering)
                        EXPECT_FALSE(Overlap(text, other)) << Str(text) << " under " << Str(other);
                    EXPECT_LE(text.bottom, size.cy) << Str(text);
                    EXPECT_GE(text.left, 0) << Str(text);
                }
            }
        }
    }
}

// Negative values or not, the labels hang 10 px under the plot (a text height high) and the
// layout keeps their row; without negatives that is the zero line, as it always was.
TEST(CategoryLabels, HangTenPixelsUnderThePlotAndHaveTheirRow)
{
    for (const auto* table : {&kSales, &kNegative, &kAllNegative}) {
        for (int type : {1, 3, 4, 14, 22, 24}) {
            SCOPED_TRACE(type);
            Chart c(480, 360);
            Build(c, *table, type);
            auto* labels = c.wnd.GetLayers().FindByKind(kKindCategoryAxisLabels);
            ASSERT_NE(labels, nullptr);
            const RECT rc = PixelBox(c, labels);
            const RECT plot = PixelBox(c, c.wnd.GetLayers().FindByKind(kKindPlotArea));
            const int H = c.wnd.GetTextHeight();
            EXPECT_NEAR(rc.top - plot.bottom, 10, 1);
            EXPECT_NEAR(rc.bottom - rc.top, H, 1);
            // The row: the category title's text height and the labels' H + 10 under 20.
            EXPECT_EQ(c.wnd.GetMargins().m_nMarginBottom, 20 + H + H + 10);
            if (table == &kSales) {
                EXPECT_NEAR(c.wnd.WorldToPixel(CGePoint2d(0, 0)).y, plot.bottom, 1);
            }
        }
    }
}

// ---- The bars' category labels ----------------------------------------------------------

// The bars' category title stands at the left, centred on the categories; the labels between
// it and the plot. Neither may cover the other, nor may the labels leave the window, whatever
// the size, the names or the sign of the values.
TEST(BarCategoryLabels, LeaveTheCategoryTitleAndTheWindowEdgeFree)
{
    const std::vector<std::vector<std::string>> kNames = {
        {}, {"North", "South", "East", "West"}, {"华东", "华南", "华北", "西部地区"}};
    for (const auto* table : {&kSales, &kNegative}) {
        for (const auto& names : kNames) {
            for (int type = 7; type <= 12; ++type) {
                for (SIZE size : kSizes) {
                    for (bool bTitle : {true, false}) {
                        SCOPED_TRACE(Describe(type, size) + (bTitle ? " with title" : ""));
                        Chart c(size.cx, size.cy);
                        Build(c, *table, type);
                        for (size_t i = 0; i < names.size(); ++i)
                            c.wnd.SetSortAxisSign(static_cast<short>(i + 1), names[i]);
                        c.Show(kShowCategoryAxisTitle, bTitle);
                        c.wnd.CreateChart();
                        auto* title = c.wnd.GetLayers().FindByKind(kKindCategoryAxisTitle);
                        ASSERT_EQ(title != nullptr, bTitle);
                        const int free = bTitle ? PixelBox(c, title).right : 0;
                        const RECT plot = PixelBox(c, c.wnd.GetLayers().FindByKind(kKindPlotArea));
                        for (const RECT& text : CategoryLabelTexts(c)) {
                            EXPECT_GT(text.left, free) << Str(text);
                            EXPECT_LT(text.right, plot.left) << Str(text);
                        }
                    }
                }
            }
        }
    }
}

// Without anything negative the labels keep their place against the plot: 3 % to 12 % of the
// value extent left of it.
TEST(BarCategoryLabels, KeepTheirBandBesideThePlot)
{
    Chart c(480, 360);
    Build(c, kSales, 7);
    auto* labels =
        dynamic_cast<CScaleLabelsEntity*>(c.wnd.GetLayers().FindByKind(kKindCategoryAxisLabels));
    ASSERT_NE(labels, nullptr);
    const double extent = c.Layout().GetAxisTop() - c.Layout().GetAxisBottom();
    EXPECT_DOUBLE_EQ(labels->GetCorner1().x, -0.12 * extent);
    EXPECT_DOUBLE_EQ(labels->GetCorner2().x, -0.03 * extent);
    EXPECT_DOUBLE_EQ(labels->GetCorner1().y, 4);
    EXPECT_DOUBLE_EQ(labels->GetCorner2().y, 0);
}

// ---- Data labels at the plot's edges ------------------------------------------------------

// With only the data labels and the legend shown the plot reaches to 10 px from the window's
// left edge, and an area's first points lie on its left edge: their labels stay inside the
// plot, as do the last points' labels before the legend.
TEST(DataLabels, OfAnAreasEndPointsStayInsideThePlot)
{
    for (int type : {21, 22, 23, 33, 34, 35}) {
        for (SIZE size : kSizes) {
            SCOPED_TRACE(Describe(type, size));
            Chart c(size.cx, size.cy);
            c.SetTable(kSales);
            c.wnd.SetChartType(static_cast<short>(type));
            c.wnd.SetShow(0xFFFFFFFFu, FALSE);
            c.Show(kShowDataLabels | kShowLegendMask, true);
            c.wnd.CreateChart();
            ASSERT_EQ(c.wnd.GetMargins().m_nMarginLeft, 10);
            const int left = c.wnd.WorldToPixel(CGePoint2d(0, 0)).x;
            const int right = c.wnd.WorldToPixel(CGePoint2d(3, 0)).x;
            const RECT legend = PixelBox(c, c.wnd.GetLayers().FindByKind(kKindLegend));
            int n = 0;
            for (CChartEntity* e : c.wnd.GetLayers()) {
                if (e->GetElementKind() != kKindDataLabel) continue;
                auto* label = dynamic_cast<CTextEntity*>(e);
                ASSERT_NE(label, nullptr);
                const RECT text =
                    TextRect(label->GetPixelRect(c.wnd.GetPaintContext()), label->GetText(),
                             DT_CENTER | DT_VCENTER, c.wnd.GetTextHeight());
                EXPECT_GE(text.left, left - 1) << label->GetText() << " " << Str(text);
                EXPECT_LE(text.right, right + 1) << label->GetText() << " " << Str(text);
                EXPECT_LT(text.right, legend.left) << label->GetText() << " " << Str(text);
                ++n;
            }
            EXPECT_EQ(n, 12);
        }
    }
}

// ---- The legend ---------------------------------------------------------------------------

// The legend is as wide as the key, the widest name and a padding right of it; the names are
// centred between the key and the padding, so the widest ends that padding from the border.
TEST(Legend, NamesEndClearOfTheRightBorder)
{
    for (int type : {1, 7, 19, 20, 24}) {
        for (SIZE size : kSizes) {
            SCOPED_TRACE(Describe(type, size));
            Chart c(size.cx, size.cy);
            Build(c, kSales, type);
            const int H = c.wnd.GetTextHeight();
            const int pad = CLegendTextEntity::RightPadding(H);
            EXPECT_GE(pad, H / 4);
            const RECT box = PixelBox(c, c.wnd.GetLayers().FindByKind(kKindLegend));
            CRecordingDC dc(size.cx, size.cy);
            for (CChartEntity* e : c.wnd.GetLayers())
                if (e->GetElementKind() == kKindLegendText) e->Draw(dc, c.wnd.GetPaintContext(), 0);
            const std::vector<DcRecord> texts = dc.RecordsOf(DcOp::DrawText);
            ASSERT_FALSE(texts.empty());
            int widest = 0;
            for (const DcRecord& r : texts) {
                const RECT text = TextRect(r.rect, r.text, DT_CENTER, H);
                widest = std::max(widest, static_cast<int>(text.right - text.left));
                // (A pixel of rounding between the boxes' conversions.)
                EXPECT_LE(text.right, box.right - pad + 1) << r.text << " " << Str(text);
                // And clear of the key, which ends 1.2 text heights into the row.
                EXPECT_GE(text.left, box.left + H * 6 / 5) << r.text << " " << Str(text);
            }
            EXPECT_EQ(c.wnd.GetMargins().m_nLegendWidth, static_cast<int>(1.5 * H + widest) + pad);
        }
    }
}

// ---- The 3-D pie --------------------------------------------------------------------------

// The 3-D pie keeps a text height more than the 10 px margin from the window's edges and from
// the legend, wide window or not; where it has more room it stays as it was, centred.
TEST(Pie3D, KeepsATextHeightFromTheEdgeAndTheLegend)
{
    for (SIZE size : {SIZE{800, 600}, SIZE{480, 360}, SIZE{320, 240}, SIZE{620, 240},
                      SIZE{560, 200}, SIZE{300, 400}}) {
        for (bool bLegend : {true, false}) {
            SCOPED_TRACE(Describe(20, size) + (bLegend ? " with legend" : ""));
            Chart c(size.cx, size.cy);
            c.SetTable(kSales);
            c.wnd.SetChartType(20);
            c.Show(kShowLegendMask, bLegend);
            c.wnd.CreateChart();
            const int H = c.wnd.GetTextHeight();
            const CChartLayout& m = c.Layout();
            const int left = c.wnd.GetMargins().m_nMarginLeft;
            const int right = left + m.m_nPlotWidth;
            EXPECT_GE(left, 10 + H);
            const int legendLeft = bLegend
                                       ? PixelBox(c, c.wnd.GetLayers().FindByKind(kKindLegend)).left
                                       : size.cx;  // the window's edge
            EXPECT_GE(legendLeft - right, 10 + H - 1);
            // A 3 : 1 box, centred: both side margins grew by the same.
            EXPECT_EQ(m.m_nPlotHeight, m.m_nPlotWidth / 3);
            const int legendRoom = bLegend ? c.wnd.GetMargins().m_nLegendWidth + 10 : 0;
            EXPECT_NEAR(left - 10, c.wnd.GetMargins().m_nMarginRight - 10 - legendRoom, 1);
        }
    }
}

}  // namespace
