#include "engine/charts/column/ColumnFrames.h"

#include "engine/window/ChartWnd.h"

using chartseries::Stack;

CColumnFrame::CColumnFrame(CChartWnd* pWnd, Stack stack) : CChartFrame(pWnd), m_stack(stack) {}

void CColumnFrame::BuildSeries()
{
    BuildRectSeries(m_stack, false, false);
}

void CColumnFrame::BuildDataLabels()
{
    BuildRectLabels(m_stack, false);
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

bool CColumnFrame::Build()
{
    if (!CChartFrame::Build()) return false;
    // Columns put the value-axis title first; the other families build it with the titles.
    if (Shown(kShowValueAxisTitle)) BuildValueAxisTitle();
    if (Shown(kShowPlotArea)) BuildPlotArea();
    if (Shown(kShowValueGridlines)) BuildValueGridlines();
    if (Shown(kShowCategoryGridlines)) BuildCategoryGridlines();
    BuildSeries();
    if (Shown(kShowDataLabels)) BuildDataLabels();
    if (Shown(kShowValueAxis)) BuildValueAxis();
    if (Shown(kShowCategoryAxis)) BuildCategoryAxis();
    if (Shown(kShowValueAxisLabels)) BuildValueAxisLabels(false);
    if (Shown(kShowCategoryAxisLabels)) BuildCategoryAxisLabels(false);
    if (Shown(kShowChartTitle)) BuildChartTitle();
    if (Shown(kShowCategoryAxisTitle)) BuildCategoryAxisTitle();
    if (Shown(kShowLegend)) BuildLegend();
    return true;
}

// ---- Leaves -----------------------------------------------------------------------------------------

CClusteredColumnFrame::CClusteredColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd, Stack::kNone) {}

CStackedColumnFrame::CStackedColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd, Stack::kSum) {}

CPercentColumnFrame::CPercentColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd, Stack::kPercent) {}
