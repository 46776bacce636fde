// CChartHandler: the pieces of value dragging that the column, bar and line families share; the
// column and bar drags themselves (also for the area pieces of the clustered column leaf).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/TableDrawnSeries.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/document/EditHistory.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/TextMeasure.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"

namespace {

// A value this close to 0 has its handle at the base end.
constexpr double kZeroValue = 1e-20;
// Fraction of a pixel that keeps thawed points off the pixel edge.
constexpr double kPixelNudge = 1e-3;
// The column and bar tooltip box, in pixels.
constexpr int kTooltipWidth = 40;
constexpr int kTooltipHeight = 13;

// The two points a value drag reads of a data point: a rectangle's corners (value end first),
// an area piece's first two points.
bool ValueEnds(const CChartEntity* p, CGePoint2d& a, CGePoint2d& b)
{
    if (const auto* r = dynamic_cast<const CRectEntity*>(p)) {
        a = r->GetCorner1();
        b = r->GetCorner2();
        return true;
    }
    if (const auto* s = dynamic_cast<const CAreaSegmentEntity*>(p)) {
        a = s->GetPoint1();
        b = s->GetPoint2();
        return true;
    }
    if (const auto* d = dynamic_cast<const CAreaBandEntity*>(p)) {
        a = d->GetPoint1();
        b = d->GetPoint2();
        return true;
    }
    return false;
}

void SetValueEnd(CChartEntity* p, const CGePoint2d& a)
{
    if (auto* r = dynamic_cast<CRectEntity*>(p))
        r->SetCorner1(a);
    else if (auto* s = dynamic_cast<CAreaSegmentEntity*>(p))
        s->SetPoint1(a);
    else if (auto* d = dynamic_cast<CAreaBandEntity*>(p))
        d->SetPoint1(a);
}

// Kinds that keep their pixels while a value change rescales the plot.
constexpr int kHeldKinds[] = {kKindChartArea, kKindChartTitle, kKindLegend, kKindLegendText,
                              kKindLegendKey};
constexpr int kHeldTitleKinds[] = {kKindValueAxisTitle, kKindCategoryAxisTitle};

}  // namespace

// ---- Shared pieces ------------------------------------------------------------------------------

EEditStep CChartHandler::ValueEditStep() const
{
    return m_bKeyStep ? EEditStep::kValueKeyStep : EEditStep::kValueDrag;
}

CChartEntity* CChartHandler::SingleSelectedPoint() const
{
    if (!m_pSelected || m_pSelected->GetElementKind() != kKindDataPoint) return nullptr;
    if (m_pSelected->GetSelectionState() != kSelSingle) return nullptr;
    return m_pSelected;
}

double CChartHandler::CandidateValue(double dDrag) const
{
    if (ValueStack() == chartseries::Stack::kPercent) return m_dShareAtPress + dDrag;
    return m_pSelected ? m_pSelected->GetValue() + dDrag : dDrag;
}

double CChartHandler::DraggedValue(double dDrag) const
{
    const CChartModel& m = Model();
    double value = CandidateValue(dDrag);
    // Value units per unit of the value axis (the 100% axes are in percent of the total).
    double perAxisUnit = 1.0;
    if (ValueStack() == chartseries::Stack::kPercent && m_pSelected) {
        const int i = m_pSelected->GetCategoryIndex();
        const double total = i >= 0 && i < m.GetCategoryCount() ? chartseries::AbsTotal(m, i) : 0.0;
        perAxisUnit = total * 0.01;
        value = (m_dShareAtPress + dDrag) * perAxisUnit;
    }
    // A pixel of the drag lands between decimals: the value keeps the precision the scale's
    // labels or a pixel give, not the digits of a pixel's width.
    // A key steps by a whole unit (or a tenth): the value keeps its own digits.
    if (m_bKeyStep)
        return chartscale::roundToDecimals(value,
                                           chartscale::dragDecimals(Layout().GetUnit(), 0.0));
    const CPlotMapping& mp = Layout().GetMapping();
    const double perPixel =
        charttype::IsBar(m_pWnd->GetChartType()) ? mp.GetUnitsPerPixelX() : mp.GetUnitsPerPixelY();
    return chartscale::roundToDecimals(value,
                                       chartscale::dragDecimals(Layout().GetUnit() * perAxisUnit,
                                                                std::fabs(perPixel) * perAxisUnit));
}

void CChartHandler::StoreValue(CChartEntity* pPoint, double dValue)
{
    pPoint->SetValue(dValue);
    CChartModel& m = Model();
    const int j = pPoint->GetSeriesIndex();
    const int i = pPoint->GetCategoryIndex();
    if (m.GetTable() && j >= 0 && j < m.GetSeriesCount() && i >= 0 && i < m.GetCategoryCount())
        m.PutCell(j, i, dValue);
    m_pWnd->Notify(EChartChange::kValueDragged);
}

void CChartHandler::AddTooltip(const std::string& text, int nWidth, int nHeight)
{
    // The text is drawn at the chart's text height: the box grows to hold it as drawn.
    LOGFONT lf = DefaultEntityFont();
    lf.lfHeight = m_pWnd->GetTextHeight();
    const SIZE size = FittedTextSize(m_pWnd->GetPaintContext(), text, lf);
    nWidth = std::max(nWidth, static_cast<int>(size.cx));
    nHeight = std::max(nHeight, static_cast<int>(size.cy));
    const CGePoint2d a = m_pWnd->PixelToWorld(m_ptTooltip);
    const CGePoint2d b =
        m_pWnd->PixelToWorld(POINT{m_ptTooltip.x + nWidth, m_ptTooltip.y + nHeight});
    auto* pTip = new CTextEntity(a, b, text);
    // No box, and the text's own background covers what lies under it.
    pTip->SetTextOnly(true);
    pTip->SetNoFill(false);
    GetFeedback().Add(pTip);
}

