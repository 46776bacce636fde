/*
 * Mouse handling for 2-D pies: a press selects the pie and then a slice, and a drag either pulls
 * slices out along their bisectors or turns a single slice's start edge to set its value. The
 * track methods here only put clones into the feedback group. The apply methods then open an edit
 * step and change the real slices or the table. m_pSelected is set on press and is the slice every
 * pull and value drag acts on. m_ptCurrent, stored by each track call, is the point the apply step
 * reads.
 */
#include "engine/charts/pie/PieHandlers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "engine/charts/ChartSession.h"
#include "engine/charts/TableDrawnSeries.h"
#include "engine/charts/pie/PieGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/document/EditHistory.h"
#include "engine/entities/CircleEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/PieEntity.h"
#include "geodra/geangle.h"

namespace {

// A release closer than this to the press point, in world units, counts as a click rather than a
// drag.
constexpr double kMinDragDistance = 1e-20;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A slice dragged to the whole circle would need an infinite value.
constexpr double kMaxShare = 0.999;
// Tooltip size for the percentage shown while dragging a value.
constexpr int kTooltipWidth = 55;
constexpr int kTooltipHeight = 15;
// Cursor of the slice edge: the four-way cross.
constexpr int kCursorCross = 5;

// The frames place the pie's centre at the world origin, and the pull limits and the relayout
// depend on that.
const CGePoint2d kPieCentre(0.0, 0.0);

}  // namespace

CPieHandler::CPieHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

// ---- Mouse --------------------------------------------------------------------------------------

void CPieHandler::OnLButtonUp(UINT flags, POINT point)
{
    const CGePoint2d release = m_pWnd->PixelToWorld(point);
    // Taken before the base handler processes the release, so the press and drag state used here
    // is the one the gesture started with.
    const bool bClick = m_bDragging && m_ptStart.Distance(release) < kMinDragDistance;
    CChartHandler::OnLButtonUp(flags, point);
    if (bClick) SelectSliceOnRelease(release);
    // The flag belongs to a single press, so it is cleared on every release.
    m_bPressOnSelectedPie = false;
}

void CPieHandler::OnMouseMove(UINT flags, POINT point)
{
    CChartHandler::OnMouseMove(flags, point);
    // Only a plain drag pulls; a drag that started on a handle goes through TrackSelected instead.
    if (!m_bDragging || m_nHandle != kHandleNone) return;
    // Pressing on a slice pulls it, or the whole pie when the pie is selected.
    const CChartEntity* pHead = Selection().GetFirst();
    if (!pHead || pHead->GetElementKind() != kKindDataPoint) return;
    const CGePoint2d world = m_pWnd->PixelToWorld(point);
    // The head's selection state chooses between a lone slice and the whole pie.
    if (pHead->GetSelectionState() == kSelSingle)
        TrackSlicePull(world);
    else
        TrackPiePull(world);
}

bool CPieHandler::HitPlotAreaHandle(POINT point)
{
    return HitCornerHandles(point);
}

bool CPieHandler::HitDataPointLeft(POINT point)
{
    // Cleared on every press, so only a press on the already selected pie can later pick a slice
    // on release.
    m_bPressOnSelectedPie = false;
    CChartEntity* p = FindHit(kKindDataPoint, point);
    if (!p) return false;
    CEntityGroup& sel = Selection();
    const CChartEntity* pHead = sel.GetFirst();
    // First press on a series not yet selected selects the whole series; a press on a single
    // slice's series selects the pressed slice alone.
    if (!sel.HasSeriesMember(p->GetSeriesIndex())) {
        SelectSeries(p->GetSeriesIndex());
    } else if (pHead && pHead->GetSelectionState() == kSelSeries) {
        // The pie stays selected: a drag pulls it as a whole, a click picks the slice.
        m_bPressOnSelectedPie = true;
    } else {
        SelectAlone(p, kSelSingle);
    }
    // Every pull and value drag acts on this entity, read through GrabbedSlice.
    m_pSelected = p;
    // A scatter series drawn from the table: the point under the mouse stands for it.
    if (auto* pSeries = dynamic_cast<CTableDrawnSeries*>(p)) {
        const bool bAlone = pSeries->GetSelectionState() == kSelSingle;
        // A table-drawn series that is neither alone nor pressed again keeps the series itself as
        // m_pSelected.
        if (!bAlone && !m_bPressOnSelectedPie) return true;
        const CPaintContext ctx = m_pWnd->GetPaintContext();
        // The pixel position picks the category, and TablePoint yields the entity for that point.
        CChartEntity* pPoint = TablePoint(*pSeries, pSeries->CategoryAt(point.x, point.y, ctx));
        if (!pPoint) return true;
        if (bAlone) SelectAlone(pPoint, kSelSingle);
        m_pSelected = pPoint;
    }
    return true;
}

void CPieHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, true);
}

void CPieHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CPieHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, true);
    // A data-point drag with no handle grabbed was a pull; the pull is applied after the base
    // handling.
    if (nKind == kKindDataPoint && m_nHandle == kHandleNone) ApplySlicePull();
}

bool CPieHandler::DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const
{
    // Factor 1.0 here; the 3-D handler passes 2.0.
    return DiagonalPlotCorners(c1, c2, 1.0);
}

// ---- Selection ----------------------------------------------------------------------------------

void CPieHandler::SelectSliceOnRelease(const CGePoint2d&)
{
    // A click on a pie that was not already selected has already selected the series on press and
    // changes nothing here.
    if (!m_bPressOnSelectedPie || !m_pSelected) return;
    SelectAlone(m_pSelected, kSelSingle);
    m_pWnd->InvalidateSelection(false);
}

// ---- Pulling ------------------------------------------------------------------------------------

CPieEntity* CPieHandler::GrabbedSlice() const
{
    // A data point that is not a pie slice, such as a scatter point, gives null, so pulls do
    // nothing for it.
    if (!m_pSelected || m_pSelected->GetElementKind() != kKindDataPoint) return nullptr;
    return dynamic_cast<CPieEntity*>(m_pSelected);
}

double CPieHandler::PieRadius() const
{
    // Half the plot width in pixels, converted to world units, matches the radius the frame lays
    // the pie out with.
    return m_pWnd->PixelsToWorldX(Layout().GetPlotWidth() / 2.0);
}

CGeVector2d CPieHandler::PullVector(const CGePoint2d& point) const
{
    const CPieEntity* pSlice = GrabbedSlice();
    if (!pSlice) return CGeVector2d(0.0, 0.0);
    const CGePoint2d& c = pSlice->GetCentre();
    const CGePoint2d mid = pSlice->GetArcMidpoint();
    CGeVector2d u(mid.x - c.x, mid.y - c.y);
    // A slice whose arc middle is its centre has no bisector direction; this is checked before
    // Normalize.
    if (u.IsZeroLength()) return CGeVector2d(0.0, 0.0);
    u.Normalize();
    const CGeVector2d d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    // The drag projected on the bisector: a drag of (3, 4) on a slice whose bisector points up, u
    // = (0, 1), gives t = 4 and a move of (0, 4).
    double t = d.DotProduct(u);
    // Inwards the slice stops on the pie's centre.
    if (t < 0.0) t = std::max(t, -c.Distance(kPieCentre));
    return u * t;
}

void CPieHandler::TrackSlicePull(const CGePoint2d& point)
{
    HideFeedback();
    m_ptCurrent = point;
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    const CPieEntity* pSlice = GrabbedSlice();
    if (!pSlice) return;
    // The feedback shows a moved clone; the real slice stays put until ApplySlicePull runs.
    CChartEntity* pCopy = pSlice->Clone().release();
    pCopy->MoveBy(PullVector(point));
    GetFeedback().Add(pCopy);
    ShowFeedback();
}

void CPieHandler::TrackPiePull(const CGePoint2d& point)
{
    HideFeedback();
    m_ptCurrent = point;
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    const CPieEntity* pSlice = GrabbedSlice();
    if (!pSlice) return;
    const CGeVector2d v = PullVector(point);
    CChartEntity* pCopy = pSlice->Clone().release();
    pCopy->MoveBy(v);
    GetFeedback().Add(pCopy);
    // The circle through the moved arc middle shows the pie's new outer edge.
    const CGePoint2d mid = pSlice->GetArcMidpoint() + v;
    GetFeedback().Add(new CCircleEntity(kPieCentre, mid.Distance(kPieCentre)));
    ShowFeedback();
}

