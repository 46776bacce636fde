/*
 * Routes hover, track and apply of the selection through the shared plot-or-value routines with
 * true. Hits and drags of the value handle go to the rectangle helpers with false. The leaves vary
 * only ValueStack, which the header declares.
 */
#include "engine/charts/column/ColumnHandlers.h"

CColumnHandler::CColumnHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

void CColumnHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, true);
}

void CColumnHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CColumnHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, true);
}

bool CColumnHandler::HitValueHandle(POINT point)
{
    // The same false flag goes to the hit, track and apply helpers, so all three treat the point's
    // rectangle alike.
    return HitRectValueHandle(point, false);
}

void CColumnHandler::TrackValueDrag(const CGePoint2d& point)
{
    TrackRectValueDrag(point, false);
}

void CColumnHandler::ApplyValueDrag()
{
    ApplyRectValueDrag(false);
}

CClusteredColumnHandler::CClusteredColumnHandler(IChartSession* pWnd) : CColumnHandler(pWnd) {}

CStackedColumnHandler::CStackedColumnHandler(IChartSession* pWnd) : CColumnHandler(pWnd) {}

CPercentColumnHandler::CPercentColumnHandler(IChartSession* pWnd) : CColumnHandler(pWnd) {}
