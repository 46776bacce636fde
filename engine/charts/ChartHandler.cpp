// CChartHandler: mouse routing and selection by click. Dragging is in
// handlers/ChartHandlerDrag.cpp, the context menu in handlers/ChartHandlerMenu.cpp.
#include "engine/charts/ChartHandler.h"

#include <cmath>

#include "engine/charts/ChartSession.h"
#include "engine/charts/TableDrawnSeries.h"
#include "engine/data/ChartModel.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/host/WindowServices.h"

bool IsOnHandle(POINT p, int x, int y)
{
    // Differences are taken in 64 bits: p.x - x in int could overflow when the two lie at opposite
    // ends of the int range.
    constexpr long long kRadius = 3;
    const long long dx = static_cast<long long>(p.x) - x;
    const long long dy = static_cast<long long>(p.y) - y;
    // Far off along either axis first: the square of a difference across the whole int range
    // does not fit 64 bits either.
    if (dx <= -kRadius || dx >= kRadius || dy <= -kRadius || dy >= kRadius) return false;
    // Strictly inside a radius of 3 pixels: a point 2 px right and 2 px down gives 4 + 4 = 8 < 9
    // and is on the handle, while 3 px straight right fails the early test above.
    return dx * dx + dy * dy < kRadius * kRadius;
}

namespace {

// A release this close to the press is a click, not a drag.
constexpr double kMinDragDistance = 1e-20;

// The three title kinds share one drag path; TrackSelected and ApplySelected route them to the
// title drag, and the legend to its own.
bool IsTitleKind(int nKind)
{
    return nKind == kKindValueAxisTitle || nKind == kKindCategoryAxisTitle ||
           nKind == kKindChartTitle;
}

}  // namespace

CChartHandler::CChartHandler(IChartSession* pWnd) : CTrackingHandler(pWnd) {}

// The holding container owns nothing; the feedback container deletes its clones.
CChartHandler::~CChartHandler() = default;

// ---- Mouse --------------------------------------------------------------------------------------

void CChartHandler::OnLButtonDown(UINT, POINT point)
{
    // The press is kept in world coordinates with start and current equal and a zero drag vector.
    // A release without any move therefore measures zero distance. m_bDragging is set even with
    // nothing selected; OnMouseMove then tracks nothing.
    m_ptStart = m_pWnd->PixelToWorld(point);
    m_ptCurrent = m_ptStart;
    m_vDrag = CGeVector2d(0.0, 0.0);
    m_bDragging = true;
    // On a handle the selection stays: the press starts a handle drag.
    if (m_nHandle == kHandleValue && m_pSelected && m_pWnd->GetModel()->GetTable()) {
        // The indices are checked against the model's counts before the cell is read; outside them
        // m_dShareAtPress keeps its previous value.
        const int j = m_pSelected->GetSeriesIndex();
        const int i = m_pSelected->GetCategoryIndex();
        const CChartModel& m = Model();
        if (j >= 0 && j < m.GetSeriesCount() && i >= 0 && i < m.GetCategoryCount())
            m_dShareAtPress =
                std::fabs(chartseries::Share(m.GetCell(j, i), chartseries::AbsTotal(m, i)));
    }
    // Only a press off every handle hit-tests. A press on a handle keeps m_pSelected and the
    // selection for the handle drag.
    if (m_nHandle == kHandleNone) {
        HitTestLeft(point);
        m_pWnd->InvalidateSelection(true);
    }
}

void CChartHandler::OnMouseMove(UINT, POINT point)
{
    // With no button held, a move only drops a handle; with one held, the selected element's kind
    // picks what is tracked.
    if (!m_bDragging) {
        HoverSelected(point);
        return;
    }
    if (m_pSelected) TrackSelected(m_pSelected->GetElementKind(), m_pWnd->PixelToWorld(point));
}

