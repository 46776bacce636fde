/*
 * Implements the handler that ignores the mouse: each mouse message does nothing, and only a
 * cursor kind is kept and pushed to the window's surface. ChangeCursorKind applies a kind only
 * when it differs from the stored one, while SetArrowCursor and SetArrowCursorAlt always reapply
 * kind 0.
 */
#include "engine/charts/handlers/InertHandler.h"

#include "engine/charts/ChartSession.h"

CInertHandler::CInertHandler(IChartSession* pWnd) : m_pWnd(pWnd) {}

CInertHandler::~CInertHandler() = default;

void CInertHandler::OnRButtonDown(UINT, POINT) {}
void CInertHandler::OnLButtonUp(UINT, POINT) {}
void CInertHandler::OnLButtonDown(UINT, POINT) {}
void CInertHandler::OnMouseMove(UINT, POINT) {}
void CInertHandler::OnLButtonDblClk(UINT, POINT) {}

void CInertHandler::ResetCursor()
{
    SetArrowCursor();
}

void CInertHandler::HideFeedback() {}

void CInertHandler::SetArrowCursor()
{
    m_nCursorKind = 0;
    OnSetCursor();
}

void CInertHandler::SetArrowCursorAlt()
{
    SetArrowCursor();
}

void CInertHandler::OnSetCursor()
{
    // With no window or no surface, the kind stays stored but nothing is shown.
    if (IChartSurface* s = m_pWnd ? m_pWnd->GetSurface() : nullptr)
        s->SetCursor(static_cast<CursorKind>(m_nCursorKind));
}

void CInertHandler::ChangeCursorKind(int nKind)
{
    if (nKind == m_nCursorKind) return;
    m_nCursorKind = nKind;
    OnSetCursor();
}
