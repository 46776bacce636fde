/*
 * Sets up a device context for one entity's Draw according to the drawing mode and puts it back in
 * the destructor. Both constructors record the current ROP2 and then call Init. Init creates the
 * mode's pen, creates a brush when mode 0 needs one or the hollow brush for mode 3, and changes
 * the ROP2 for every mode other than 0. Each Select call records only the first object it
 * replaced, so the destructor restores the original even after repeated calls.
 */
#include "engine/entities/EntityDrawFrame.h"

#include "engine/entities/ChartEntity.h"

namespace {
constexpr COLORREF kCyan = 0x00FFFF00u;
}

CEntityDrawFrame::CEntityDrawFrame(CDeviceContext& dc, const CChartEntity& entity, int nMode,
                                   BrushKind brush)
    : m_dc(dc),
      m_entity(entity),
      m_nMode(nMode),
      m_nOldRop2(dc.GetROP2())
{
    // The ROP2 was read in the initializer list, before Init can change it, so the destructor puts
    // back the mode that was in force before the frame.
    Init(entity.GetFillColorRef(), brush == kFilled);
}

CEntityDrawFrame::CEntityDrawFrame(CDeviceContext& dc, const CChartEntity& entity, int nMode,
                                   COLORREF rgbBrush)
    : m_dc(dc),
      m_entity(entity),
      m_nMode(nMode),
      m_nOldRop2(dc.GetROP2())
{
    Init(rgbBrush, true);
}

void CEntityDrawFrame::Init(COLORREF rgbBrush, bool bFilled)
{
    const PenAttr pen = ModePen(m_dc, m_entity, m_nMode);
    m_pen.CreatePen(pen.nStyle, pen.nWidth, pen.crColor);
    // Only mode 0 with a filled shape gets a solid brush; modes 1, 2 and 4 end with none, so
    // SelectBrush does nothing in them.
    if (m_nMode == kDrawNormal) {
        if (bFilled) {
            m_brush.CreateSolidBrush(rgbBrush);
            m_bHasBrush = true;
        }
    } else {
        // Mode 3 gets XOR; modes 1, 2, 4 and any other non-zero mode copy the pen.
        m_dc.SetROP2(ModeRop2(m_nMode));
        // The XOR outline is hollow whatever the shape.
        if (m_nMode == kDrawXorOutline) {
            m_brush.CreateHollowBrush();
            m_bHasBrush = true;
        }
    }
}

CEntityDrawFrame::~CEntityDrawFrame()
{
    // Reselects only what this frame replaced, then restores the ROP2.
    if (m_bBrushSelected) m_dc.SelectObject(m_pOldBrush);
    if (m_bPenSelected) m_dc.SelectObject(m_pOldPen);
    if (m_bFontSelected) m_dc.SelectObject(m_pOldFont);
    m_dc.SetROP2(m_nOldRop2);
}

PenAttr CEntityDrawFrame::ModePen(const CDeviceContext& dc, const CChartEntity& entity, int nMode)
{
    switch (nMode) {
    case kDrawNormal:
        return PenAttr{entity.GetPenStyle(), entity.GetPenWidth(), entity.GetLineColorRef()};
    case kDrawDotted:
        // Every mode but 0 draws with a width-1 pen, whatever the entity's own width.
        return PenAttr{PS_DOT, 1, 0};
    case kDrawDashed:
        return PenAttr{PS_DASH, 1, kCyan};
    case kDrawXorOutline:
        return PenAttr{PS_DOT, 1, 0};
    case kDrawErase:
        return PenAttr{PS_SOLID, 1, dc.GetBkColor()};
    default:
        return PenAttr{PS_SOLID, 1, 0};
    }
}

int CEntityDrawFrame::ModeRop2(int nMode)
{
    if (nMode == kDrawNormal) return 0;
    return nMode == kDrawXorOutline ? R2_XORPEN : R2_COPYPEN;
}

void CEntityDrawFrame::SelectPen()
{
    const CPen* pOld = m_dc.SelectObject(&m_pen);
    // Only the first selection records the pen it replaced; otherwise a second call would record
    // the frame's own pen and the destructor would leave it selected.
    if (!m_bPenSelected) {
        m_pOldPen = pOld;
        m_bPenSelected = true;
    }
}

void CEntityDrawFrame::SelectNullPen()
{
    const CPen* pOld = m_dc.SelectObject(GetStockPen(NULL_PEN));
    // Our own pen must not stay selected once the frame is gone.
    if (m_bPenSelected && pOld == &m_pen) {
        m_dc.SelectObject(m_pOldPen);
        m_dc.SelectObject(GetStockPen(NULL_PEN));
        m_bPenSelected = false;
    }
}

void CEntityDrawFrame::SelectBrush()
{
    if (!m_bHasBrush) return;
    const CBrush* pOld = m_dc.SelectObject(&m_brush);
    if (!m_bBrushSelected) {
        m_pOldBrush = pOld;
        m_bBrushSelected = true;
    }
}

void CEntityDrawFrame::SetTransparent()
{
    m_dc.SetBkMode(TRANSPARENT);
}

void CEntityDrawFrame::SelectForFilledShape()
{
    if (m_entity.IsBorderShown())
        SelectPen();
    else
        SelectNullPen();
    if (m_entity.IsNoFill())
        SetTransparent();
    else
        SelectBrush();
}

void CEntityDrawFrame::SelectPenAndBrush()
{
    SelectPen();
    SelectBrush();
}

void CEntityDrawFrame::SelectFont(const LOGFONT& lf)
{
    m_font.CreateFontIndirect(&lf);
    const CFont* pOld = m_dc.SelectObject(&m_font);
    // As with the pen and brush, only the first font replaced is kept for the destructor.
    if (!m_bFontSelected) {
        m_pOldFont = pOld;
        m_bFontSelected = true;
    }
}
