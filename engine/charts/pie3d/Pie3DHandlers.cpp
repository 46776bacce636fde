/*
 * Mouse handling for 3-D pies: only corner handles resize the plot. The slice hooks are empty, and
 * hover, track and apply pass false where the 2-D handler passes true.
 */
#include "engine/charts/pie3d/Pie3DHandlers.h"

CPie3DHandler::CPie3DHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

bool CPie3DHandler::HitPlotAreaHandle(POINT point)
{
    return HitCornerHandles(point);
}

// The slice hooks do nothing, so a 3-D pie offers no slice selection or pulls.
void CPie3DHandler::SelectSliceOnRelease(const CGePoint2d&) {}
void CPie3DHandler::TrackSlicePull(const CGePoint2d&) {}
void CPie3DHandler::TrackPiePull(const CGePoint2d&) {}

void CPie3DHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, false);
}

void CPie3DHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, false);
}

void CPie3DHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, false);
}

bool CPie3DHandler::DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const
{
    // Factor 2.0, where the 2-D pie passes 1.0.
    return DiagonalPlotCorners(c1, c2, 2.0);
}

CPie3DChartHandler::CPie3DChartHandler(IChartSession* pWnd) : CPie3DHandler(pWnd) {}
