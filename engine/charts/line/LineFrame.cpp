/*
 * Builds line charts on the column charts' helpers, with value labels on the left and category
 * labels below, and draws each series as one line piece per value. Build runs the base build
 * first, returns false when it fails, and only then runs the line steps.
 */
#include "engine/charts/line/LineFrame.h"

#include <vector>

#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

CLineFrame::CLineFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

void CLineFrame::BuildValueGridlines() { AddColumnValueGridlines(Categories()); }

void CLineFrame::BuildCategoryGridlines() { AddColumnCategoryGridlines(Categories()); }

void CLineFrame::BuildValueAxisLabels(bool percent) { AddValueLabelsLeft(percent); }

void CLineFrame::BuildCategoryAxisLabels(bool) { AddCategoryLabelsBelow(Categories()); }

bool CLineFrame::Build()
{
    if (!CChartFrame::Build()) return false;
    BuildInLineOrder(false);
    return true;
}

// ---- Series -----------------------------------------------------------------------------------------

void CLineFrame::BuildLinePieces(chartseries::Stack mode, bool bMarkers)
{
    const CChartModel& m = Model();
    const int S = m.m_nSeries;
    const int C = m.m_nCategories;
    // prev is read only from the second category on, after the swap at the end of the first one
    // has filled it with that category's sums.
    std::vector<double> prev, cur;
    for (int i = 0; i < C; ++i) {
        chartseries::RunningSums(m, i, mode, cur);
        const double x = i + 0.5;
        for (int j = 0; j < S; ++j) {
            const CGePoint2d end(x, cur[j]);
            // The first category's piece has zero length; later ones join the previous cell's
            // middle to this one, e.g. at i = 2 with sums 3 then 5, from (1.5, 3) to (2.5, 5).
            const CGePoint2d start = i == 0 ? end : CGePoint2d(x - 1.0, prev[j]);
            auto* p = new CSeriesLineEntity(start, end, bMarkers);
            p->SetValue(m.GetCell(j, i));
            p->SetIndices(j, i);
            p->SetLineColor(LegendColor(j));
            Append(p, kKindDataPoint);
        }
        prev.swap(cur);
    }
}

void CLineFrame::BuildLineLabels(chartseries::Stack mode) { BuildRunningSumLabels(mode, 0.25); }
