// CChartHandler: the interactive half of a chart type. The window forwards its mouse messages,
// cursor requests and format/clear commands here. This is the table of operations with the
// behaviour of a handler that does nothing; the families and leaves give them their behaviour.
#pragma once

#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CChartWnd;

class CChartHandler {
public:
    explicit CChartHandler(CChartWnd* pWnd);
    virtual ~CChartHandler();
    CChartHandler(const CChartHandler&) = delete;
    CChartHandler& operator=(const CChartHandler&) = delete;

    // ---- Mouse and cursor ----------------------------------------------------------------------

    virtual void OnRButtonDown(UINT flags, POINT point);
    virtual void OnLButtonUp(UINT flags, POINT point);
    virtual void OnLButtonDown(UINT flags, POINT point);
    virtual void OnMouseMove(UINT flags, POINT point);
    virtual void OnLButtonDblClk(UINT flags, POINT point);
    virtual void ResetCursor();
    virtual void HideFeedback();
    // Cursor kind 0 (the arrow), applied at once.
    virtual void SetArrowCursor();
    virtual void SetArrowCursorAlt();
    // Applies the cursor of the current kind.
    virtual void OnSetCursor();

    // ---- Format and clear commands -------------------------------------------------------------

    virtual void FormatChartTitle();
    virtual void FormatAxisTitle();
    virtual void FormatAxis();
    virtual void FormatChartArea();
    virtual void FormatPlotArea();
    virtual void FormatGridlines();
    virtual void FormatDataPoint();
    virtual void FormatDataSeries();
    virtual void FormatLegend();
    virtual void FormatLegendEntry();
    virtual void FormatLegendKey();
    virtual void ClearSelected();

    // ---- Selection and dragging ----------------------------------------------------------------

    virtual void HitTestLeft(const CGePoint2d& point);
    virtual void HitTestRight(const CGePoint2d& point);
    virtual bool HitPlotAreaHandle(POINT point);
    virtual bool HitValueHandle(POINT point);
    virtual void TrackValueDrag(const CGePoint2d& point);
    virtual void TrackPlotAreaDrag(const CGePoint2d& point);
    virtual void TrackTitleDrag(const CGePoint2d& point);
    virtual void TrackLegendDrag(const CGePoint2d& point);
    virtual void ApplyPlotAreaDrag();
    virtual void ApplyValueDrag();
    virtual void ApplyTitleDrag();
    virtual void ApplyLegendDrag();
    virtual void RescaleAfterEdit();

    CChartWnd* GetWnd() const { return m_pWnd; }
    int GetCursorKind() const { return m_nCursorKind; }

protected:
    CChartWnd* const m_pWnd;
    int m_nCursorKind = 0;
};

// The handler of preview windows: it ignores the mouse and only sets the cursor. It takes the
// window's handler slot, so it derives from the class that slot holds.
class CInertHandler : public CChartHandler {
public:
    explicit CInertHandler(CChartWnd* pWnd);

    void OnRButtonDown(UINT flags, POINT point) final;
    void OnLButtonUp(UINT flags, POINT point) final;
    void OnLButtonDown(UINT flags, POINT point) final;
    void OnMouseMove(UINT flags, POINT point) final;
    void OnLButtonDblClk(UINT flags, POINT point) final;
};
