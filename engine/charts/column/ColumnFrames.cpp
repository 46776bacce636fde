#include "engine/charts/column/ColumnFrames.h"

#include <limits>
#include <memory>
#include <set>
#include <utility>

#include "engine/charts/BuildContext.h"
#include "engine/charts/column/TableColumnEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/EntityGroup.h"

using chartseries::Segment;
using chartseries::Stack;

namespace {

// Gap between a clustered value end and its label, in pixels (as for a smaller table).
constexpr double kLabelGap = 5.0;

// Moves the span [lo, hi] along the category axis inside the plot's categories [0, C]; a span
// longer than the plot is centred on it.
void KeepAcrossCategories(double& lo, double& hi, int C)
{
    const double len = hi - lo;
    if (len >= C) {
        lo = (C - len) / 2;
    } else if (lo < 0.0) {
        lo = 0.0;
    } else if (hi > C) {
        lo = C - len;
    } else {
        return;
    }
    hi = lo + len;
}

}  // namespace

// ---- Columns and bars -------------------------------------------------------------------------------

CFlatRectFrame::CFlatRectFrame(const CBuildContext* pCtx, Stack stack, bool bBars)
    : CChartFrame(pCtx),
      m_stack(stack),
      m_bBars(bBars)
{
}

bool CFlatRectFrame::UsesTableSeries() const
{
    // The plot spans the categories 0 .. C in world units, along y for bars.
    const double C = Model().GetCategoryCount();
    return CChartFrame::UsesTableSeries(m_bBars ? WorldToPixelsY(C) : WorldToPixelsX(C));
}

void CFlatRectFrame::BuildSeries()
{
    if (!UsesTableSeries()) {
        BuildRectSeries(m_stack, m_bBars, false);
        return;
    }
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    auto pSeries = std::make_shared<CTableColumnEntity::Siblings>();
    CTableColumnEntity::Siblings& series = *pSeries;
    for (int j = 0; j < S; ++j) {
        auto* p = new CTableColumnEntity(&m, j, m_stack, m_bBars);
        p->SetFillColor(LegendColor(j));
        Append(p, kKindDataPoint);
        series.push_back(p);
    }
    CTableColumnEntity::Join(pSeries);
    // A point given a format of its own keeps it through the rebuild: its rectangle is made for
    // the formats to be replayed on.
    std::set<std::pair<int, int>> made;
    for (const CFormatStore::Entry& e : m_pCtx->Document().GetFormats().GetEntries())
        for (const CElementKey& k : e.targets) {
            if (k.nKind != kKindDataPoint || k.nCategory < 0 || k.nCategory >= C) continue;
            for (int j = 0; j < S; ++j) {
                if (k.nSeries >= 0 && k.nSeries != j) continue;
                if (!made.insert({j, k.nCategory}).second) continue;
                std::unique_ptr<CChartEntity> p = series[j]->MakePoint(k.nCategory);
                if (p) Append(p.release(), kKindDataPoint);
            }
        }
}

void CFlatRectFrame::RectLabelBox(int i, int j, double v, const std::vector<Segment>& seg,
                                  double& left, double& top, double& right, double& bottom) const
{
    // As the labels of a smaller table are placed.
    const int S = Model().GetSeriesCount();
    const int C = Model().GetCategoryCount();
    const SIZE px = LabelTextSize(DataLabelText(v));
    const double w = PixelsToWorldX(px.cx);
    const double h = PixelsToWorldY(px.cy);
    if (m_stack == Stack::kNone) {
        const double mid = i + (j + 1.5) / (S + 2);
        if (m_bBars) {
            const double gapX = PixelsToWorldX(kLabelGap);
            top = mid + h / 2;
            bottom = mid - h / 2;
            left = v >= 0.0 ? v + gapX : v - gapX - w;
            right = left + w;
        } else {
            const double gapY = PixelsToWorldY(kLabelGap);
            left = mid - w / 2;
            right = mid + w / 2;
            bottom = v >= 0.0 ? v + gapY : v - gapY - h;
            top = bottom + h;
        }
    } else {
        const Segment& s = seg[static_cast<std::size_t>(j)];
        const double along = (s.top + s.base) / 2;
        const double across = i + 0.5;
        const double cx = m_bBars ? along : across;
        const double cy = m_bBars ? across : along;
        left = cx - w / 2;
        right = cx + w / 2;
        top = cy + h / 2;
        bottom = cy - h / 2;
    }
    if (m_bBars)
        KeepAcrossCategories(bottom, top, C);
    else
        KeepAcrossCategories(left, right, C);
    if (Layout().GetMin() < 0.0) {
        const double out = ValueMin() - (m_bBars ? left : bottom);
        if (out > 0.0) {
            (m_bBars ? left : bottom) += out;
            (m_bBars ? right : top) += out;
        }
    }
}

