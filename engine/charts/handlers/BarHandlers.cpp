#include "engine/charts/handlers/BarHandlers.h"

CBarHandler::CBarHandler(CChartWnd* pWnd) : CChartHandler(pWnd) {}

void CBarHandler::HoverSelected(POINT point) { HoverPlotOrValue(point, true); }

void CBarHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CBarHandler::ApplySelected(int nKind) { ApplyPlotOrValue(nKind, true); }

CClusteredBarHandler::CClusteredBarHandler(CChartWnd* pWnd) : CBarHandler(pWnd) {}

CStackedBarHandler::CStackedBarHandler(CChartWnd* pWnd) : CBarHandler(pWnd) {}

CPercentBarHandler::CPercentBarHandler(CChartWnd* pWnd) : CBarHandler(pWnd) {}
