/*
 * Builds a 2-D pie. The plot area is centred on the world origin; the series come next, then data
 * labels, title and legend, each only when its show flag is set.
 */
#include "engine/charts/pie/PieFrame.h"

#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"

CPieFrame::CPieFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

void CPieFrame::BuildPlotArea()
{
    const double w = Model().m_nPlotWidth;
    const double h = Model().m_nPlotHeight;
    AddPlotArea(CGePoint2d(-w / 2, h / 2), CGePoint2d(w / 2, -h / 2));
}

bool CPieFrame::Build()
{
    // If the base build fails, nothing pie-specific is added.
    if (!CChartFrame::Build()) return false;
    BuildSeries();
    if (Shown(kShowDataLabels)) BuildDataLabels();
    if (Shown(kShowChartTitle)) BuildChartTitle();
    if (Shown(kShowLegend)) BuildLegend();
    return true;
}