void CChartHandler::OnLButtonUp(UINT, POINT point)
{
    m_ptCurrent = m_pWnd->PixelToWorld(point);
    // m_vDrag is the world displacement from the press, left for the apply step to read.
    m_vDrag = CGeVector2d(m_ptCurrent.x - m_ptStart.x, m_ptCurrent.y - m_ptStart.y);
    // A release without its press (the second release of a double click) applies nothing.
    const bool bWasDragging = m_bDragging;
    m_bDragging = false;
    // A drag is applied only after its own press, with a selected element, and when the release is
    // at least kMinDragDistance from the press; anything shorter counts as a click.
    if (bWasDragging && m_pSelected && m_ptStart.Distance(m_ptCurrent) >= kMinDragDistance)
        ApplySelected(m_pSelected->GetElementKind());
    // A release ends every outline, also one that moved back onto its start.
    HideFeedback();
}

void CChartHandler::HoverSelected(POINT)
{
    // Here the hover ignores the point and only clears a handle.
    DropHandle();
}

void CChartHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    // Only titles and the legend are tracked here; every other kind is ignored.
    if (IsTitleKind(nKind))
        TrackTitleDrag(point);
    else if (nKind == kKindLegend)
        TrackLegendDrag(point);
}

void CChartHandler::ApplySelected(int nKind)
{
    if (IsTitleKind(nKind))
        ApplyTitleDrag();
    else if (nKind == kKindLegend)
        ApplyLegendDrag();
}

void CChartHandler::DropHandle()
{
    // Returns early without a handle, so the cursor kind changes only when a handle is actually
    // dropped.
    if (m_nHandle == kHandleNone) return;
    m_nHandle = kHandleNone;
    ChangeCursorKind(0);
}

void CChartHandler::HoverPlotOrValue(POINT point, bool bValueDrag)
{
    const int nKind = m_pSelected ? m_pSelected->GetElementKind() : kKindNone;
    // A selected plot area tests its own handles; a selected data point tests the value handle
    // only when value dragging is enabled.
    if (nKind == kKindPlotArea)
        HitPlotAreaHandle(point);
    else if (nKind == kKindDataPoint && bValueDrag) {
        // A code left from the plot area must not turn the next press into a handle drag.
        if (!HitValueHandle(point)) DropHandle();
    } else
        DropHandle();
}

void CChartHandler::TrackPlotOrValue(int nKind, const CGePoint2d& point, bool bValueDrag)
{
    // The qualified call skips virtual dispatch and runs the title and legend tracking first.
    // Tracking a value needs any handle, but applying it below needs kHandleValue itself.
    CChartHandler::TrackSelected(nKind, point);
    if (nKind == kKindPlotArea)
        TrackPlotAreaDrag(point);
    else if (nKind == kKindDataPoint && bValueDrag && m_nHandle != kHandleNone)
        TrackValueDrag(point);
}

void CChartHandler::ApplyPlotOrValue(int nKind, bool bValueDrag)
{
    CChartHandler::ApplySelected(nKind);
    if (nKind == kKindPlotArea)
        ApplyPlotAreaDrag();
    else if (nKind == kKindDataPoint && bValueDrag && m_nHandle == kHandleValue)
        ApplyValueDrag();
}

void CChartHandler::OnRButtonDown(UINT, POINT point)
{
    // The selection is updated before the menu is built, so the menu matches the element under the
    // point. A command of 0 from the surface is not passed on.
    HitTestRight(point);
    m_pWnd->InvalidateSelection(false);
    CPopupMenu menu;
    if (!GetContextMenu(menu)) return;
    IChartSurface* s = m_pWnd->GetSurface();
    if (!s) return;
    const int nCommand = s->ShowContextMenu(menu, point);
    if (nCommand != 0) m_pWnd->OnCommand(nCommand);
}

// ---- Selection pieces ---------------------------------------------------------------------------

CLayeredEntityGroup& CChartHandler::Layers() const
{
    return m_pWnd->GetLayers();
}

CEntityGroup& CChartHandler::Selection() const
{
    return m_pWnd->GetSelection();
}

CChartModel& CChartHandler::Model() const
{
    return *m_pWnd->GetModel();
}

const CChartLayout& CChartHandler::Layout() const
{
    return m_pWnd->Context().Layout();
}

