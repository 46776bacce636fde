// The chart layout: margins from the measured texts, the value scale, the plot rectangle and
// the world-to-pixel mapping of every chart type, as one value.
#include "engine/charts/layout/ModelLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/PlotMappingLayout.h"
#include "engine/charts/layout/TextMetrics.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/data/NumberText.h"
#include "engine/document/ChartDocument.h"
#include "engine/entities/TextEntity.h"

namespace {

// One twenty-second of the smaller side (as a multiplication, the way it was always computed).
constexpr double kTextHeightFactor = 0.045454545454545456;

void LayoutScales(const CChartDocument& doc, const CChartModel& t, CChartLayout& out, int type)
{
    out.m_scale =
        chartscale::ComputeScale(t.GetTable(), t.GetSeriesCount(), t.GetCategoryCount(), type);
    out.m_dMinorUnit = 0.0;
    if (charttype::Info(type).scale == charttype::ScaleKind::kXValue) {
        const NameArray* pLabels = doc.GetNames().GetSortAxisSigns();
        const int C = t.GetCategoryCount();
        out.m_xValues = chartlayout::XValues(pLabels, C, chartlayout::AreLabelsNumeric(pLabels, C));
        out.m_xScale = chartlayout::XScale(out.m_xValues);
    }
}

// The bars' category labels end a share of the value extent left of the plot and run leftwards
// from there: the left margin holds them between that gap and the category title (or the
// window's edge), so neither covers the other. It only ever grows.
template <typename Measure>
void ReserveBarCategoryLabels(const CChartModel& m, const CChartDocument& w, CChartMargins& mg,
                              int width, int H, Measure&& TextWidth)
{
    int widest = 0;
    for (int i = 0; i < m.GetCategoryCount(); ++i)
        widest = std::max(widest, TextWidth(w.GetCategoryLabel(i), H));
    if (widest == 0) return;
    const int edge = mg.m_nMarginLeft;
    // The smallest left margin L with L - share * (width - right - L) - widest >= edge; one
    // pixel more for the truncation of the labels' cell.
    const double share = chartlayout::kBarCategoryLabelsNear;
    const double need = (edge + widest + 1 + share * (width - mg.m_nMarginRight)) / (1.0 + share);
    mg.m_nMarginLeft = std::max(edge, static_cast<int>(std::ceil(need)));
}

// Margins, measured widths and text height (steps 1 to 8 of the layout), into out (whose value
// scale is laid out already).
void LayoutMargins(const CChartModel& m, const CChartDocument& w, ITextMeasurer* pMeasurer,
                   CChartLayout& out, int type, int width, int height)
{
    CChartMargins& mg = out.m_margins;
    CPaintContext ctx(out.m_mapping, 0, w.GetNames().GetSortAxisSigns());
    ctx.SetTextMeasurer(pMeasurer);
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
        const int n =
            charttype::LegendListsCategories(type) ? m.GetCategoryCount() : m.GetSeriesCount();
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
        return;
    }

    if (charttype::IsPie(type)) {
        mg.m_nMarginLeft = 10;
        mg.m_nMarginBottom = 20;
        return;
    }

    if (valueTitle) {
        mg.m_nDataAxisLabelWidth = TextWidth(w.GetDataAxisLabel(), H);
        mg.m_nMarginLeft += mg.m_nDataAxisLabelWidth;
    } else {
        mg.m_nDataAxisLabelWidth = 0;
    }
    if (w.IsShown(kShowValueAxisLabels)) {
        const int widest = chartlayout::ValueLabelWidth(out, type, H, &ctx);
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
}

// Per-type plot rectangle and mapping (step 9). False for a type without geometry.
bool LayoutGeometry(const CChartModel& t, CChartLayout& m, int type, int width, int height)
{
    CChartMargins& mg = m.m_margins;
    const int PW = width - mg.m_nMarginRight - mg.m_nMarginLeft;
    const int PH = height - mg.m_nMarginBottom - mg.m_nMarginTop;
    const int C = t.GetCategoryCount();
    const int S = t.GetSeriesCount();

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
        const int gap = m.m_nTextHeight;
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
    m.m_mapping = chartlayout::ComputePlotMapping(t, m, type, rc, m.m_mapping);
    return true;
}

chartlayout::LayoutStatus LayoutArea(IChartSession& w, int width, int height)
{
    const CBuildContext& ctx = w.Context();
    chartlayout::LayoutStatus status = chartlayout::LayoutStatus::kDone;
    // The results are computed whole and replace the old ones at once.
    w.ReplaceLayout(chartlayout::ComputeLayout(ctx.Document(), ctx.Model(), width, height,
                                               ctx.GetTextMeasurer(), &status));
    return status;
}

}  // namespace

