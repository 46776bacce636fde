// CInertHandler: the root of the handler chain and the handler of preview windows. It holds the
// window and a cursor kind; every mouse operation does nothing, so a preview inside a dialog
// does not react to the mouse. The window's handler slot is typed by this class.
#pragma once

#include "platform/wintypes.h"

class IChartSession;

class CInertHandler {
public:
    explicit CInertHandler(IChartSession* pWnd);
    virtual ~CInertHandler();
    CInertHandler(const CInertHandler&) = delete;
    CInertHandler& operator=(const CInertHandler&) = delete;

    // ---- Mouse ---------------------------------------------------------------------------------
    // flags: the key flags of the mouse message; point: the client pixel position.

    virtual void OnRButtonDown(UINT flags, POINT point);
    virtual void OnLButtonUp(UINT flags, POINT point);
    virtual void OnLButtonDown(UINT flags, POINT point);
    virtual void OnMouseMove(UINT flags, POINT point);
    virtual void OnLButtonDblClk(UINT flags, POINT point);

    // ---- Cursor and feedback -------------------------------------------------------------------

    virtual void ResetCursor();
    virtual void HideFeedback();
    // Cursor kind 0 (the arrow), applied at once.
    virtual void SetArrowCursor();
    virtual void SetArrowCursorAlt();
    // Applies the cursor of the current kind through the window services.
    virtual void OnSetCursor();

    IChartSession* GetWnd() const { return m_pWnd; }
    int GetCursorKind() const { return m_nCursorKind; }

protected:
    // Sets the cursor kind and applies it when it changed.
    void ChangeCursorKind(int nKind);

    IChartSession* const m_pWnd;
    int m_nCursorKind = 0;
};