void CChartHandler::CollectFirstHits(POINT point, CChartEntity* (&first)[kKindCount]) const
{
    // Kinds that a hit test looks for (walls and kinds no element uses are never hit).
    static constexpr bool kTested[kKindCount] = {false, true, true, false, false, true,  true,
                                                 true,  true, true, false, true,  false, true,
                                                 true,  true, true, true,  true,  true,  true};
    // One walk over the layers keeps the first entity hit for each tested kind, in the layers'
    // order. nLeft counts the tested kinds, so the walk stops once each has a hit.
    for (CChartEntity*& p : first) p = nullptr;
    int nLeft = 0;
    for (bool b : kTested) nLeft += b ? 1 : 0;
    // The paint context is fetched once for every hit test of the walk.
    const CPaintContext ctx = m_pWnd->GetPaintContext();
    for (CChartEntity* p : Layers()) {
        const int k = p->GetElementKind();
        if (k < 0 || k >= kKindCount || !kTested[k] || first[k]) continue;
        if (!p->HitTest(point.x, point.y, ctx)) continue;
        first[k] = p;
        if (--nLeft == 0) break;
    }
}

void CChartHandler::BeginHitRun(POINT point)
{
    // The run caches the hits for this one point. FindHit answers from it until EndHitRun, while
    // the point matches.
    m_hitRun = HitRun{};
    m_hitRun.point = point;
    CollectFirstHits(point, m_hitRun.first);
    m_hitRun.active = true;
}

CChartEntity* CChartHandler::FindHit(int nKind, POINT point) const
{
    // During a run, a kind outside the tested table is answered with null without a walk, and so
    // is a kind out of range.
    if (m_hitRun.active && m_hitRun.point.x == point.x && m_hitRun.point.y == point.y)
        return nKind >= 0 && nKind < kKindCount ? m_hitRun.first[nKind] : nullptr;
    const CPaintContext ctx = m_pWnd->GetPaintContext();
    // Outside a run, or for another point, every lookup walks all the layers again.
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == nKind && p->HitTest(point.x, point.y, ctx)) return p;
    return nullptr;
}

void CChartHandler::SelectAlone(CChartEntity* pEntity, int nState)
{
    CEntityGroup& sel = Selection();
    sel.RemoveAll();
    pEntity->SetSelectionState(nState);
    sel.Add(pEntity);
}

void CChartHandler::SelectSeries(int nSeries)
{
    CEntityGroup& sel = Selection();
    // Each data-point entity of the series is marked as a series member. A series with no entities
    // leaves the selection empty.
    sel.RemoveAll();
    for (CChartEntity* p : Layers()) {
        if (p->GetElementKind() != kKindDataPoint || p->GetSeriesIndex() != nSeries) continue;
        p->SetSelectionState(kSelSeries);
        sel.Add(p);
    }
}

CTableDrawnSeries* CChartHandler::FindTableSeries(int nSeries) const
{
    // Returns the first data-point entity of the series that is drawn from the table, or null when
    // the series has an entity per value.
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nSeries)
            if (auto* s = dynamic_cast<CTableDrawnSeries*>(p)) return s;
    return nullptr;
}

CChartEntity* CChartHandler::TablePoint(CTableDrawnSeries& series, int i)
{
    // An existing point entity for (series, i) is reused. Otherwise the table makes one, which is
    // added to the layers and given the stored formats. An out-of-range i gives null.
    if (i < 0 || i >= series.GetCount()) return nullptr;
    if (CChartEntity* p = Layers().FindDataPoint(series.GetSeriesIndex(), i)) return p;
    std::unique_ptr<CChartEntity> pPoint = series.MakePoint(i);
    if (!pPoint) return nullptr;
    // Ownership leaves the unique_ptr here and the raw pointer is handed to the layers.
    CChartEntity* p = pPoint.release();
    Layers().Add(p);
    // Only the new piece takes the stored formats: the others have theirs already.
    CEntityGroup one(false);
    one.Add(p);
    m_pWnd->GetFormats().Replay(one, m_pWnd->GetPaintContext(), kKindDataPoint);
    return p;
}

