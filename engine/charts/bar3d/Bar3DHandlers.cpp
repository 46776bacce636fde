/*
 * Handles hover, track and apply for the selection through the shared plot-or-value routines,
 * passing false where the column handlers pass true; the three leaves add nothing of their own.
 */
#include "engine/charts/bar3d/Bar3DHandlers.h"

CBar3DHandler::CBar3DHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

void CBar3DHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, false);
}

void CBar3DHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, false);
}

void CBar3DHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, false);
}

CClusteredBar3DHandler::CClusteredBar3DHandler(IChartSession* pWnd) : CBar3DHandler(pWnd) {}

CStackedBar3DHandler::CStackedBar3DHandler(IChartSession* pWnd) : CBar3DHandler(pWnd) {}

CPercentBar3DHandler::CPercentBar3DHandler(IChartSession* pWnd) : CBar3DHandler(pWnd) {}
