// CChartHandler: the selection and edits the keyboard reaches. Every key selects what a click
// on the element would select and edits through the code a gesture goes through.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/TableDrawnSeries.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/host/Menus.h"
#include "geodra/gebox2d.h"

namespace {

// The elements Tab walks before the series, in their order. Axes, gridlines, legend and the
// plot and chart areas are single entities; the series follow by series index.
constexpr int kTabKinds[] = {
    kKindChartArea,         kKindPlotArea,  kKindChartTitle,   kKindValueAxisTitle,
    kKindCategoryAxisTitle, kKindValueAxis, kKindCategoryAxis, kKindValueGridlines,
    kKindCategoryGridlines, kKindLegend,
};

// A stop of the Tab walk: a kind, or kKindDataPoint with its series.
struct TabStop {
    int kind;
    int series;
};

// The Tab stop that an element of the selection stands for (its part's whole element).
TabStop StopOf(const CChartEntity& e)
{
    switch (e.GetElementKind()) {
    case kKindValueAxisLabels:
        return {kKindValueAxis, -1};
    case kKindCategoryAxisLabels:
        return {kKindCategoryAxis, -1};
    case kKindLegendText:
    case kKindLegendKey:
        return {kKindLegend, -1};
    case kKindDataPoint:
    case kKindDataLabel:
        return {kKindDataPoint, e.GetSeriesIndex()};
    default:
        return {e.GetElementKind(), -1};
    }
}

bool IsTitle(int nKind)
{
    return nKind == kKindChartTitle || nKind == kKindValueAxisTitle ||
           nKind == kKindCategoryAxisTitle;
}

}  // namespace

// ---- Selection by key -----------------------------------------------------------------------------

void CChartHandler::SelectByKey(CChartEntity* pEntity, int nSeries)
{
    const SelectionSnapshot before = SnapshotSelection();
    // A handle left from hovering must not turn the next press into a drag of the new element.
    DropHandle();
    m_pSelected = nullptr;
    if (!pEntity) {
        SelectSeries(nSeries);
    } else {
        const int nKind = pEntity->GetElementKind();
        SelectAlone(pEntity, kSelSingle);
        // The elements a click makes the drag target.
        if (nKind == kKindLegend || nKind == kKindPlotArea || nKind == kKindDataPoint ||
            IsTitle(nKind))
            m_pSelected = pEntity;
    }
    if (SnapshotSelection() != before) m_pWnd->Notify(EChartChange::kSelectionChanged);
    m_pWnd->InvalidateSelection(true);
}

bool CChartHandler::SelectNextElement(bool bBackward)
{
    std::vector<TabStop> stops;
    for (int nKind : kTabKinds) {
        const CChartEntity* p = Layers().FindByKind(nKind);
        if (p && p->IsVisible()) stops.push_back({nKind, -1});
    }
    std::vector<int> series;
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == kKindDataPoint && p->IsVisible() &&
            std::find(series.begin(), series.end(), p->GetSeriesIndex()) == series.end())
            series.push_back(p->GetSeriesIndex());
    std::sort(series.begin(), series.end());
    for (int s : series) stops.push_back({kKindDataPoint, s});
    if (stops.empty()) return false;

    const int n = static_cast<int>(stops.size());
    int nAt = -1;
    if (const CChartEntity* pHead = Selection().GetFirst()) {
        const TabStop cur = StopOf(*pHead);
        for (int i = 0; i < n; ++i)
            if (stops[i].kind == cur.kind && stops[i].series == cur.series) nAt = i;
    }
    int nNext;
    if (nAt < 0)
        nNext = bBackward ? n - 1 : 0;
    else
        nNext = (nAt + (bBackward ? n - 1 : 1)) % n;
    const TabStop& to = stops[nNext];
    SelectByKey(to.kind == kKindDataPoint ? nullptr : Layers().FindByKind(to.kind), to.series);
    return true;
}

bool CChartHandler::SelectNextPoint(bool bBackward)
{
    const CChartEntity* pHead = Selection().GetFirst();
    if (!pHead || pHead->GetElementKind() != kKindDataPoint) return false;
    const int nSeries = pHead->GetSeriesIndex();
    if (CTableDrawnSeries* pSeries = FindTableSeries(nSeries)) {
        // No entity per point: the neighbouring category's piece is made for it.
        const int n = pSeries->GetCount();
        if (n == 0 || !pSeries->IsVisible()) return false;
        int nNext;
        if (pHead->GetSelectionState() != kSelSingle || pHead->GetCategoryIndex() < 0)
            nNext = bBackward ? n - 1 : 0;
        else
            nNext = (pHead->GetCategoryIndex() + (bBackward ? n - 1 : 1)) % n;
        CChartEntity* p = TablePoint(*pSeries, nNext);
        // A series may have no piece at a category (a stacked area at its first): the next.
        if (!p) p = TablePoint(*pSeries, (nNext + (bBackward ? n - 1 : 1)) % n);
        if (!p) return false;
        SelectByKey(p, nSeries);
        return true;
    }
    std::vector<CChartEntity*> points;
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nSeries &&
            p->IsVisible())
            points.push_back(p);
    if (points.empty()) return false;
    std::stable_sort(points.begin(), points.end(),
                     [](const CChartEntity* a, const CChartEntity* b) {
                         return a->GetCategoryIndex() < b->GetCategoryIndex();
                     });
    const int n = static_cast<int>(points.size());
    int nNext;
    if (pHead->GetSelectionState() != kSelSingle) {
        // From the whole series: its first (last) point.
        nNext = bBackward ? n - 1 : 0;
    } else {
        const auto it = std::find(points.begin(), points.end(), pHead);
        const int nAt = it == points.end() ? 0 : static_cast<int>(it - points.begin());
        // The walk wraps round at the series' ends, as Tab does at the chart's.
        nNext = (nAt + (bBackward ? n - 1 : 1)) % n;
    }
    SelectByKey(points[nNext], nSeries);
    return true;
}