CChartHandler::SelectionSnapshot CChartHandler::SnapshotSelection() const
{
    // Pairs of entity and selection state, in selection order. Comparing two snapshots also
    // catches a click that only changes a state, such as single to editing.
    SelectionSnapshot snap;
    for (CChartEntity* p : Selection()) snap.emplace_back(p, p->GetSelectionState());
    return snap;
}

// ---- Hit tests ----------------------------------------------------------------------------------

void CChartHandler::HitTestLeft(POINT point)
{
    const SelectionSnapshot before = SnapshotSelection();
    m_pSelected = nullptr;
    // A big chart is walked once per click, not once per element test.
    BeginHitRun(point);
    // The chain is the priority order: || stops at the first test that selects. m_pSelected,
    // cleared above, is set only by the tests whose elements can be dragged.
    const bool bHit = HitLegendKey(point) || HitLegendEntry(point) || HitLegend(point) ||
                      HitChartTitle(point) || HitValueAxisTitle(point) ||
                      HitCategoryAxisTitle(point) || HitDataLabel(point) ||
                      HitDataPointLeft(point) || HitValueAxis(point) || HitCategoryAxis(point) ||
                      HitValueGridlines(point) || HitCategoryGridlines(point) ||
                      HitPlotArea(point) || HitChartArea(point);
    EndHitRun();
    if (!bHit) Selection().RemoveAll();
    // Listeners are notified only when the selection or one of its states differs from before the
    // click.
    if (SnapshotSelection() != before) m_pWnd->Notify(EChartChange::kSelectionChanged);
}

void CChartHandler::HitTestRight(POINT point)
{
    const SelectionSnapshot before = SnapshotSelection();
    m_pSelected = nullptr;
    BeginHitRun(point);
    // The same priority as the left click, except that data points use the right-click rule.
    const bool bHit = HitLegendKey(point) || HitLegendEntry(point) || HitLegend(point) ||
                      HitChartTitle(point) || HitValueAxisTitle(point) ||
                      HitCategoryAxisTitle(point) || HitDataLabel(point) ||
                      HitDataPointRight(point) || HitValueAxis(point) || HitCategoryAxis(point) ||
                      HitValueGridlines(point) || HitCategoryGridlines(point) ||
                      HitPlotArea(point) || HitChartArea(point);
    EndHitRun();
    if (!bHit) Selection().RemoveAll();
    if (SnapshotSelection() != before) m_pWnd->Notify(EChartChange::kSelectionChanged);
}

bool CChartHandler::HitSimple(int nKind, POINT point)
{
    // Selects without setting m_pSelected, so these elements are never dragged.
    CChartEntity* p = FindHit(nKind, point);
    if (!p) return false;
    SelectAlone(p, kSelSingle);
    return true;
}

bool CChartHandler::HitLegendKey(POINT point)
{
    const CEntityGroup& sel = Selection();
    // Keys and entries are tested only while some part of the legend is selected. The first click
    // selects the whole legend, and a second picks a key or an entry.
    if (!sel.ContainsKind(kKindLegend) && !sel.ContainsKind(kKindLegendText) &&
        !sel.ContainsKind(kKindLegendKey))
        return false;
    return HitSimple(kKindLegendKey, point);
}

bool CChartHandler::HitLegendEntry(POINT point)
{
    const CEntityGroup& sel = Selection();
    if (!sel.ContainsKind(kKindLegend) && !sel.ContainsKind(kKindLegendText) &&
        !sel.ContainsKind(kKindLegendKey))
        return false;
    return HitSimple(kKindLegendText, point);
}

bool CChartHandler::HitLegend(POINT point)
{
    CChartEntity* p = FindHit(kKindLegend, point);
    if (!p) return false;
    SelectAlone(p, kSelSingle);
    // The legend becomes the drag target.
    m_pSelected = p;
    return true;
}

