/*
 * Builds every line chart type from one CLineFrame that only the stacking mode and the marker flag
 * vary; the six leaves just fix those two. Series are either one CTableSeriesEntity per series,
 * when UsesTableSeries finds the categories crowded for the plot's pixel width, or one
 * CSeriesLineEntity per value. BuildDataLabels follows the same choice and thins labels per series
 * only on the table path.
 */
#include "engine/charts/line/LineFrames.h"

#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/charts/line/TableSeriesEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

using chartseries::Stack;

bool CLineFrame::UsesTableSeries() const
{
    // The plot spans the categories 0 .. C in world units.
    const int C = Model().GetCategoryCount();
    // Category C's world x is the plot's right edge, so the base test receives the plot's width in
    // pixels measured from the world origin.
    return CChartFrame::UsesTableSeries(WorldToPixelsX(static_cast<double>(C)));
}

CLineFrame::CLineFrame(const CBuildContext* pCtx, Stack stack, bool bMarkers)
    : CChartFrame(pCtx),
      m_stack(stack),
      m_bMarkers(bMarkers)
{
}

void CLineFrame::BuildValueGridlines()
{
    AddColumnValueGridlines(Categories());
}

void CLineFrame::BuildCategoryGridlines()
{
    AddColumnCategoryGridlines(Categories());
}

void CLineFrame::BuildValueAxisLabels(bool percent)
{
    AddValueLabelsLeft(percent || m_stack == Stack::kPercent);
}

void CLineFrame::BuildCategoryAxisLabels(bool)
{
    AddCategoryLabelsBelow(Categories());
}

std::span<const CBuildStep> CLineFrame::BuildOrder() const
{
    return LineOrder();
}

// ---- Series -----------------------------------------------------------------------------------------

void CLineFrame::BuildSeries()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    if (UsesTableSeries()) {
        // The shared list is filled in series order and handed to Join only after every series
        // entity has been appended.
        auto pSeries = std::make_shared<CTableSeriesEntity::Siblings>();
        CTableSeriesEntity::Siblings& series = *pSeries;
        for (int j = 0; j < S; ++j) {
            auto* p = new CTableSeriesEntity(&m, j, m_stack, m_bMarkers);
            p->SetLineColor(LegendColor(j));
            Append(p, kKindDataPoint);
            series.push_back(p);
        }
        CTableSeriesEntity::Join(pSeries);
        // A point given a format of its own keeps it through the rebuild: its piece is made
        // for the formats to be replayed on.
        std::set<std::pair<int, int>> made;
        // Data-point keys outside categories 0..C-1 are skipped; a negative series index stands
        // for every series.
        for (const CFormatStore::Entry& e : m_pCtx->Document().GetFormats().GetEntries())
            for (const CElementKey& k : e.targets) {
                if (k.nKind != kKindDataPoint || k.nCategory < 0 || k.nCategory >= C) continue;
                for (int j = 0; j < S; ++j) {
                    if (k.nSeries >= 0 && k.nSeries != j) continue;
                    // made drops duplicates: keys for series 1 at category 4 and for all series at
                    // category 4 make one piece for that point.
                    if (!made.insert({j, k.nCategory}).second) continue;
                    std::unique_ptr<CChartEntity> p = series[j]->MakePoint(k.nCategory);
                    if (p) Append(p.release(), kKindDataPoint);
                }
            }
        return;
    }
    // prev stays empty for the first category, whose start is its own end, and holds the previous
    // sums from then on.
    std::vector<double> prev, cur;
    for (int i = 0; i < C; ++i) {
        chartseries::RunningSums(m, i, m_stack, cur);
        const double x = i + 0.5;
        for (int j = 0; j < S; ++j) {
            const CGePoint2d end(x, cur[j]);
            const CGePoint2d start = i == 0 ? end : CGePoint2d(x - 1.0, prev[j]);
            auto* p = new CSeriesLineEntity(start, end, m_bMarkers);
            p->SetValue(m.GetCell(j, i));
            p->SetIndices(j, i);
            p->SetLineColor(LegendColor(j));
            Append(p, kKindDataPoint);
        }
        prev.swap(cur);
    }
}

void CLineFrame::BuildDataLabels()
{
    // Without table series, or when thinning is off, every point is labelled in the same way as
    // the untabled path.
    if (!UsesTableSeries() || !ThinsDataLabels()) {
        BuildRunningSumLabels(m_stack, 0.5, Categories());
        return;
    }
    // A label per value would cover the plot many times over: a point is labelled only when
    // its label starts right of the last label of its series.
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    const double span = Categories();
    // Minus infinity lets the first label of each series pass; an S below zero gives an empty
    // vector.
    std::vector<double> lastRight(static_cast<std::size_t>(S > 0 ? S : 0),
                                  -std::numeric_limits<double>::infinity());
    std::vector<double> y;
    // Labels are at least a few pixels wide: no point within that of the last label is read.
    const double minGap = PixelsToWorldX(4.0);
    for (int i = 0; i < C; ++i) {
        const double x = i + 0.5;
        bool bAny = false;
        // A category is skipped before its sums are computed when no series could start a label
        // there, e.g. lastRight 10.2 with minGap 0.3 still lets x = 10.5 through.
        for (int j = 0; j < S; ++j) bAny = bAny || x - minGap >= lastRight[j];
        if (!bAny) continue;
        chartseries::RunningSums(m, i, m_stack, y);
        for (int j = 0; j < S; ++j) {
            const double value = m.GetCell(j, i);
            const double w = PixelsToWorldX(LabelTextSize(DataLabelText(value)).cx);
            // Where AddPointLabel puts it: moved inwards at the plot's edges.
            double left = x - w / 2;
            // A label running past span is pulled back to end at it, then one starting before 0 is
            // pushed to 0: span 20, x 19.5 and w 2 give left 18.
            if (left + w > span) left = span - w;
            if (left < 0.0) left = 0.0;
            // A skipped point leaves lastRight unchanged, so the next point in the series is
            // tested against the same earlier label.
            if (left < lastRight[j]) continue;
            AddPointLabel(x, y[j], value, j, i, 0.0, span);
            lastRight[j] = left + w;
        }
    }
}

// ---- Leaves -----------------------------------------------------------------------------------------

CPlainLineFrame::CPlainLineFrame(const CBuildContext* pCtx) : CLineFrame(pCtx, Stack::kNone, false)
{
}

// Each leaf only passes its stacking mode and marker flag on to the base constructor.
CStackedLineFrame::CStackedLineFrame(const CBuildContext* pCtx)
    : CLineFrame(pCtx, Stack::kSum, false)
{
}

CPercentLineFrame::CPercentLineFrame(const CBuildContext* pCtx)
    : CLineFrame(pCtx, Stack::kPercent, false)
{
}

CMarkedLineFrame::CMarkedLineFrame(const CBuildContext* pCtx) : CLineFrame(pCtx, Stack::kNone, true)
{
}

CStackedMarkedLineFrame::CStackedMarkedLineFrame(const CBuildContext* pCtx)
    : CLineFrame(pCtx, Stack::kSum, true)
{
}

CPercentMarkedLineFrame::CPercentMarkedLineFrame(const CBuildContext* pCtx)
    : CLineFrame(pCtx, Stack::kPercent, true)
{
}
