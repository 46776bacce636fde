/*
 * Connects column charts to the shared handler code. Hover, track and apply of a selected element
 * go to the plot-or-value helpers with flag true. The value handle uses the rectangle drag with
 * bBars false, so it sits mid-width on the value end (the base end for a zero value) and moves the
 * y end.
 */
#include "engine/charts/handlers/ColumnHandlers.h"

CColumnHandler::CColumnHandler(CChartWnd* pWnd) : CChartHandler(pWnd) {}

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

CClusteredColumnHandler::CClusteredColumnHandler(CChartWnd* pWnd) : CColumnHandler(pWnd) {}

CStackedColumnHandler::CStackedColumnHandler(CChartWnd* pWnd) : CColumnHandler(pWnd) {}

CPercentColumnHandler::CPercentColumnHandler(CChartWnd* pWnd) : CColumnHandler(pWnd) {}