bool CChartHandler::StepSelectedValue(double dUnits)
{
    if (!CanStepValue() || !SingleSelectedPoint() || !Model().GetTable()) return false;
    const double dStep = dUnits * Layout().GetUnit();
    if (!std::isfinite(dStep) || dStep == 0.0) return false;
    const CChartModel& m = Model();
    const int j = m_pSelected->GetSeriesIndex();
    const int i = m_pSelected->GetCategoryIndex();
    if (j < 0 || j >= m.GetSeriesCount() || i < 0 || i >= m.GetCategoryCount()) return false;
    // As a press on the handle would have found it.
    m_dShareAtPress = std::fabs(chartseries::Share(m.GetCell(j, i), chartseries::AbsTotal(m, i)));
    const bool bBars = charttype::IsBar(m_pWnd->GetChartType());
    m_vDrag = bBars ? CGeVector2d(dStep, 0.0) : CGeVector2d(0.0, dStep);
    m_bKeyStep = true;
    ApplyValueDrag();
    m_bKeyStep = false;
    m_vDrag = CGeVector2d(0.0, 0.0);
    return true;
}

bool CChartHandler::SelectWholeSeries()
{
    const CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return false;
    if (pHead->GetElementKind() == kKindDataPoint && pHead->GetSelectionState() == kSelSingle) {
        SelectByKey(nullptr, pHead->GetSeriesIndex());
        return true;
    }
    const SelectionSnapshot before = SnapshotSelection();
    DropHandle();
    m_pSelected = nullptr;
    Selection().RemoveAll();
    if (SnapshotSelection() != before) m_pWnd->Notify(EChartChange::kSelectionChanged);
    m_pWnd->InvalidateSelection(true);
    return true;
}

bool CChartHandler::EditSelectedTitle()
{
    CChartEntity* pHead = Selection().GetFirst();
    if (!pHead || !IsTitle(pHead->GetElementKind())) return false;
    const SelectionSnapshot before = SnapshotSelection();
    SelectAlone(pHead, kSelEditing);
    m_pWnd->BeginInplaceEdit(pHead, pHead->GetElementKind());
    if (SnapshotSelection() != before) m_pWnd->Notify(EChartChange::kSelectionChanged);
    m_pWnd->InvalidateSelection(true);
    return true;
}

int CChartHandler::SelectionMenuCommand(int nWanted) const
{
    if (!Selection().GetFirst()) return 0;
    CPopupMenu menu;
    if (!GetContextMenu(menu)) return 0;
    for (const CPopupMenuItem& item : menu.items) {
        if (item.separator || item.id == 0) continue;
        // The first item is the element's format command.
        if (nWanted == 0) return item.enabled ? item.id : 0;
        if (item.id == nWanted) return item.enabled ? item.id : 0;
    }
    return 0;
}

POINT CChartHandler::SelectionAnchor() const
{
    const RECT rc = m_pWnd->GetClientRect();
    POINT pt{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    const CChartEntity* pHead = Selection().GetFirst();
    if (!pHead) return pt;
    CGeBox2d box;
    pHead->GetBoundingBox(box);
    if (!(box.xMax() >= box.xMin()) || !(box.yMax() >= box.yMin())) return pt;
    const POINT a = m_pWnd->WorldToPixel(CGePoint2d(box.xMin(), box.yMax()));
    const POINT b = m_pWnd->WorldToPixel(CGePoint2d(box.xMax(), box.yMin()));
    pt = POINT{a.x + (b.x - a.x) / 2, a.y + (b.y - a.y) / 2};
    // The menu opens on the window even for an element dragged partly off it.
    pt.x = std::clamp(pt.x, rc.left, std::max(rc.left, rc.right - 1));
    pt.y = std::clamp(pt.y, rc.top, std::max(rc.top, rc.bottom - 1));
    return pt;
}

void CChartHandler::OpenContextMenuAtSelection()
{
    CPopupMenu menu;
    if (!GetContextMenu(menu)) return;
    IChartSurface* s = m_pWnd->GetSurface();
    if (!s) return;
    const int nCommand = s->ShowContextMenu(menu, SelectionAnchor());
    if (nCommand != 0) m_pWnd->OnCommand(nCommand);
}
