/*
 * Builds the 2-D column charts for a window. Gridlines and category labels come from the column
 * helpers, sized by Categories(). Build runs its steps in a fixed order once the base build
 * succeeds. Each step except the series is gated by its Shown flag.
 */
#include "engine/charts/column/ColumnFrame.h"

#include "engine/window/ChartWnd.h"

CColumnFrame::CColumnFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

void CColumnFrame::BuildValueGridlines() { AddColumnValueGridlines(Categories()); }

void CColumnFrame::BuildCategoryGridlines() { AddColumnCategoryGridlines(Categories()); }

void CColumnFrame::BuildValueAxisLabels(bool percent) { AddValueLabelsLeft(percent); }

void CColumnFrame::BuildCategoryAxisLabels(bool) { AddCategoryLabelsBelow(Categories()); }

bool CColumnFrame::Build()
{
    // When the base build fails nothing more is built, and false is passed back.
    if (!CChartFrame::Build()) return false;
    // Columns put the value-axis title first; the other families build it with the titles.
    if (Shown(kShowValueAxisTitle)) BuildValueAxisTitle();
    if (Shown(kShowPlotArea)) BuildPlotArea();
    if (Shown(kShowValueGridlines)) BuildValueGridlines();
    if (Shown(kShowCategoryGridlines)) BuildCategoryGridlines();
    // The series have no show flag, so a built chart always gets its data.
    BuildSeries();
    if (Shown(kShowDataLabels)) BuildDataLabels();
    if (Shown(kShowValueAxis)) BuildValueAxis();
    if (Shown(kShowCategoryAxis)) BuildCategoryAxis();
    // Passes false here; the percent leaf's override forces true anyway.
    if (Shown(kShowValueAxisLabels)) BuildValueAxisLabels(false);
    if (Shown(kShowCategoryAxisLabels)) BuildCategoryAxisLabels(false);
    if (Shown(kShowChartTitle)) BuildChartTitle();
    if (Shown(kShowCategoryAxisTitle)) BuildCategoryAxisTitle();
    if (Shown(kShowLegend)) BuildLegend();
    return true;
}
