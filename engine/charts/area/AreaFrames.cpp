/*
 * Turns the model's value table into the shapes and labels of an area chart. m_stack is fixed by
 * the leaf's constructor. It picks one segment per value for kNone, or one band between running
 * sums for kSum and kPercent. The axes, gridlines and labels share Span() = C - 1, and the build
 * order reuses the line charts' order. When a table has more categories than the plot has pixel
 * columns, each series becomes one CTableAreaEntity. All of these share a sibling list, and a
 * separate point entity is made for each point given its own format. Labels are then thinned per
 * series so they do not overlap.
 */
#include "engine/charts/area/AreaFrames.h"

#include <limits>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/charts/area/TableAreaEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"

using chartseries::Stack;

CAreaFrame::CAreaFrame(const CBuildContext* pCtx, Stack stack) : CChartFrame(pCtx), m_stack(stack)
{
}

void CAreaFrame::BuildPlotArea()
{
    AddPlotArea(CGePoint2d(0, ValueMax()), CGePoint2d(Span(), ValueMin()));
}

void CAreaFrame::BuildCategoryAxis()
{
    AddAxis(CGePoint2d(0, 0), CGePoint2d(Span(), 0), 0, Span(), 1, ValueMax() - ValueMin(),
            kKindCategoryAxis);
}

void CAreaFrame::BuildValueGridlines()
{
    AddColumnValueGridlines(Span());
}

void CAreaFrame::BuildCategoryGridlines()
{
    AddColumnCategoryGridlines(Span());
}

void CAreaFrame::BuildValueAxisLabels(bool percent)
{
    // A 100% chart always gets percent labels, even when the caller passes false.
    AddValueLabelsLeft(percent || m_stack == Stack::kPercent);
}

// The area points sit on x = 0 .. C - 1: each name cell is centred under its point.
void CAreaFrame::BuildCategoryAxisLabels(bool)
{
    AddCategoryLabelsBelow(Categories(), -0.5);
}

std::span<const CBuildStep> CAreaFrame::BuildOrder() const
{
    return LineOrder();
}

// ---- Series -----------------------------------------------------------------------------------------

bool CAreaFrame::UsesTableSeries() const
{
    // The categories sit on 0 .. C - 1: the pixel columns of both ends and those between.
    return CChartFrame::UsesTableSeries(WorldToPixelsX(Span()) + 1.0);
}

void CAreaFrame::BuildSeries()
{
    // The table path is checked first, so the choice between segments and bands only applies to
    // tables that fit the plot.
    if (UsesTableSeries())
        BuildTableSeries();
    else if (m_stack == Stack::kNone)
        BuildAreaSegments();
    else
        BuildAreaBands();
}

void CAreaFrame::BuildAreaSegments()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    for (int i = 0; i < C; ++i) {
        // The last category has no next point. Its segment collapses onto p1 but still carries its
        // value and indices.
        const bool bLast = i + 1 >= C;
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            const CGePoint2d p1(i, v);
            const CGePoint2d p2 = bLast ? p1 : CGePoint2d(i + 1, m.GetCell(j, i + 1));
            auto* p = new CAreaSegmentEntity(p1, p2);
            p->SetValue(v);
            p->SetIndices(j, i);
            p->SetFillColor(m_pCtx->GetSeriesColor(j));
            Append(p, kKindDataPoint);
        }
    }
}

void CAreaFrame::BuildAreaBands()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    std::vector<double> prev, cur;
    // Category 0's sums seed prev, and bands start at i = 1, so a single category gives no band.
    // For example, with kSum, category 0 holding (1, 2) and category 1 holding (3, 1): prev is [1,
    // 3] and cur is [3, 4]. Series 1's band then runs from a lower edge of 1 to 3 and an upper
    // edge of 3 to 4.
    if (C > 0) chartseries::RunningSums(m, 0, m_stack, prev);
    for (int i = 1; i < C; ++i) {
        chartseries::RunningSums(m, i, m_stack, cur);
        for (int k = 0; k < S; ++k) {
            const double lowPrev = k > 0 ? prev[k - 1] : 0.0;
            const double lowCur = k > 0 ? cur[k - 1] : 0.0;
            auto* p = new CAreaBandEntity(CGePoint2d(i - 1, lowPrev), CGePoint2d(i, lowCur),
                                          CGePoint2d(i - 1, prev[k]), CGePoint2d(i, cur[k]));
            p->SetValue(m.GetCell(k, i));
            p->SetIndices(k, i);
            p->SetFillColor(m_pCtx->GetSeriesColor(k));
            Append(p, kKindDataPoint);
        }
        // Swapping keeps both buffers. RunningSums resizes and overwrites cur on the next pass.
        prev.swap(cur);
    }
}