void CFlatRectFrame::BuildDataLabels()
{
    if (!UsesTableSeries() || !ThinsDataLabels()) {
        BuildRectLabels(m_stack, m_bBars);
        return;
    }
    // A label per value would cover the plot many times over: a label is kept only when it
    // starts past the end of the last one along the category axis, whatever its series.
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    double lastEnd = -std::numeric_limits<double>::infinity();
    std::vector<Segment> seg;
    for (int i = 0; i < C; ++i) {
        // Every label of category i starts before i + 1.
        if (i + 1.0 < lastEnd) continue;
        chartseries::StackCategory(m, i, m_stack, seg);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            double left, top, right, bottom;
            RectLabelBox(i, j, v, seg, left, top, right, bottom);
            const double start = m_bBars ? bottom : left;
            if (start < lastEnd) continue;
            AddDataLabel(left, top, right, bottom, v, j, i);
            lastEnd = m_bBars ? top : right;
        }
    }
}

// ---- Columns ----------------------------------------------------------------------------------------

CColumnFrame::CColumnFrame(const CBuildContext* pCtx, Stack stack)
    : CFlatRectFrame(pCtx, stack, false)
{
}

void CColumnFrame::BuildValueGridlines()
{
    AddColumnValueGridlines(Categories());
}

void CColumnFrame::BuildCategoryGridlines()
{
    AddColumnCategoryGridlines(Categories());
}

void CColumnFrame::BuildValueAxisLabels(bool percent)
{
    AddValueLabelsLeft(percent || m_stack == Stack::kPercent);
}

void CColumnFrame::BuildCategoryAxisLabels(bool)
{
    AddCategoryLabelsBelow(Categories());
}

namespace {

// Columns put the value-axis title first; the other families build it with the titles.
constexpr CBuildStep kColumnOrder[] = {
    {EBuildStep::kValueAxisTitle, kShowValueAxisTitle},
    {EBuildStep::kPlotArea, kShowPlotArea},
    {EBuildStep::kValueGridlines, kShowValueGridlines},
    {EBuildStep::kCategoryGridlines, kShowCategoryGridlines},
    {EBuildStep::kSeries, 0},
    {EBuildStep::kDataLabels, kShowDataLabels},
    {EBuildStep::kValueAxis, kShowValueAxis},
    {EBuildStep::kCategoryAxis, kShowCategoryAxis},
    {EBuildStep::kValueAxisLabels, kShowValueAxisLabels},
    {EBuildStep::kCategoryAxisLabels, kShowCategoryAxisLabels},
    {EBuildStep::kChartTitle, kShowChartTitle},
    {EBuildStep::kCategoryAxisTitle, kShowCategoryAxisTitle},
    {EBuildStep::kLegend, kShowLegend},
};

}  // namespace

std::span<const CBuildStep> CColumnFrame::BuildOrder() const
{
    return kColumnOrder;
}

// ---- Leaves -----------------------------------------------------------------------------------------

CClusteredColumnFrame::CClusteredColumnFrame(const CBuildContext* pCtx)
    : CColumnFrame(pCtx, Stack::kNone)
{
}

CStackedColumnFrame::CStackedColumnFrame(const CBuildContext* pCtx)
    : CColumnFrame(pCtx, Stack::kSum)
{
}

CPercentColumnFrame::CPercentColumnFrame(const CBuildContext* pCtx)
    : CColumnFrame(pCtx, Stack::kPercent)
{
}