bool CPieHandler::LayOutSlicesAnew(int nRow)
{
    std::vector<CGePoint2d> bounds;
    std::vector<double> sweeps;
    // Fails before touching any slice when the row's absolute total is 0.
    if (!chartpie::LayOutSectors(Model(), nRow, PieRadius(), bounds, sweeps)) return false;
    const int n = static_cast<int>(sweeps.size());
    for (CChartEntity* p : Layers()) {
        auto* pSlice = dynamic_cast<CPieEntity*>(p);
        const int i = p->GetCategoryIndex();
        // Only pie slices of that row whose category index has a sector are laid out again.
        if (!pSlice || p->GetElementKind() != kKindDataPoint || p->GetSeriesIndex() != nRow ||
            i < 0 || i >= n)
            continue;
        // Resetting the centre drops every pull, so callers that keep pulls must reapply them
        // afterwards.
        pSlice->SetCentre(kPieCentre);
        pSlice->SetStart(bounds[i]);
        pSlice->SetEnd(bounds[i + 1]);
    }
    return true;
}

void CPieHandler::ApplySlicePull()
{
    HideFeedback();
    CPieEntity* pSlice = GrabbedSlice();
    const CChartEntity* pHead = Selection().GetFirst();
    if (!pSlice || !pHead) return;
    // Uses the point stored by the last track call, so the applied pull matches the last feedback
    // shown.
    const CGeVector2d v = PullVector(m_ptCurrent);
    if (pHead->GetSelectionState() == kSelSingle) {
        // The edit step is opened before the slice moves, so the move falls inside that step.
        m_pWnd->BeginEdit(EEditStep::kPiePull);
        pSlice->MoveBy(v);
        m_pWnd->Invalidate(false);
        return;
    }

    // The whole pie: the grabbed slice's arc middle moved from r to r' from the centre; the
    // slices get a new radius G and keep their arcs on the outer circle.
    const double R = pSlice->GetRadius();
    const CGePoint2d mid = pSlice->GetArcMidpoint();
    const double r = mid.Distance(kPieCentre);
    const double r2 = (mid + v).Distance(kPieCentre);
    const double W2 = PieRadius();
    double G;
    // Outward: R = 100 with the arc middle at r = 100 dragged to r2 = 125 gives G = 100 x 100 /
    // 125 = 80.
    if (r2 >= r)
        G = r2 > 0.0 ? R * r / r2 : R;
    else
        G = r - R > 0.0 ? R + (W2 - R) * (r - r2) / (r - R) : R;
    // An unusable radius returns before BeginEdit, so no edit step is opened.
    if (!std::isfinite(G) || G <= 0.0) return;
    const int nRow = pSlice->GetSeriesIndex();
    m_pWnd->BeginEdit(EEditStep::kPiePull);
    if (!LayOutSlicesAnew(nRow)) return;
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nRow)
            if (auto* s = dynamic_cast<CPieEntity*>(p)) s->ResizeAtArc(G);
    m_pWnd->Invalidate(false);
}

// ---- Value dragging by the start edge -----------------------------------------------------------

bool CPieHandler::HitValueHandle(POINT point)
{
    const auto* pSlice = dynamic_cast<const CPieEntity*>(SingleSelectedPoint());
    if (!pSlice) return false;
    const POINT s = m_pWnd->WorldToPixel(pSlice->GetStart());
    // The start point in pixels is the handle; IsOnHandle decides whether the press is near
    // enough.
    if (!IsOnHandle(point, s.x, s.y)) return false;
    m_nHandle = kHandleValue;
    ChangeCursorKind(kCursorCross);
    // The tooltip sits 10 pixels right of and 20 pixels above the handle.
    m_ptTooltip = POINT{s.x + 10, s.y - 20};
    return true;
}

