// The window's input entry points: the one route from every host's mouse and keys to the handler.
#include "engine/charts/handlers/InertHandler.h"
#include "engine/window/ChartWnd.h"

namespace {

// Virtual key codes of the letters are their upper-case characters.
constexpr UINT kVkY = 'Y';
constexpr UINT kVkZ = 'Z';

// The cursor request the system sends before a press or a move over the window.
void AskCursor(CInertHandler* pHandler)
{
    if (pHandler) pHandler->OnSetCursor();
}

}  // namespace

void CChartWnd::OnMouseDown(InputFlags flags, POINT pt)
{
    const CInputScope scope(*this);
    SetKeyboardCue(false);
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
    const CInputScope scope(*this, true);
    if (m_pHandler) m_pHandler->OnLButtonUp(flags, pt);
}

void CChartWnd::OnMouseMove(InputFlags flags, POINT pt)
{
    const CInputScope scope(*this, true);
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnMouseMove(flags, pt);
}

void CChartWnd::OnDoubleClick(InputFlags flags, POINT pt)
{
    const CInputScope scope(*this);
    SetKeyboardCue(false);
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnLButtonDblClk(flags, pt);
}

void CChartWnd::OnRightButtonDown(InputFlags flags, POINT pt)
{
    const CInputScope scope(*this);
    SetKeyboardCue(false);
    AskCursor(m_pHandler.get());
    if (m_pHandler) m_pHandler->OnRButtonDown(flags, pt);
}

bool CChartWnd::OnKeyDown(UINT nKey, InputFlags flags)
{
    const CInputScope scope(*this);
    SetKeyboardCue(true);
    const bool bControl = (flags & kMkControl) != 0;
    const bool bShift = (flags & kMkShift) != 0;
    // Ctrl+Z takes back, Ctrl+Y and Ctrl+Shift+Z do again; the keys are the window's even when
    // there is nothing to take back.
    if (bControl && nKey == kVkZ) {
        if (bShift)
            Redo();
        else
            Undo();
        return true;
    }
    if (bControl && !bShift && nKey == kVkY) {
        Redo();
        return true;
    }
    return OnNavigationKey(nKey, bShift, bControl);
}
