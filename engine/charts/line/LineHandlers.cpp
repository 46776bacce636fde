#include "engine/charts/line/LineHandlers.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/charts/ChartSession.h"
#include "engine/charts/TableDrawnSeries.h"
#include "engine/data/ChartModel.h"
#include "engine/document/EditHistory.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

namespace {

constexpr int kTooltipWidth = 40;
constexpr int kTooltipHeight = 13;

}  // namespace

CLineHandler::CLineHandler(IChartSession* pWnd) : CChartHandler(pWnd) {}

void CLineHandler::HoverSelected(POINT point)
{
    HoverPlotOrValue(point, true);
}

void CLineHandler::TrackSelected(int nKind, const CGePoint2d& point)
{
    TrackPlotOrValue(nKind, point, true);
}

void CLineHandler::ApplySelected(int nKind)
{
    ApplyPlotOrValue(nKind, true);
}

CChartEntity* CLineHandler::FindPiece(int j, int i) const
{
    for (CChartEntity* p : Layers())
        if (p->GetElementKind() == kKindDataPoint && p->GetSeriesIndex() == j &&
            p->GetCategoryIndex() == i)
            return p;
    return nullptr;
}

bool CLineHandler::HitValueHandle(POINT point)
{
    const auto* pPiece = dynamic_cast<const CLineEntity*>(SingleSelectedPoint());
    if (!pPiece) return false;
    const POINT e = m_pWnd->WorldToPixel(pPiece->GetPoint2());
    if (!IsOnHandle(point, e.x, e.y)) return false;
    m_nHandle = kHandleValue;
    ChangeCursorKind(1);
    m_ptTooltip = POINT{e.x + 10, e.y - 20};
    return true;
}

void CLineHandler::TrackValueDrag(const CGePoint2d& point)
{
    HideFeedback();
    m_ptCurrent = point;
    m_vDrag = CGeVector2d(point.x - m_ptStart.x, point.y - m_ptStart.y);
    auto* pPiece = dynamic_cast<CLineEntity*>(SingleSelectedPoint());
    if (!pPiece) return;
    const int j = pPiece->GetSeriesIndex();
    const int i = pPiece->GetCategoryIndex();
    auto* pNext = dynamic_cast<CLineEntity*>(FindPiece(j, i + 1));
    // A series drawn from the table has no piece for the next point: one made for the outline.
    std::unique_ptr<CChartEntity> pMade;
    if (!pNext)
        if (const CTableDrawnSeries* pSeries = FindTableSeries(j)) {
            pMade = pSeries->MakePoint(i + 1);
            pNext = dynamic_cast<CLineEntity*>(pMade.get());
        }
    // The first point shows only the piece that leaves it; the others the piece that reaches
    // them and, but for the last, the one that leaves them.
    if (i != 0 || !pNext) {
        auto* pCopy = static_cast<CLineEntity*>(pPiece->Clone().release());
        pCopy->SetPoint2(CGePoint2d(pCopy->GetPoint2().x, point.y));
        GetFeedback().Add(pCopy);
    }
    if (pNext) {
        auto* pCopy = static_cast<CLineEntity*>(pNext->Clone().release());
        pCopy->SetPoint1(CGePoint2d(pCopy->GetPoint1().x, point.y));
        GetFeedback().Add(pCopy);
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", CandidateValue(m_vDrag.y));
    AddTooltip(text, kTooltipWidth, kTooltipHeight);
    ShowFeedback();
}

void CLineHandler::ApplyValueDrag()
{
    HideFeedback();
    CChartEntity* pPiece = SingleSelectedPoint();
    if (!pPiece || !Model().GetTable()) return;
    const int b = pPiece->GetCategoryIndex();
    const double value = DraggedValue(m_vDrag.y);
    if (!std::isfinite(value)) return;

    m_pWnd->BeginEdit(ValueEditStep());
    HoldOuterElements(true);
    StoreValue(pPiece, value);
    // Every series' point at the category takes its plotted y anew (plain lines: the same y for
    // the others); the pieces reaching and leaving it follow.
    std::vector<double> y;
    chartseries::RunningSums(Model(), b, ValueStack(), y);
    for (CChartEntity* p : Layers()) {
        if (p->GetElementKind() != kKindDataPoint) continue;
        auto* pLine = dynamic_cast<CLineEntity*>(p);
        const int j = p->GetSeriesIndex();
        const int i = p->GetCategoryIndex();
        if (!pLine || j < 0 || j >= static_cast<int>(y.size())) continue;
        if (i == b) {
            pLine->SetPoint2(CGePoint2d(pLine->GetPoint2().x, y[j]));
            // The first point's piece has no length: both its ends are the point.
            if (b == 0) pLine->SetPoint1(CGePoint2d(pLine->GetPoint1().x, y[j]));
        } else if (i == b + 1) {
            pLine->SetPoint1(CGePoint2d(pLine->GetPoint1().x, y[j]));
        }
    }
    RescaleAfterEdit();
    ReleaseHeldElements();
    m_pWnd->Invalidate(false);
}

CPlainLineHandler::CPlainLineHandler(IChartSession* pWnd) : CLineHandler(pWnd) {}

CStackedLineHandler::CStackedLineHandler(IChartSession* pWnd) : CLineHandler(pWnd) {}

CPercentLineHandler::CPercentLineHandler(IChartSession* pWnd) : CLineHandler(pWnd) {}
