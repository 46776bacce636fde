/*
 * Bar handlers pass each hover, track, apply and value-drag step to the base handler's shared plot
 * or rectangle routines, always with true as the last argument. The leaves add no behaviour here:
 * only the stack mode they report differs.
 */
#include "engine/charts/bar/BarHandlers.h"

CBarHandler::CBarHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

void CBarHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, true);
}

void CBarHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CBarHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, true);
}

bool CBarHandler::HitValueHandle(POINT point)
{
    return HitRectValueHandle(point, true);
}

void CBarHandler::TrackValueDrag(const CGePoint2d& point)
{
    TrackRectValueDrag(point, true);
}

void CBarHandler::ApplyValueDrag()
{
    ApplyRectValueDrag(true);
}

// The leaves only forward the session to the shared bar handler.
CClusteredBarHandler::CClusteredBarHandler(IChartSession* pWnd) : CBarHandler(pWnd) {}

CStackedBarHandler::CStackedBarHandler(IChartSession* pWnd) : CBarHandler(pWnd) {}

CPercentBarHandler::CPercentBarHandler(IChartSession* pWnd) : CBarHandler(pWnd) {}
