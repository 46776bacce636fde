#include "engine/charts/area/AreaFrames.h"

#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/data/ChartModel.h"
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

void CAreaFrame::BuildSeries()
{
    if (m_stack == Stack::kNone)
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
        prev.swap(cur);
    }
}

void CAreaFrame::BuildDataLabels()
{
    BuildRunningSumLabels(m_stack, 0.0, Span());
}

// ---- Leaves -----------------------------------------------------------------------------------------

CPlainAreaFrame::CPlainAreaFrame(const CBuildContext* pCtx) : CAreaFrame(pCtx, Stack::kNone) {}

CStackedAreaFrame::CStackedAreaFrame(const CBuildContext* pCtx) : CAreaFrame(pCtx, Stack::kSum) {}

CPercentAreaFrame::CPercentAreaFrame(const CBuildContext* pCtx) : CAreaFrame(pCtx, Stack::kPercent)
{
}