namespace chartlayout {

// + 0.0 turns -0 into 0.
double CategoryLabelsEdge(const CChartLayout& m)
{
    return -(m.m_scale.neg * m.m_scale.unit) + 0.0;
}

int ValueLabelWidth(const CChartLayout& m, int nType, int nTextHeight, const CPaintContext* pCtx)
{
    const bool percent = charttype::IsPercent(nType);
    const CValueScale& sc = m.m_scale;
    int widest = 0;
    for (int k = 0; k <= sc.pos + sc.neg; ++k) {
        const double value = sc.pos * sc.unit - k * sc.unit;
        const std::string text = chartscale::format(value, percent);
        widest = std::max(widest, pCtx ? TextWidth(*pCtx, text, nTextHeight)
                                       : TextWidth(text, nTextHeight));
    }
    return widest;
}

bool AreLabelsNumeric(const std::vector<std::string>* pLabels, int nCount)
{
    for (int j = 0; j < nCount; ++j) {
        // A missing label reads as an empty one, which is not numeric.
        if (!pLabels || j >= static_cast<int>(pLabels->size())) return false;
        if (!IsNumericLabel((*pLabels)[static_cast<size_t>(j)])) return false;
    }
    return true;
}

bool IsNumericLabel(std::string_view label)
{
    std::string_view copy = numtext::Trim(label);
    while (!copy.empty() && copy.front() == '-') copy.remove_prefix(1);
    while (!copy.empty() && copy.front() == '+') copy.remove_prefix(1);
    // A label that contributes nothing to the number leaves exactly 11111.
    const std::string probe = "11111" + std::string(copy);
    return numtext::Atof(probe) != 11111.0;
}

std::vector<double> XValues(const std::vector<std::string>* pLabels, int nCount, bool bNumeric)
{
    std::vector<double> x(static_cast<size_t>(std::max(nCount, 0)));
    for (int j = 0; j < nCount; ++j) {
        // A missing label reads as an empty one.
        const bool has = pLabels && j < static_cast<int>(pLabels->size());
        x[static_cast<size_t>(j)] =
            !bNumeric ? static_cast<double>(j + 1)
                      : (has ? numtext::Atof(numtext::Trim((*pLabels)[static_cast<size_t>(j)]))
                             : numtext::Atof(""));
    }
    return x;
}

CValueScale XScale(const std::vector<double>& xValues)
{
    // The x axis is a plain value axis: no type's stacking or 100% rule applies to it.
    const double* row = xValues.empty() ? nullptr : xValues.data();
    const double* const rows[1] = {row};
    return chartscale::ComputeScale(row ? rows : nullptr, 1, static_cast<int>(xValues.size()),
                                    charttype::kNoType);
}

CChartLayout ComputeLayout(const CChartDocument& doc, const CChartModel& table, int nWidth,
                           int nHeight, ITextMeasurer* pMeasurer, LayoutStatus* pStatus)
{
    CChartLayout out;
    out.m_nClientWidth = nWidth;
    out.m_nClientHeight = nHeight;
    LayoutStatus status = LayoutStatus::kNoTable;
    if (!table.GetTable()) {
        // Nothing to lay out: the plain ten pixels all round that a resize starts from.
        CChartMargins& mg = out.m_margins;
        mg.m_nMarginLeft = mg.m_nMarginRight = mg.m_nMarginTop = mg.m_nMarginBottom = 10;
    } else {
        const int type = doc.GetChartType();
        LayoutScales(doc, table, out, type);
        LayoutMargins(table, doc, pMeasurer, out, type, nWidth, nHeight);
        // No geometry: the mapping stays as reset.
        status = LayoutGeometry(table, out, type, nWidth, nHeight)
                     ? LayoutStatus::kDone
                     : LayoutStatus::kUnknownChartType;
    }
    if (pStatus) *pStatus = status;
    return out;
}

CChartLayout PlacedLayout(const CChartLayout& current, const CChartModel& table, int type,
                          const POINT& p1, const POINT& p2, int nClientWidth, int nClientHeight)
{
    CChartLayout m = current;
    // An empty rectangle would divide by zero: the mapping stays as it is.
    const int dx = p2.x - p1.x;
    const int dy = p2.y - p1.y;
    if (dx == 0 || dy == 0) return m;
    if (charttype::IsPie3D(type) && static_cast<int>(std::fabs(2.0 / 3.0 * dy)) == 0) return m;

    m.m_nPrevClientWidth = m.m_nClientWidth;
    m.m_nPrevClientHeight = m.m_nClientHeight;
    m.m_nClientWidth = nClientWidth;
    m.m_nClientHeight = nClientHeight;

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
    m.m_mapping = ComputePlotMapping(table, m, type, PlotRect::Placed(p1, p2), m.m_mapping);
    return m;
}

CChartLayout RescaledLayout(const CChartLayout& current, const CChartModel& table, int nType,
                            const CValueScale& scale)
{
    CChartLayout m = current;
    const bool bBars = charttype::IsBar(nType);
    // The value axis' pixels under the present mapping (doubles: no drift): the pixel of its low
    // end (bars: left, others: bottom) and its length.
    const CPlotMapping& mp = current.m_mapping;
    const double oldMin = current.m_scale.bottom;
    const double oldMax = current.m_scale.top;
    const double lowEnd = bBars ? mp.ExactPixelX(oldMin) : mp.ExactPixelY(oldMin);
    const double length =
        bBars ? mp.WorldToPixelsX(oldMax - oldMin) : mp.WorldToPixelsY(oldMax - oldMin);

    m.m_scale = scale;
    // The zero line goes back into the same rectangle; the category direction stays.
    const int low = static_cast<int>(std::lround(lowEnd));
    m.m_mapping =
        ComputePlotMapping(table, m, nType, PlotRect::Rescale(low, length), current.m_mapping);
    return m;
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
    const CBuildContext& ctx = wnd.Context();
    const RECT rc = wnd.GetClientRect();
    wnd.ReplaceLayout(PlacedLayout(ctx.Layout(), ctx.Model(), ctx.GetChartType(), p1, p2,
                                   rc.right - rc.left, rc.bottom - rc.top));
}

}  // namespace chartlayout
