// The window's input entry points: the one route from every host's mouse and keys to the handler.
#include "engine/charts/handlers/InertHandler.h"
#include "engine/window/ChartWnd.h"

namespace {

// The cursor request the system sends before a press or a move over the window.
void AskCursor(CInertHandler* pHandler)
{
    if (pHandler) pHandler->OnSetCursor();
}

}  // namespace

void CChartWnd::OnMouseDown(InputFlags flags, POINT pt)
{
    // The edited title is taken over before anything else sees the press; a press on that title
    // may then open a new edit at once.
    if (m_pEditEntity) {
        EndInplaceEdit();
        m_pEditEntity = nullptr;
    }
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnLButtonDown(flags, pt);
}

void CChartWnd::OnMouseUp(InputFlags flags, POINT pt)
{
    if (m_pHandler) m_pHandler->OnLButtonUp(flags, pt);
}

void CChartWnd::OnMouseMove(InputFlags flags, POINT pt)
{
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnMouseMove(flags, pt);
}

void CChartWnd::OnDoubleClick(InputFlags flags, POINT pt)
{
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnLButtonDblClk(flags, pt);
}

void CChartWnd::OnRightButtonDown(InputFlags flags, POINT pt)
{
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnRButtonDown(flags, pt);
}

bool CChartWnd::OnKeyDown(UINT nKey, InputFlags flags)
{
    (void)nKey;
    (void)flags;
    return false;
}
