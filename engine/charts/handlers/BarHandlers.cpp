/*
 * Bar handlers pass true to each shared routine they forward to. This covers hover, track and
 * apply of a selection as well as hitting, dragging and applying a rectangle's value handle. The
 * three leaves differ from CBarHandler only in their constructors.
 */
#include "engine/charts/handlers/BarHandlers.h"

CBarHandler::CBarHandler(CChartWnd* pWnd) : CChartHandler(pWnd) {}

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

// Value handles are looked up among the rectangles, with the same true flag as the rest of the bar
// handler.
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

CClusteredBarHandler::CClusteredBarHandler(CChartWnd* pWnd) : CBarHandler(pWnd) {}

CStackedBarHandler::CStackedBarHandler(CChartWnd* pWnd) : CBarHandler(pWnd) {}

CPercentBarHandler::CPercentBarHandler(CChartWnd* pWnd) : CBarHandler(pWnd) {}
