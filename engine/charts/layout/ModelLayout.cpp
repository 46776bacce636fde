// The model's layout: margins from the measured texts, the value scale, the plot rectangle and
// the world-to-pixel mapping of every chart type.
#include "engine/charts/layout/ModelLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/PlotMappingLayout.h"
#include "engine/charts/layout/TextMetrics.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/TextEntity.h"

namespace {

// One twenty-second of the smaller side (as a multiplication, the way it was always computed).
constexpr double kTextHeightFactor = 0.045454545454545456;

void LayoutScales(CChartModel& m, IChartSession& w, int type)
{
    chartlayout::StoreValueScale(
        m, chartscale::ComputeScale(m.m_ppValues, m.m_nSeries, m.m_nCategories, type));
    m.m_dMinorUnit = 0.0;
    if (charttype::Info(type).scale == charttype::ScaleKind::kXValue) {
        const bool numeric = w.AreCategoryLabelsNumeric();  // trims the labels first
        m.BuildXValues(w.Context().Document().GetNames().GetSortAxisSigns(), numeric);
        chartlayout::ComputeXScale(m);
    }
}

// The bars' category labels end a share of the value extent left of the plot and run leftwards
// from there: the left margin holds them between that gap and the category title (or the
// window's edge), so neither covers the other. It only ever grows.
template <typename Measure>
void ReserveBarCategoryLabels(const CChartModel& m, const CBuildContext& w, CChartMargins& mg,
                              int width, int H, Measure&& TextWidth)
{
    int widest = 0;
    for (int i = 0; i < m.m_nCategories; ++i)
        widest = std::max(widest, TextWidth(w.GetCategoryLabel(i), H));
    if (widest == 0) return;
    const int edge = mg.m_nMarginLeft;
    // The smallest left margin L with L - share * (width - right - L) - widest >= edge; one
    // pixel more for the truncation of the labels' cell.
    const double share = chartlayout::kBarCategoryLabelsNear;
    const double need = (edge + widest + 1 + share * (width - mg.m_nMarginRight)) / (1.0 + share);
    mg.m_nMarginLeft = std::max(edge, static_cast<int>(std::ceil(need)));
}

// Margins, measured widths and text height (steps 1 to 8 of the layout).
CChartLayout LayoutMargins(const CChartModel& m, const CBuildContext& w, int type, int width,
                           int height)
{
    CChartLayout out;
    CChartMargins& mg = out.m_margins;
    CPaintContext ctx(m.GetMapping(), 0, w.Document().GetNames().GetSortAxisSigns());
    ctx.SetTextMeasurer(w.GetTextMeasurer());
    auto TextWidth = [&ctx](const std::string& s, int h) {
        return chartlayout::TextWidth(ctx, s, h);
    };
    mg.m_nMarginLeft = 10;
    mg.m_nMarginRight = 10;
    mg.m_nMarginTop = 10;
    mg.m_nMarginBottom = 20;

    const int H = static_cast<int>(std::min(width, height) * kTextHeightFactor);
    out.m_nTextHeight = H;

    if (w.IsShown(kShowLegend)) {
        const int n = charttype::LegendListsCategories(type) ? m.m_nCategories : m.m_nSeries;
        int widest = 0;
        for (int t = 0; t < n; ++t) widest = std::max(widest, TextWidth(w.GetLegendName(t), H));
        // The key and the text, and the text's padding on the right.
        mg.m_nLegendWidth = static_cast<int>(1.5 * H + widest) + CLegendTextEntity::RightPadding(H);
        mg.m_nMarginRight = 10 + mg.m_nLegendWidth + 10;
    } else {
        mg.m_nMarginRight = 10;
    }

    if (w.IsShown(kShowChartTitle)) {
        mg.m_nChartTitleWidth = TextWidth(w.GetChartTitle(), H);
        mg.m_nMarginTop = H + 40;
    } else {
        mg.m_nMarginTop = 20;
    }

    const bool valueTitle = w.IsShown(kShowValueAxisTitle);
    const bool categoryTitle = w.IsShown(kShowCategoryAxisTitle);

    if (charttype::IsBar(type)) {
        if (categoryTitle) {
            mg.m_nSortAxisLabelWidth = TextWidth(w.GetSortAxisLabel(), H);
            mg.m_nMarginLeft += mg.m_nSortAxisLabelWidth + 10;
        } else {
            mg.m_nSortAxisLabelWidth = 0;
        }
        if (valueTitle) {
            mg.m_nDataAxisLabelWidth = TextWidth(w.GetDataAxisLabel(), H);
            mg.m_nMarginBottom += H;
        } else {
            mg.m_nDataAxisLabelWidth = 0;
        }
        if (w.IsShown(kShowValueAxisLabels))
            mg.m_nMarginBottom += H + 10;
        else if (valueTitle)
            mg.m_nMarginBottom += 20;
        if (w.IsShown(kShowCategoryAxisLabels))
            ReserveBarCategoryLabels(m, w, mg, width, H, TextWidth);
        return out;
    }

    if (charttype::IsPie(type)) {
        mg.m_nMarginLeft = 10;
        mg.m_nMarginBottom = 20;
        return out;
    }

    if (valueTitle) {
        mg.m_nDataAxisLabelWidth = TextWidth(w.GetDataAxisLabel(), H);
        mg.m_nMarginLeft += mg.m_nDataAxisLabelWidth;
    } else {
        mg.m_nDataAxisLabelWidth = 0;
    }
    if (w.IsShown(kShowValueAxisLabels)) {
        const int widest = chartlayout::ValueLabelWidth(m, type, H, &ctx);
        mg.m_nDataAxisSignWidth = widest;
        mg.m_nMarginLeft += widest;
    } else {
        mg.m_nDataAxisSignWidth = 0;
    }
    mg.m_nMarginLeft += 10;
    if (mg.m_nDataAxisSignWidth == 0 && mg.m_nDataAxisLabelWidth == 0) mg.m_nMarginLeft = 10;

    if (categoryTitle) {
        mg.m_nSortAxisLabelWidth = TextWidth(w.GetSortAxisLabel(), H);
        mg.m_nMarginBottom += H;
    }
    // The category labels hang below the plot, with or without negative values, and need a row
    // there.
    if (w.IsShown(kShowCategoryAxisLabels))
        mg.m_nMarginBottom += H + 10;
    else if (categoryTitle)
        mg.m_nMarginBottom += 20;
    return out;
}

// Per-type plot rectangle and mapping (step 9). False for a type without geometry.
bool LayoutGeometry(CChartModel& m, CChartLayout& out, int type, int width, int height)
{
    CChartMargins& mg = out.m_margins;
    const int PW = width - mg.m_nMarginRight - mg.m_nMarginLeft;
    const int PH = height - mg.m_nMarginBottom - mg.m_nMarginTop;
    const int C = m.m_nCategories;
    const int S = m.m_nSeries;

    m.m_nPlotWidth = PW;
    m.m_nPlotHeight = PH;
    m.m_nScaleWidth = PW;
    m.m_nScaleHeight = PH;

    using chartlayout::PlotRect;
    PlotRect rc = PlotRect::Layout(POINT{mg.m_nMarginLeft, mg.m_nMarginTop},
                                   POINT{width - mg.m_nMarginRight, height - mg.m_nMarginBottom});
    const charttype::TypeInfo& info = charttype::Info(type);
    if (!info.threeD && info.scale != charttype::ScaleKind::kNone) {
        // The scales fill the plot rectangle.
    } else if (charttype::IsColumn3D(type)) {
        const int D = static_cast<int>(PW * 1.5 / (C * S + 3.5));
        m.m_nScaleWidth = PW - D;
        m.m_nScaleHeight = PH - D;
        rc.nDepth = D;
    } else if (charttype::IsBar3D(type)) {
        const int D = static_cast<int>(PH * 1.5 / (C * S + 3.5));
        m.m_nScaleWidth = PW - D;
        m.m_nScaleHeight = PH - D;
        rc.nDepth = D;
    } else if (charttype::IsPie2D(type)) {
        int side;
        if (PW < PH) {
            mg.m_nMarginTop += (PH - PW) / 2;
            mg.m_nMarginBottom += (PH - PW) / 2;
            side = PW;
        } else {
            mg.m_nMarginLeft += (PW - PH) / 2;
            mg.m_nMarginRight += (PW - PH) / 2;
            side = PH;
        }
        m.m_nPlotWidth = m.m_nScaleWidth = side;
        m.m_nPlotHeight = m.m_nScaleHeight = side;
        const int bottom = height - mg.m_nMarginBottom;
        rc = PlotRect::Layout(POINT{mg.m_nMarginLeft, bottom - side},
                              POINT{mg.m_nMarginLeft + side, bottom});
    } else if (charttype::IsPie3D(type)) {
        // The pie keeps at least a text height from the margins at either side: laid out to
        // the plot's full width it ran up to the window's left edge and the legend.
        const int gap = out.m_nTextHeight;
        int pw, a;
        if (2 * PH < PW && PW - 3 * (PH * 2 / 3) >= 2 * gap) {
            a = PH * 2 / 3;
            pw = 3 * a;
            mg.m_nMarginLeft += (PW - 3 * a) / 2;
            mg.m_nMarginRight += (PW - 3 * a) / 2;
        } else {
            pw = std::max(PW - 2 * gap, 0);
            a = pw / 3;
            mg.m_nMarginLeft += (PW - pw) / 2;
            mg.m_nMarginRight += (PW - pw) / 2;
            mg.m_nMarginTop += (PH - a * 3 / 2) / 2;
            mg.m_nMarginBottom += (PH - a * 3 / 2) / 2;
        }
        m.m_nPlotWidth = m.m_nScaleWidth = pw;
        m.m_nPlotHeight = m.m_nScaleHeight = a;
        const int bottom = height - mg.m_nMarginBottom;
        rc = PlotRect::Layout(POINT{mg.m_nMarginLeft, bottom - a},
                              POINT{mg.m_nMarginLeft + pw, bottom});
    } else {
        return false;
    }
    m.SetMapping(chartlayout::ComputePlotMapping(m, type, rc, m.GetMapping()));
    return true;
}

chartlayout::LayoutStatus LayoutArea(IChartSession& w, int width, int height)
{
    CChartModel& m = w.Table();
    m.m_nClientWidth = width;
    m.m_nClientHeight = height;
    if (!m.m_ppValues) return chartlayout::LayoutStatus::kNoTable;
    const int type = w.GetChartType();
    LayoutScales(m, w, type);
    // The layout results are computed whole and replace the old ones at once.
    CChartLayout layout = LayoutMargins(m, w.Context(), type, width, height);
    // No geometry: the mapping stays as reset.
    const bool bGeometry = LayoutGeometry(m, layout, type, width, height);
    w.LayoutResults() = layout;
    return bGeometry ? chartlayout::LayoutStatus::kDone
                     : chartlayout::LayoutStatus::kUnknownChartType;
}

}  // namespace