void CAreaFrame::BuildTableSeries()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    // The list is shared, so each series' entity can find the others and paint them all in one
    // pass. An entity clears its own slot when it is destroyed.
    auto pSeries = std::make_shared<CTableAreaEntity::Siblings>();
    CTableAreaEntity::Siblings& series = *pSeries;
    for (int j = 0; j < S; ++j) {
        auto* p = new CTableAreaEntity(&m, j, m_stack);
        p->SetFillColor(m_pCtx->GetSeriesColor(j));
        Append(p, kKindDataPoint);
        series.push_back(p);
    }
    // Join runs after every entity has been added, so each one sees the full list.
    CTableAreaEntity::Join(pSeries);
    // A point given a format of its own keeps it through the rebuild: its piece is made for the
    // formats to be replayed on.
    std::set<std::pair<int, int>> made;
    for (const CFormatStore::Entry& e : m_pCtx->Document().GetFormats().GetEntries())
        for (const CElementKey& k : e.targets) {
            // Only data-point keys whose category lies in the table are used. A negative series
            // index stands for every series.
            if (k.nKind != kKindDataPoint || k.nCategory < 0 || k.nCategory >= C) continue;
            for (int j = 0; j < S; ++j) {
                if (k.nSeries >= 0 && k.nSeries != j) continue;
                // The set makes one piece per (series, category) pair, even when several format
                // entries name the same point.
                if (!made.insert({j, k.nCategory}).second) continue;
                std::unique_ptr<CChartEntity> p = series[j]->MakePoint(k.nCategory);
                // MakePoint gives null for a category it has no piece for, and that category is
                // then skipped.
                if (p) Append(p.release(), kKindDataPoint);
            }
        }
}

void CAreaFrame::BuildDataLabels()
{
    // Thinning only happens for table-drawn series. Every other case labels each point at its
    // running sum.
    if (UsesTableSeries() && ThinsDataLabels())
        BuildSparseLabels();
    else
        BuildRunningSumLabels(m_stack, 0.0, Span());
}

void CAreaFrame::BuildSparseLabels()
{
    // A label per value would cover the plot many times over: a point is labelled only when
    // its label starts right of the last label of its series.
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    const double span = Span();
    // Starting at minus infinity lets the first label of each series always fit.
    std::vector<double> lastRight(static_cast<std::size_t>(S > 0 ? S : 0),
                                  -std::numeric_limits<double>::infinity());
    std::vector<double> y;
    // Labels are at least a few pixels wide: no point within that of the last label is read.
    const double minGap = PixelsToWorldX(4.0);
    for (int i = 0; i < C; ++i) {
        const double x = i;
        bool bAny = false;
        // The sums for a category are read only when at least one series' last label ends before x
        // - minGap.
        for (int j = 0; j < S; ++j) bAny = bAny || x - minGap >= lastRight[j];
        if (!bAny) continue;
        chartseries::RunningSums(m, i, m_stack, y);
        for (int j = 0; j < S; ++j) {
            const double value = m.GetCell(j, i);
            const double w = PixelsToWorldX(LabelTextSize(DataLabelText(value)).cx);
            // Where AddPointLabel puts it: moved inwards at the plot's edges.
            double left = x - w / 2;
            // The label is clamped into [0, span]. With a span of 10, w = 1 and x = 10, left
            // becomes 9.
            if (left + w > span) left = span - w;
            if (left < 0.0) left = 0.0;
            // An overlapping label is skipped, and lastRight keeps the end of the last label that
            // was placed.
            if (left < lastRight[j]) continue;
            AddPointLabel(x, y[j], value, j, i, 0.0, span);
            lastRight[j] = left + w;
        }
    }
}

// ---- Leaves -----------------------------------------------------------------------------------------

CPlainAreaFrame::CPlainAreaFrame(const CBuildContext* pCtx) : CAreaFrame(pCtx, Stack::kNone) {}

CStackedAreaFrame::CStackedAreaFrame(const CBuildContext* pCtx) : CAreaFrame(pCtx, Stack::kSum) {}

CPercentAreaFrame::CPercentAreaFrame(const CBuildContext* pCtx) : CAreaFrame(pCtx, Stack::kPercent)
{
}