void CChartHandler::HoldOuterElements(bool bAxisTitles)
{
    m_holding.RemoveAll();
    for (int nKind : kHeldKinds) Layers().CollectByKind(nKind, m_holding);
    if (bAxisTitles)
        for (int nKind : kHeldTitleKinds) Layers().CollectByKind(nKind, m_holding);
    m_holding.FreezeToPixels(m_pWnd->GetPaintContext());
}

void CChartHandler::ReleaseHeldElements()
{
    m_holding.ThawFromPixels(m_pWnd->GetPaintContext());
    // A thawed point lies on its pixel's corner, where truncation back to pixels may lose one.
    m_holding.MoveBy(
        CGeVector2d(m_pWnd->PixelsToWorldX(kPixelNudge), -m_pWnd->PixelsToWorldY(kPixelNudge)));
    // Unlink without deselecting: RemoveAll on a group that owns nothing resets the states.
    while (CChartEntity* p = m_holding.GetFirst()) m_holding.Remove(p);
}

// ---- Columns and bars ---------------------------------------------------------------------------

bool CChartHandler::HitRectValueHandle(POINT point, bool bBars)
{
    const CChartEntity* pPoint = SingleSelectedPoint();
    CGePoint2d c1, c2;
    if (!pPoint || !ValueEnds(pPoint, c1, c2)) return false;
    const POINT a = m_pWnd->WorldToPixel(c1);
    const POINT b = m_pWnd->WorldToPixel(c2);
    // A zero value has no length: its handle sits on the base end.
    const bool bZero = std::fabs(bBars ? c1.x : c1.y) < kZeroValue;
    int x, y;
    if (bBars) {
        x = bZero ? b.x : a.x;
        y = (a.y + b.y) / 2;
    } else {
        x = (a.x + b.x) / 2;
        y = bZero ? b.y : a.y;
    }
    if (!IsOnHandle(point, x, y)) return false;
    m_nHandle = kHandleValue;
    ChangeCursorKind(bBars ? 2 : 1);
    m_ptTooltip = POINT{x + 10, y - 20};
    return true;
}

void CChartHandler::TrackRectValueDrag(const CGePoint2d& point, bool bBars)
{
    HideFeedback();
    m_ptCurrent = point;
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    CChartEntity* pPoint = SingleSelectedPoint();
    CGePoint2d c1, c2;
    if (!pPoint || !ValueEnds(pPoint, c1, c2)) return;
    CChartEntity* pCopy = pPoint->Clone().release();
    (bBars ? c1.x : c1.y) = bBars ? point.x : point.y;
    SetValueEnd(pCopy, c1);
    GetFeedback().Add(pCopy);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", CandidateValue(bBars ? m_vDrag.x : m_vDrag.y));
    AddTooltip(text, kTooltipWidth, kTooltipHeight);
    ShowFeedback();
}

void CChartHandler::ApplyRectValueDrag(bool bBars)
{
    HideFeedback();
    CChartEntity* pPoint = SingleSelectedPoint();
    CGePoint2d c1, c2;
    if (!pPoint || !ValueEnds(pPoint, c1, c2) || !Model().GetTable()) return;
    const int nSeries = pPoint->GetSeriesIndex();
    const int i = pPoint->GetCategoryIndex();
    const double value = DraggedValue(bBars ? m_vDrag.x : m_vDrag.y);
    if (!std::isfinite(value)) return;

    m_pWnd->BeginEdit(ValueEditStep());
    HoldOuterElements(true);
    StoreValue(pPoint, value);
    const bool bArea = charttype::IsArea(m_pWnd->GetChartType());
    if (bArea) {
        c1.y = value;
        SetValueEnd(pPoint, c1);
    } else {
        // The whole category is stacked anew (clustered: only the value end changes).
        std::vector<chartseries::Segment> seg;
        chartseries::StackCategory(Model(), i, ValueStack(), seg);
        for (CChartEntity* p : Layers()) {
            if (p->GetElementKind() != kKindDataPoint || p->GetCategoryIndex() != i) continue;
            auto* r = dynamic_cast<CRectEntity*>(p);
            const int j = p->GetSeriesIndex();
            if (!r || j < 0 || j >= static_cast<int>(seg.size())) continue;
            (bBars ? r->GetCorner1().x : r->GetCorner1().y) = seg[j].top;
            (bBars ? r->GetCorner2().x : r->GetCorner2().y) = seg[j].base;
        }
    }
    RescaleAfterEdit();
    ReleaseHeldElements();

    // An area piece spans two categories and the bands stack on each other: the shapes are
    // built anew from the table, and the new piece of the point stays selected.
    if (bArea) {
        if (CChartFrame* pFrame = m_pWnd->GetFrame()) {
            Selection().RemoveAll();
            m_pSelected = nullptr;
            Layers().DeleteAllOfKind(kKindDataPoint);
            pFrame->BuildSeries();
            m_pWnd->ReplayFormats(kKindDataPoint);
            for (CChartEntity* p : Layers())
                if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == nSeries &&
                    p->GetCategoryIndex() == i) {
                    SelectAlone(p, kSelSingle);
                    m_pSelected = p;
                    break;
                }
            // A series drawn from the table makes the piece anew.
            CTableDrawnSeries* pSeries = m_pSelected ? nullptr : FindTableSeries(nSeries);
            if (CChartEntity* p = pSeries ? TablePoint(*pSeries, i) : nullptr) {
                SelectAlone(p, kSelSingle);
                m_pSelected = p;
            }
        }
    }
    m_pWnd->Invalidate(false);
}
