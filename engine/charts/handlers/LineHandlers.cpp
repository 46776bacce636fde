/*
 * Routes the line family's hover, track and apply of a selected element to the shared
 * plot-or-value helpers with flag true; the three leaves only pass the window on to this base.
 */
#include "engine/charts/handlers/LineHandlers.h"

CLineHandler::CLineHandler(CChartWnd* pWnd) : CChartHandler(pWnd) {}

void CLineHandler::HoverSelected(POINT point) { HoverPlotOrValue(point, true); }

void CLineHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CLineHandler::ApplySelected(int nKind) { ApplyPlotOrValue(nKind, true); }

CPlainLineHandler::CPlainLineHandler(CChartWnd* pWnd) : CLineHandler(pWnd) {}

CStackedLineHandler::CStackedLineHandler(CChartWnd* pWnd) : CLineHandler(pWnd) {}

CPercentLineHandler::CPercentLineHandler(CChartWnd* pWnd) : CLineHandler(pWnd) {}
