/*
 * Adds slice and pie pulling on top of the shared handler. After the base handler takes a move or
 * release, the pie handler sees whether a press that grabbed no handle was a click or a drag, and
 * sends it to the slice hooks, which are empty here. The plot area is resized by corner handles
 * only, moving along the diagonal with ratio 1.0.
 */
#include "engine/charts/handlers/PieHandlers.h"

#include "engine/entities/ChartEntity.h"
#include "engine/window/ChartWnd.h"

namespace {

constexpr double kMinDragDistance = 1e-20;

} // namespace

CPieHandler::CPieHandler(CChartWnd* pWnd) : CChartHandler(pWnd) {}

void CPieHandler::OnLButtonUp(UINT flags, POINT point)
{
    const CGePoint2d release = m_pWnd->PixelToWorld(point);
    // The click test is taken before the base release runs, from the press point and the release
    // in world units.
    const bool bClick = m_bDragging && m_ptStart.Distance(release) < kMinDragDistance;
    CChartHandler::OnLButtonUp(flags, point);
    if (bClick) SelectSliceOnRelease(release);
}

void CPieHandler::OnMouseMove(UINT flags, POINT point)
{
    CChartHandler::OnMouseMove(flags, point);
    // A grabbed handle is left to the base handler's drag; only a bare press with a data point at
    // the head of the selection pulls.
    if (!m_bDragging || m_nHandle != kHandleNone) return;
    // Pressing on a slice pulls it, or the whole pie when the pie is selected.
    const CChartEntity* pHead = Selection().GetFirst();
    if (!pHead || pHead->GetElementKind() != kKindDataPoint) return;
    const CGePoint2d world = m_pWnd->PixelToWorld(point);
    if (pHead->GetSelectionState() == kSelSingle)
        TrackSlicePull(world);
    else
        TrackPiePull(world);
}

bool CPieHandler::HitPlotAreaHandle(POINT point) { return HitCornerHandles(point); }

void CPieHandler::SelectSliceOnRelease(const CGePoint2d&) {}
void CPieHandler::TrackSlicePull(const CGePoint2d&) {}
void CPieHandler::TrackPiePull(const CGePoint2d&) {}

void CPieHandler::HoverSelected(POINT point) { HoverPlotOrValue(point, true); }

void CPieHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CPieHandler::ApplySelected(int nKind) { ApplyPlotOrValue(nKind, true); }

bool CPieHandler::DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const
{
    return DiagonalPlotCorners(c1, c2, 1.0);
}

CPieChartHandler::CPieChartHandler(CChartWnd* pWnd) : CPieHandler(pWnd) {}
