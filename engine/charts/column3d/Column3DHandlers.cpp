/*
 * Forwards hover, track and apply of a selection to the shared plot-or-value routines with false,
 * where the bar handlers pass true; the three leaves add only their constructors.
 */
#include "engine/charts/column3d/Column3DHandlers.h"

CColumn3DHandler::CColumn3DHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

void CColumn3DHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, false);
}

void CColumn3DHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, false);
}

void CColumn3DHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, false);
}

CClusteredColumn3DHandler::CClusteredColumn3DHandler(IChartSession* pWnd) : CColumn3DHandler(pWnd)
{
}

CStackedColumn3DHandler::CStackedColumn3DHandler(IChartSession* pWnd) : CColumn3DHandler(pWnd) {}

CPercentColumn3DHandler::CPercentColumn3DHandler(IChartSession* pWnd) : CColumn3DHandler(pWnd) {}