namespace chartlayout {

// + 0.0 turns -0 into 0.
double CategoryLabelsEdge(const CChartModel& m)
{
    return -(m.m_nNegUnits * m.m_dUnit) + 0.0;
}

int ValueLabelWidth(const CChartModel& m, int nType, int nTextHeight, const CPaintContext* pCtx)
{
    const bool percent = charttype::IsPercent(nType);
    int widest = 0;
    for (int k = 0; k <= m.m_nPosUnits + m.m_nNegUnits; ++k) {
        const double value = m.m_nPosUnits * m.m_dUnit - k * m.m_dUnit;
        const std::string text = chartscale::format(value, percent);
        widest = std::max(widest, pCtx ? TextWidth(*pCtx, text, nTextHeight)
                                       : TextWidth(text, nTextHeight));
    }
    return widest;
}

void StoreValueScale(CChartModel& m, const chartscale::Scale& s)
{
    m.m_dMax = s.max;
    m.m_dMin = s.min;
    m.m_dUnit = s.unit;
    m.m_nPosUnits = s.pos;
    m.m_nNegUnits = s.neg;
    m.m_dAxisTop = s.top;
    m.m_dAxisBottom = s.bottom;
}

void ComputeXScale(CChartModel& m)
{
    // The x axis is a plain value axis: no type's stacking or 100% rule applies to it.
    const int n = m.m_nXCount > 0 ? m.m_nXCount : 0;
    const chartscale::Scale s = chartscale::ComputeScale(m.m_ppXValues, 1, n, charttype::kNoType);
    m.m_dXMax = s.max;
    m.m_dXMin = s.min;
    m.m_dXUnit = s.unit;
    m.m_nXPosUnits = s.pos;
    m.m_nXNegUnits = s.neg;
    m.m_dXAxisTop = s.top;
    m.m_dXAxisBottom = s.bottom;
}

LayoutStatus Layout(IChartSession& wnd)
{
    const RECT rc = wnd.GetClientRect();
    return LayoutArea(wnd, rc.right - rc.left, rc.bottom - rc.top);
}

LayoutStatus LayoutForSize(IChartSession& wnd, int nWidth, int nHeight)
{
    return LayoutArea(wnd, nWidth, nHeight);
}

void LayoutForRect(IChartSession& wnd, const POINT& p1, const POINT& p2)
{
    CChartModel& m = wnd.Table();
    const int type = wnd.GetChartType();
    // An empty rectangle would divide by zero: the mapping stays as it is.
    const int dx = p2.x - p1.x;
    const int dy = p2.y - p1.y;
    if (dx == 0 || dy == 0) return;
    if (charttype::IsPie3D(type) && static_cast<int>(std::fabs(2.0 / 3.0 * dy)) == 0) return;

    m.m_nPrevClientWidth = m.m_nClientWidth;
    m.m_nPrevClientHeight = m.m_nClientHeight;
    const RECT rc = wnd.GetClientRect();
    m.m_nClientWidth = rc.right - rc.left;
    m.m_nClientHeight = rc.bottom - rc.top;

    if (charttype::IsPie(type)) {
        const int adx = std::abs(dx);
        const int ady = std::abs(dy);
        if (charttype::IsPie3D(type)) {
            m.m_nPlotWidth = adx;
            m.m_nPlotHeight = static_cast<int>(std::fabs(2.0 / 3.0 * (p2.y - p1.y)));
        } else {
            m.m_nPlotWidth = m.m_nPlotHeight = std::min(adx, ady);
        }
    } else {
        m.m_nPlotWidth = m.m_nScaleWidth = dx;
        m.m_nPlotHeight = m.m_nScaleHeight = dy;
    }
    m.SetMapping(ComputePlotMapping(m, type, PlotRect::Placed(p1, p2), m.GetMapping()));
}

}  // namespace chartlayout