double CPieHandler::DraggedSweep(const CGePoint2d& point) const
{
    const auto* pSlice = dynamic_cast<const CPieEntity*>(m_pSelected);
    if (!pSlice) return 0.0;
    const CGePoint2d& c = pSlice->GetCentre();
    const CGePoint2d& e = pSlice->GetEnd();
    // The new sweep is the angle between the mouse's direction and the slice's end edge, which
    // stays fixed.
    const double s = AngleTwoVector(CGeVector2d(point.x - c.x, point.y - c.y),
                                    CGeVector2d(e.x - c.x, e.y - c.y));
    // The cap keeps the share below 1, so the value formula in ApplyValueDrag never divides by
    // zero.
    return std::min(s, kMaxShare * kTwoPi);
}

void CPieHandler::TrackValueDrag(const CGePoint2d& point)
{
    HideFeedback();
    m_ptCurrent = point;
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    const auto* pSlice = dynamic_cast<const CPieEntity*>(SingleSelectedPoint());
    if (!pSlice) return;
    const CGePoint2d& c = pSlice->GetCentre();
    const double s = DraggedSweep(point);
    // The start edge turned to where the sweep puts it (the mouse's direction, up to the
    // limit), at the slice's radius.
    const CGePoint2d start = pSlice->GetEnd().Rotate(c, -s);
    auto* pCopy = static_cast<CPieEntity*>(pSlice->Clone().release());
    pCopy->SetStart(start);
    GetFeedback().Add(pCopy);
    char text[64];
    // A sweep of pi/2 shows as "25.00%".
    std::snprintf(text, sizeof text, "%3.2f%%", s / kTwoPi * 100.0);
    AddTooltip(text, kTooltipWidth, kTooltipHeight);
    ShowFeedback();
}

void CPieHandler::ApplyValueDrag()
{
    HideFeedback();
    auto* pSlice = dynamic_cast<CPieEntity*>(SingleSelectedPoint());
    CChartModel& m = Model();
    if (!pSlice || !m.GetTable()) return;
    const int nRow = pSlice->GetSeriesIndex();
    const int nSlice = pSlice->GetCategoryIndex();
    // Both indices must address a table cell before any value is stored.
    if (nRow < 0 || nRow >= m.GetSeriesCount() || nSlice < 0 || nSlice >= m.GetCategoryCount())
        return;
    double others = 0.0;
    for (int i = 0; i < m.GetCategoryCount(); ++i)
        if (i != nSlice) others += std::fabs(m.GetCell(nRow, i));
    // A slice that is the whole pie keeps it whatever the share.
    if (!(others > 0.0)) return;
    const double c = DraggedSweep(m_ptCurrent) / kTwoPi;
    m_pWnd->BeginEdit(EEditStep::kValueDrag);
    // Solving v / (v + others) = c: with others = 30 and c = 0.25 this gives v = 10, and 10 / 40
    // is 0.25. The stored value is never negative.
    StoreValue(pSlice, c * others / (1.0 - c));

    // Each slice keeps its radius and its distance from the centre.
    struct Place {
        CPieEntity* slice;
        double radius, distance;
    };
    // Radii and distances are recorded before the relayout, which resets every centre to the pie's
    // centre.
    std::vector<Place> places;
    const double W2 = PieRadius();
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nRow)
            if (auto* s = dynamic_cast<CPieEntity*>(p))
                places.push_back({s, s->GetRadius(), s->GetCentre().Distance(kPieCentre)});
    if (!LayOutSlicesAnew(nRow)) return;
    for (const Place& pl : places) {
        // A slice of a resized pie reaches the outer circle; the rest of its distance is its
        // own pull.
        if (std::fabs(pl.radius - W2) > 1e-9 * W2) pl.slice->ResizeAtArc(pl.radius);
        // With W2 = 100, radius 80 and a centre 30 from the pie's centre, the slice is pulled out
        // by 30 - 20 = 10.
        pl.slice->PullOut(pl.distance - (W2 - pl.radius));
    }
    m_pWnd->Invalidate(false);
}

CPieChartHandler::CPieChartHandler(IChartSession* pWnd) : CPieHandler(pWnd) {}
