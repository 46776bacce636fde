#include "engine/charts/ChartHandler.h"

#include "engine/window/ChartWnd.h"

CChartHandler::CChartHandler(CChartWnd* pWnd) : m_pWnd(pWnd) {}

CChartHandler::~CChartHandler() = default;

void CChartHandler::OnRButtonDown(UINT, POINT) {}
void CChartHandler::OnLButtonUp(UINT, POINT) {}
void CChartHandler::OnLButtonDown(UINT, POINT) {}
void CChartHandler::OnMouseMove(UINT, POINT) {}
void CChartHandler::OnLButtonDblClk(UINT, POINT) {}
void CChartHandler::ResetCursor() { SetArrowCursor(); }
void CChartHandler::HideFeedback() {}

void CChartHandler::SetArrowCursor()
{
    m_nCursorKind = 0;
    OnSetCursor();
}

void CChartHandler::SetArrowCursorAlt() { SetArrowCursor(); }

void CChartHandler::OnSetCursor()
{
    if (IWindowServices* s = m_pWnd ? m_pWnd->GetServices() : nullptr)
        s->SetCursor(static_cast<CursorKind>(m_nCursorKind));
}

void CChartHandler::FormatChartTitle() {}
void CChartHandler::FormatAxisTitle() {}
void CChartHandler::FormatAxis() {}
void CChartHandler::FormatChartArea() {}
void CChartHandler::FormatPlotArea() {}
void CChartHandler::FormatGridlines() {}
void CChartHandler::FormatDataPoint() {}
void CChartHandler::FormatDataSeries() {}
void CChartHandler::FormatLegend() {}
void CChartHandler::FormatLegendEntry() {}
void CChartHandler::FormatLegendKey() {}
void CChartHandler::ClearSelected() {}

void CChartHandler::HitTestLeft(const CGePoint2d&) {}
void CChartHandler::HitTestRight(const CGePoint2d&) {}
bool CChartHandler::HitPlotAreaHandle(POINT) { return false; }
bool CChartHandler::HitValueHandle(POINT) { return false; }
void CChartHandler::TrackValueDrag(const CGePoint2d&) {}
void CChartHandler::TrackPlotAreaDrag(const CGePoint2d&) {}
void CChartHandler::TrackTitleDrag(const CGePoint2d&) {}
void CChartHandler::TrackLegendDrag(const CGePoint2d&) {}
void CChartHandler::ApplyPlotAreaDrag() {}
void CChartHandler::ApplyValueDrag() {}
void CChartHandler::ApplyTitleDrag() {}
void CChartHandler::ApplyLegendDrag() {}
void CChartHandler::RescaleAfterEdit() {}

CInertHandler::CInertHandler(CChartWnd* pWnd) : CChartHandler(pWnd) {}

void CInertHandler::OnRButtonDown(UINT, POINT) {}
void CInertHandler::OnLButtonUp(UINT, POINT) {}
void CInertHandler::OnLButtonDown(UINT, POINT) {}
void CInertHandler::OnMouseMove(UINT, POINT) {}
void CInertHandler::OnLButtonDblClk(UINT, POINT) {}