bool CChartHandler::HitTitle(int nKind, POINT point)
{
    CChartEntity* p = FindHit(nKind, point);
    if (!p) return false;
    // A click on a title that is already selected opens it for in-place editing and leaves
    // m_pSelected null, so it is not dragged. A first click selects the title and makes it the
    // drag target.
    if (Selection().Contains(p)) {
        SelectAlone(p, kSelEditing);
        // The edit target is the title's own kind: 13, 14 or 15.
        m_pWnd->BeginInplaceEdit(p, nKind);
    } else {
        SelectAlone(p, kSelSingle);
        m_pSelected = p;
    }
    return true;
}

bool CChartHandler::HitChartTitle(POINT point)
{
    return HitTitle(kKindChartTitle, point);
}

bool CChartHandler::HitValueAxisTitle(POINT point)
{
    return HitTitle(kKindValueAxisTitle, point);
}

bool CChartHandler::HitCategoryAxisTitle(POINT point)
{
    return HitTitle(kKindCategoryAxisTitle, point);
}

bool CChartHandler::HitDataLabel(POINT point)
{
    return HitSimple(kKindDataLabel, point);
}

bool CChartHandler::HitValueAxis(POINT point)
{
    // A hit on the axis line or on its labels selects the axis entity that FindByKind returns.
    // Without one the test fails and the later tests run.
    if (!FindHit(kKindValueAxis, point) && !FindHit(kKindValueAxisLabels, point)) return false;
    CChartEntity* pAxis = Layers().FindByKind(kKindValueAxis);
    if (!pAxis) return false;
    SelectAlone(pAxis, kSelSingle);
    return true;
}

bool CChartHandler::HitCategoryAxis(POINT point)
{
    if (!FindHit(kKindCategoryAxis, point) && !FindHit(kKindCategoryAxisLabels, point))
        return false;
    CChartEntity* pAxis = Layers().FindByKind(kKindCategoryAxis);
    if (!pAxis) return false;
    SelectAlone(pAxis, kSelSingle);
    return true;
}

bool CChartHandler::HitDataPoint(POINT point, bool bRight)
{
    CChartEntity* p = FindHit(kKindDataPoint, point);
    if (!p) return false;
    CEntityGroup& sel = Selection();
    // A first click on a series selects all of its points; a click on a series already in the
    // selection picks one point.
    if (!sel.HasSeriesMember(p->GetSeriesIndex())) {
        SelectSeries(p->GetSeriesIndex());
        return true;
    }
    // A right click leaves a selected series as it is.
    if (bRight) {
        const CChartEntity* pHead = sel.GetFirst();
        // A right click keeps the selected series, unless a single element heads the selection;
        // then it moves to the point under the mouse.
        if (!pHead || pHead->GetSelectionState() != kSelSingle) return true;
    }
    if (auto* pSeries = dynamic_cast<CTableDrawnSeries*>(p)) {
        const CPaintContext ctx = m_pWnd->GetPaintContext();
        // A table-drawn series turns the point into a category and makes or finds its point
        // entity. When none results, the selection stays as it is but the click still counts as a
        // hit.
        p = TablePoint(*pSeries, pSeries->CategoryAt(point.x, point.y, ctx));
        if (!p) return true;
    }
    SelectAlone(p, kSelSingle);
    m_pSelected = p;
    return true;
}

bool CChartHandler::HitDataPointLeft(POINT point)
{
    return HitDataPoint(point, false);
}

bool CChartHandler::HitDataPointRight(POINT point)
{
    return HitDataPoint(point, true);
}

bool CChartHandler::HitValueGridlines(POINT point)
{
    return HitSimple(kKindValueGridlines, point);
}

bool CChartHandler::HitCategoryGridlines(POINT point)
{
    return HitSimple(kKindCategoryGridlines, point);
}

bool CChartHandler::HitPlotArea(POINT point)
{
    CChartEntity* p = FindHit(kKindPlotArea, point);
    if (!p) return false;
    SelectAlone(p, kSelSingle);
    // The plot area becomes the drag target for its handles.
    m_pSelected = p;
    return true;
}

bool CChartHandler::HitChartArea(POINT point)
{
    // The last fallback of the chain: a click on the chart area alone selects it.
    return HitSimple(kKindChartArea, point);
}
