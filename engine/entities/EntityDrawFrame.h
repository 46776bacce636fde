// CEntityDrawFrame: the pen, brush and font set-up every shape's Draw follows, restored when the
// frame goes out of scope.
//
//   CEntityDrawFrame f(dc, *this, nMode, CEntityDrawFrame::kFilled);
//   f.SelectForFilledShape();        // or SelectPen(), SelectPenAndBrush(), ...
//   dc.Rectangle(...);
//
// Mode 0 creates the entity's own pen (style, width, line colour) and, for filled shapes, a solid
// brush in the fill colour (or in another colour the shape asks for). Other modes set the ROP2
// and pen of the mode table and create no brush, except mode 3, which uses the stock hollow brush.
// On destruction the previous pen, brush and font are reselected where this frame replaced them
// and the ROP2 mode is restored. The background mode is never restored.
#pragma once

#include "platform/dc.h"

class CChartEntity;

class CEntityDrawFrame {
public:
    enum BrushKind {
        kNoBrush,  // lines: no brush in any mode
        kFilled,   // filled shapes: the fill colour in mode 0
    };

    CEntityDrawFrame(CDeviceContext& dc, const CChartEntity& entity, int nMode,
                     BrushKind brush = kNoBrush);
    // Same, with the mode-0 brush in rgbBrush (text boxes fill with their line colour).
    CEntityDrawFrame(CDeviceContext& dc, const CChartEntity& entity, int nMode, COLORREF rgbBrush);
    ~CEntityDrawFrame();
    CEntityDrawFrame(const CEntityDrawFrame&) = delete;
    CEntityDrawFrame& operator=(const CEntityDrawFrame&) = delete;

    // The frame's pen (restored afterwards).
    void SelectPen();
    // The stock null pen; it stays selected after the frame ends.
    void SelectNullPen();
    // The frame's brush, when it has one (restored afterwards); otherwise nothing.
    void SelectBrush();
    // Transparent background mode (not restored).
    void SetTransparent();
    // The rule of filled shapes: the pen when the border is shown, else the null pen; the brush
    // unless the entity has no fill, in which case transparent mode and no brush.
    void SelectForFilledShape();
    // Pen and brush regardless of the entity's border and fill flags.
    void SelectPenAndBrush();
    // Creates and selects a font (restored afterwards).
    void SelectFont(const LOGFONT& lf);

    bool HasBrush() const { return m_bHasBrush; }
    const CPen& GetPen() const { return m_pen; }
    const CBrush& GetBrush() const { return m_brush; }
    CDeviceContext& DC() { return m_dc; }
    int Mode() const { return m_nMode; }

    // Pen attributes of drawing mode nMode (mode 0: the entity's own).
    static PenAttr ModePen(const CDeviceContext& dc, const CChartEntity& entity, int nMode);
    // ROP2 of drawing mode nMode; 0 for mode 0 (unchanged).
    static int ModeRop2(int nMode);

private:
    void Init(COLORREF rgbBrush, bool bFilled);

    CDeviceContext& m_dc;
    const CChartEntity& m_entity;
    int m_nMode;
    int m_nOldRop2;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    bool m_bHasBrush = false;
    bool m_bStockBrush = false;
    const CPen* m_pOldPen = nullptr;
    const CBrush* m_pOldBrush = nullptr;
    const CFont* m_pOldFont = nullptr;
    bool m_bPenSelected = false;
    bool m_bBrushSelected = false;
    bool m_bFontSelected = false;
};
