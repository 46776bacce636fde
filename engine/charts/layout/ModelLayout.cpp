// The chart layout: margins from the measured texts, the value scale, the plot rectangle and
// the world-to-pixel mapping of every chart type, as one value.
#include "engine/charts/layout/ModelLayout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/FamilyGeometry.h"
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
    const CFamilyGeometry::Values values = charttype::Geometry(type).values;

    if (values == CFamilyGeometry::Values::kAcross) {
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

    if (values == CFamilyGeometry::Values::kNone) {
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

// The family's plot rectangle and mapping (step 9). False for a type without geometry.
bool LayoutGeometry(const CChartModel& t, CChartLayout& m, int type, int width, int height)
{
    const CFamilyGeometry& geo = charttype::Geometry(type);
    if (!geo.fit) {
        const CChartMargins& mg = m.m_margins;
        m.m_nPlotWidth = m.m_nScaleWidth = width - mg.m_nMarginRight - mg.m_nMarginLeft;
        m.m_nPlotHeight = m.m_nScaleHeight = height - mg.m_nMarginBottom - mg.m_nMarginTop;
        return false;
    }
    const chartlayout::PlotRect rc = geo.fit(t, m, width, height);
    m.m_mapping = geo.map(t, m, rc);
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

bool AreLabelsNumeric(const CNameArray* pLabels, int nCount)
{
    if (nCount <= 0) return true;
    if (!pLabels) return false;
    // The numbered defaults past the named labels are numbers.
    const size_t named = std::min(pLabels->NamedCount(), static_cast<size_t>(nCount));
    std::string scratch;
    for (size_t j = 0; j < named; ++j)
        if (!IsNumericLabel(pLabels->View(j, scratch))) return false;
    // A missing label reads as an empty one, which is not numeric.
    return static_cast<size_t>(nCount) <= pLabels->size();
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

std::vector<double> XValues(const CNameArray* pLabels, int nCount, bool bNumeric)
{
    std::vector<double> x(static_cast<size_t>(std::max(nCount, 0)));
    std::string scratch;
    for (int j = 0; j < nCount; ++j) {
        const size_t k = static_cast<size_t>(j);
        // A missing label reads as an empty one; a numbered default is its position.
        double v = static_cast<double>(j + 1);
        if (bNumeric) {
            if (!pLabels || k >= pLabels->size())
                v = numtext::Atof("");
            else if (k < pLabels->NamedCount())
                v = numtext::Atof(numtext::Trim(pLabels->View(k, scratch)));
        }
        x[k] = v;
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
    const CFamilyGeometry& geo = charttype::Geometry(type);
    if (!geo.place(m, p2.x - p1.x, p2.y - p1.y)) return current;

    m.m_nPrevClientWidth = m.m_nClientWidth;
    m.m_nPrevClientHeight = m.m_nClientHeight;
    m.m_nClientWidth = nClientWidth;
    m.m_nClientHeight = nClientHeight;
    m.m_mapping = geo.mapPlaced(table, m, p1, p2);
    return m;
}

CChartLayout RescaledLayout(const CChartLayout& current, int nType, const CValueScale& scale)
{
    CChartLayout m = current;
    const bool bAcross = charttype::Geometry(nType).ValuesAcross();
    // The value axis' pixels under the present mapping (doubles: no drift): the pixel of its low
    // end (bars: left, others: bottom) and its length.
    const CPlotMapping& mp = current.m_mapping;
    const double oldMin = current.m_scale.bottom;
    const double oldMax = current.m_scale.top;
    const double lowEnd = bAcross ? mp.ExactPixelX(oldMin) : mp.ExactPixelY(oldMin);
    const double length =
        bAcross ? mp.WorldToPixelsX(oldMax - oldMin) : mp.WorldToPixelsY(oldMax - oldMin);

    m.m_scale = scale;
    // The zero line goes back into the same rectangle; the category direction stays.
    const int low = static_cast<int>(std::lround(lowEnd));
    m.m_mapping = chartgeometry::MapRescaled(m, bAcross, low, length, current.m_mapping);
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

bool CanPlace(int nType, const POINT& p1, const POINT& p2)
{
    CChartLayout scratch;
    return charttype::Geometry(nType).place(scratch, p2.x - p1.x, p2.y - p1.y);
}

void LayoutForRect(IChartSession& wnd, const POINT& p1, const POINT& p2)
{
    const CBuildContext& ctx = wnd.Context();
    const RECT rc = wnd.GetClientRect();
    wnd.ReplaceLayout(PlacedLayout(ctx.Layout(), ctx.Model(), ctx.GetChartType(), p1, p2,
                                   rc.right - rc.left, rc.bottom - rc.top));
}

}  // namespace chartlayout
