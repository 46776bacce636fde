#include "engine/charts/line/LineFrames.h"

#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

using chartseries::Stack;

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
    BuildRunningSumLabels(m_stack, 0.5, Categories());
}

// ---- Leaves -----------------------------------------------------------------------------------------

CPlainLineFrame::CPlainLineFrame(const CBuildContext* pCtx) : CLineFrame(pCtx, Stack::kNone, false)
{
}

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
