#include "engine/charts/pie3d/Pie3DFrame.h"

#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"

CPie3DFrame::CPie3DFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

// Reaches down to -h: the side of the pie hangs below the top ellipse.
void CPie3DFrame::BuildPlotArea()
{
    const double w = Model().m_nPlotWidth;
    const double h = Model().m_nPlotHeight;
    AddPlotArea(CGePoint2d(-w / 2, h / 2), CGePoint2d(w / 2, -h));
}

bool CPie3DFrame::Build()
{
    if (!CChartFrame::Build()) return false;
    BuildSeries();
    if (Shown(kShowDataLabels)) BuildDataLabels();
    if (Shown(kShowChartTitle)) BuildChartTitle();
    if (Shown(kShowLegend)) BuildLegend();
    return true;
}
