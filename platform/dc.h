// The device context of the drawing layer: GDI-style pens, brushes, fonts and primitives.
//
// Callers (entities, the window, the curve library) use the public calls, which are plain
// inline functions that keep the selection state and forward every primitive to one protected
// pure virtual hook. Implementations (QPainter, recording) override every hook, so a primitive
// that one of them misses does not compile.
//
// Pixel rules every implementation keeps: coordinates are integers (callers truncate toward
// zero); Rectangle, Ellipse, Pie and Chord cover [left, right) x [top, bottom) with a one-pixel
// outline inside; FillRect and FrameRect exclude the right and bottom edges; Pie, Chord and Arc
// run counter-clockwise (on screen) from the radial through the first point to the radial
// through the second; LineTo does not paint its end pixel; no antialiasing.
//
// Batches: between BeginBatch and EndBatch a device of whole pixels holds plain lines back and
// paints them coalesced (CLineBatch in pen_raster.h), with the picture of drawing them in turn.
#pragma once

#include "platform/pen_raster.h"
#include "platform/wintypes.h"

#include <string>
#include <string_view>
#include <vector>

// ---- GDI objects --------------------------------------------------------------------------

enum class GdiObjectKind { Pen, Brush, Font };

// Base of pens, brushes and fonts. They are values: a device context copies the attributes
// when an object is selected, so an object may die while selected without harm (but do not
// reselect a pointer to a dead object).
class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    GdiObjectKind GetKind() const { return m_kind; }

protected:
    explicit CGdiObject(GdiObjectKind kind) : m_kind(kind) {}
    CGdiObject(const CGdiObject&) = default;
    CGdiObject& operator=(const CGdiObject&) = default;

private:
    GdiObjectKind m_kind;
};

struct PenAttr {
    int nStyle = PS_SOLID;  // PS_*; wider than 1, the dashed styles draw solid
    int nWidth = 1;         // pixels; 0 and 1 both mean one pixel
    COLORREF crColor = 0;
    bool operator==(const PenAttr&) const = default;
};

struct BrushAttr {
    int nStyle = BS_SOLID;  // BS_SOLID or BS_NULL
    COLORREF crColor = 0xFFFFFF;
    bool operator==(const BrushAttr&) const = default;
};

class CPen : public CGdiObject {
public:
    CPen() : CGdiObject(GdiObjectKind::Pen) {}  // black, solid, one pixel
    CPen(int nStyle, int nWidth, COLORREF crColor) : CGdiObject(GdiObjectKind::Pen)
    {
        CreatePen(nStyle, nWidth, crColor);
    }
    BOOL CreatePen(int nStyle, int nWidth, COLORREF crColor)
    {
        m_attr = PenAttr{nStyle, nWidth, crColor};
        return TRUE;
    }
    const PenAttr& GetAttr() const { return m_attr; }
    int GetStyle() const { return m_attr.nStyle; }
    int GetWidth() const { return m_attr.nWidth; }
    COLORREF GetColor() const { return m_attr.crColor; }

private:
    PenAttr m_attr;
};

class CBrush : public CGdiObject {
public:
    CBrush() : CGdiObject(GdiObjectKind::Brush) { m_attr = BrushAttr{BS_NULL, 0}; }  // hollow
    explicit CBrush(COLORREF crColor) : CGdiObject(GdiObjectKind::Brush)
    {
        CreateSolidBrush(crColor);
    }
    BOOL CreateSolidBrush(COLORREF crColor)
    {
        m_attr = BrushAttr{BS_SOLID, crColor};
        return TRUE;
    }
    BOOL CreateHollowBrush()
    {
        m_attr = BrushAttr{BS_NULL, 0};
        return TRUE;
    }
    const BrushAttr& GetAttr() const { return m_attr; }
    bool IsNull() const { return m_attr.nStyle == BS_NULL; }
    COLORREF GetColor() const { return m_attr.crColor; }

private:
    BrushAttr m_attr;
};

class CFont : public CGdiObject {
public:
    CFont() : CGdiObject(GdiObjectKind::Font), m_lf{} {}  // all fields zero: a default font
    explicit CFont(const LOGFONT& lf) : CGdiObject(GdiObjectKind::Font), m_lf(lf)
    {
        m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    }
    BOOL CreateFontIndirect(const LOGFONT* lf)
    {
        if (lf == nullptr) return FALSE;
        m_lf = *lf;
        m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
        return TRUE;
    }
    const LOGFONT& GetLogFont() const { return m_lf; }
    BOOL GetLogFont(LOGFONT* lf) const
    {
        if (lf == nullptr) return FALSE;
        *lf = m_lf;
        return TRUE;
    }

private:
    LOGFONT m_lf;
};

// Stock objects (WHITE_BRUSH ... NULL_PEN, SYSTEM_FONT, DEFAULT_GUI_FONT); nullptr for an
// unknown id. They live for the whole process.
const CGdiObject* GetStockObject(int nIndex);
const CPen* GetStockPen(int nIndex);      // WHITE_PEN, BLACK_PEN, NULL_PEN
const CBrush* GetStockBrush(int nIndex);  // WHITE_BRUSH ... NULL_BRUSH
const CFont* GetStockFont(int nIndex);    // SYSTEM_FONT, DEFAULT_GUI_FONT
// The stock id of a stock object; -1 for any other object (and for nullptr).
int GetStockObjectId(const CGdiObject* pObject);

// Helpers for LOGFONT records.
bool LogFontEquals(const LOGFONT& a, const LOGFONT& b);
void SetLogFontFace(LOGFONT& lf, std::string_view face);  // truncates at a UTF-8 boundary

// ---- text helpers --------------------------------------------------------------------------

// Length as the double-byte code page counted it: 1 per ASCII character, 2 per other
// character ("数值轴" counts 6). Invalid UTF-8 bytes count 1 each.
int TextByteCount(std::string_view utf8);

struct TEXTMETRIC {
    LONG tmHeight = 0;  // ascent + descent
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;  // of one single-byte character
    LONG tmMaxCharWidth = 0;
};

// ---- the device context --------------------------------------------------------------------

class CDeviceContext {
public:
    virtual ~CDeviceContext() = default;
    CDeviceContext(const CDeviceContext&) = delete;
    CDeviceContext& operator=(const CDeviceContext&) = delete;

    // Handle conversion (the curve library takes an HDC).
    HDC GetSafeHdc() { return reinterpret_cast<HDC>(this); }
    static CDeviceContext* FromHandle(HDC hdc) { return reinterpret_cast<CDeviceContext*>(hdc); }

    // -- selection: each returns the previously selected object of the same kind; a null
    //    argument selects nothing and returns nullptr.
    const CPen* SelectObject(const CPen* pPen)
    {
        if (pPen == nullptr) return nullptr;
        const CPen* old = m_pPen;
        m_pPen = pPen;
        m_pen = pPen->GetAttr();
        return old;
    }
    const CBrush* SelectObject(const CBrush* pBrush)
    {
        if (pBrush == nullptr) return nullptr;
        const CBrush* old = m_pBrush;
        m_pBrush = pBrush;
        m_brush = pBrush->GetAttr();
        return old;
    }
    const CFont* SelectObject(const CFont* pFont)
    {
        if (pFont == nullptr) return nullptr;
        const CFont* old = m_pFont;
        m_pFont = pFont;
        m_font = pFont->GetLogFont();
        return old;
    }
    const CGdiObject* SelectObject(const CGdiObject* pObject)
    {
        if (pObject == nullptr) return nullptr;
        switch (pObject->GetKind()) {
        case GdiObjectKind::Pen:
            return SelectObject(static_cast<const CPen*>(pObject));
        case GdiObjectKind::Brush:
            return SelectObject(static_cast<const CBrush*>(pObject));
        case GdiObjectKind::Font:
            return SelectObject(static_cast<const CFont*>(pObject));
        }
        return nullptr;
    }
    const CGdiObject* SelectStockObject(int nIndex) { return SelectObject(GetStockObject(nIndex)); }

    const CPen* GetCurrentPen() const { return m_pPen; }
    const CBrush* GetCurrentBrush() const { return m_pBrush; }
    const CFont* GetCurrentFont() const { return m_pFont; }
    // Attributes of the current objects (valid even if the selected object has died).
    const PenAttr& GetPenAttr() const { return m_pen; }
    const BrushAttr& GetBrushAttr() const { return m_brush; }
    const LOGFONT& GetFontAttr() const { return m_font; }

    // -- attributes: each setter returns the previous value.
    int SetROP2(int nMode)
    {
        int old = m_nRop2;
        if (nMode >= R2_BLACK && nMode <= R2_WHITE) m_nRop2 = nMode;
        return old;
    }
    int GetROP2() const { return m_nRop2; }
    int SetBkMode(int nMode)
    {
        int old = m_nBkMode;
        if (nMode == TRANSPARENT || nMode == OPAQUE) m_nBkMode = nMode;
        return old;
    }
    int GetBkMode() const { return m_nBkMode; }
    COLORREF SetBkColor(COLORREF cr)
    {
        COLORREF old = m_crBk;
        m_crBk = cr & 0xFFFFFF;
        return old;
    }
    COLORREF GetBkColor() const { return m_crBk; }
    COLORREF SetTextColor(COLORREF cr)
    {
        COLORREF old = m_crText;
        m_crText = cr & 0xFFFFFF;
        return old;
    }
    COLORREF GetTextColor() const { return m_crText; }
    int SetPolyFillMode(int nMode)
    {
        int old = m_nPolyFill;
        if (nMode == ALTERNATE || nMode == WINDING) m_nPolyFill = nMode;
        return old;
    }
    int GetPolyFillMode() const { return m_nPolyFill; }
    int SetArcDirection(int nDir)
    {
        int old = m_nArcDir;
        if (nDir == AD_COUNTERCLOCKWISE || nDir == AD_CLOCKWISE) m_nArcDir = nDir;
        return old;
    }
    int GetArcDirection() const { return m_nArcDir; }

    // -- coordinate mapping. device = (logical - window org) * viewport ext / window ext
    //    + viewport org; the extents only count in MM_ANISOTROPIC.
    POINT SetWindowOrg(int x, int y)
    {
        FlushBatch();
        POINT old = m_ptWindowOrg;
        m_ptWindowOrg = POINT{x, y};
        MappingChanged();
        return old;
    }
    POINT SetWindowOrg(POINT pt) { return SetWindowOrg(pt.x, pt.y); }
    POINT GetWindowOrg() const { return m_ptWindowOrg; }
    POINT SetViewportOrg(int x, int y)
    {
        FlushBatch();
        POINT old = m_ptViewportOrg;
        m_ptViewportOrg = POINT{x, y};
        MappingChanged();
        return old;
    }
    POINT GetViewportOrg() const { return m_ptViewportOrg; }
    int SetMapMode(int nMode)
    {
        FlushBatch();
        int old = m_nMapMode;
        if (nMode == MM_TEXT || nMode == MM_ANISOTROPIC) m_nMapMode = nMode;
        MappingChanged();
        return old;
    }
    int GetMapMode() const { return m_nMapMode; }
    SIZE SetWindowExt(int cx, int cy)
    {
        FlushBatch();
        SIZE old = m_szWindowExt;
        if (cx != 0 && cy != 0) m_szWindowExt = SIZE{cx, cy};
        MappingChanged();
        return old;
    }
    SIZE GetWindowExt() const { return m_szWindowExt; }
    SIZE SetViewportExt(int cx, int cy)
    {
        FlushBatch();
        SIZE old = m_szViewportExt;
        if (cx != 0 && cy != 0) m_szViewportExt = SIZE{cx, cy};
        MappingChanged();
        return old;
    }
    SIZE GetViewportExt() const { return m_szViewportExt; }
    // Device x/y of a logical point as doubles (implementations place pixels with them).
    double LogicalToDeviceX(double x) const
    {
        double d = x - m_ptWindowOrg.x;
        if (m_nMapMode == MM_ANISOTROPIC) d = d * m_szViewportExt.cx / m_szWindowExt.cx;
        return d + m_ptViewportOrg.x;
    }
    double LogicalToDeviceY(double y) const
    {
        double d = y - m_ptWindowOrg.y;
        if (m_nMapMode == MM_ANISOTROPIC) d = d * m_szViewportExt.cy / m_szWindowExt.cy;
        return d + m_ptViewportOrg.y;
    }

    // -- current position
    POINT MoveTo(int x, int y)
    {
        POINT old = m_ptCurrent;
        m_ptCurrent = POINT{x, y};
        return old;
    }
    POINT MoveTo(POINT pt) { return MoveTo(pt.x, pt.y); }
    POINT GetCurrentPosition() const { return m_ptCurrent; }

    // -- primitives
    // A line from the current position to (x, y) with the pen, end pixel excluded; the
    // current position moves to (x, y).
    BOOL LineTo(int x, int y)
    {
        POINT from = m_ptCurrent;
        m_ptCurrent = POINT{x, y};
        if (HoldsLines()) {
            const COLORREF colour = m_pen.crColor;
            HeldPainter paint(this);
            m_batch.Add(from, m_ptCurrent, colour, paint);
            return TRUE;
        }
        FlushBatch();
        DoLine(from, m_ptCurrent);
        return TRUE;
    }
    BOOL LineTo(POINT pt) { return LineTo(pt.x, pt.y); }

    // Filled with the brush, outlined with the pen inside [l, r) x [t, b). Corners are
    // normalised; an empty rectangle draws nothing.
    BOOL Rectangle(int l, int t, int r, int b)
    {
        RECT rc = Normalized(l, t, r, b);
        if (rc.left == rc.right || rc.top == rc.bottom) return TRUE;
        FlushBatch();
        DoRectangle(rc);
        return TRUE;
    }
    BOOL Rectangle(const RECT& rc) { return Rectangle(rc.left, rc.top, rc.right, rc.bottom); }

    // Fills [l, r) x [t, b) with the brush; ROP2, pen and background mode do not apply.
    int FillRect(const RECT& rc, const CBrush* pBrush)
    {
        if (pBrush == nullptr || rc.right <= rc.left || rc.bottom <= rc.top) return FALSE;
        FlushBatch();
        m_pRectBrush = pBrush;
        DoFillRect(rc, pBrush->GetAttr());
        m_pRectBrush = nullptr;
        return TRUE;
    }
    // One-pixel frame just inside [l, r) x [t, b), painted with the brush.
    int FrameRect(const RECT& rc, const CBrush* pBrush)
    {
        if (pBrush == nullptr || rc.right <= rc.left || rc.bottom <= rc.top) return FALSE;
        FlushBatch();
        m_pRectBrush = pBrush;
        DoFrameRect(rc, pBrush->GetAttr());
        m_pRectBrush = nullptr;
        return TRUE;
    }

    // Closed polygon, filled with the brush (poly fill mode) and outlined with the pen.
    BOOL Polygon(const POINT* pts, int nCount)
    {
        if (pts == nullptr || nCount < 2) return FALSE;
        if (HoldsLines() && FillsNoPixel(pts, nCount)) {
            // The outline alone: each side without its end pixel, back to the first point.
            const COLORREF colour = m_pen.crColor;
            HeldPainter paint(this);
            for (int i = 0; i < nCount; ++i)
                m_batch.Add(pts[i], pts[i + 1 < nCount ? i + 1 : 0], colour, paint);
            return TRUE;
        }
        FlushBatch();
        DoPolygon(pts, nCount);
        return TRUE;
    }
    BOOL Polygon(const std::vector<POINT>& pts)
    {
        return Polygon(pts.data(), static_cast<int>(pts.size()));
    }
    // Connected segments with the pen; the last end pixel is excluded. The current position
    // is neither used nor changed.
    BOOL Polyline(const POINT* pts, int nCount)
    {
        if (pts == nullptr || nCount < 2) return FALSE;
        if (HoldsLines()) {
            const COLORREF colour = m_pen.crColor;
            HeldPainter paint(this);
            for (int i = 0; i + 1 < nCount; ++i) m_batch.Add(pts[i], pts[i + 1], colour, paint);
            return TRUE;
        }
        FlushBatch();
        DoPolyline(pts, nCount);
        return TRUE;
    }
    BOOL Polyline(const std::vector<POINT>& pts)
    {
        return Polyline(pts.data(), static_cast<int>(pts.size()));
    }
    // Cubic Bezier pieces with the pen: start point, then three points (two control points and
    // an end point) per piece, so nCount = 1 + 3k.
    BOOL PolyBezier(const POINT* pts, int nCount)
    {
        if (pts == nullptr || nCount < 4 || (nCount - 1) % 3 != 0) return FALSE;
        FlushBatch();
        DoPolyBezier(pts, nCount);
        return TRUE;
    }
    BOOL PolyBezier(const std::vector<POINT>& pts)
    {
        return PolyBezier(pts.data(), static_cast<int>(pts.size()));
    }

    // Ellipse inscribed in [l, r) x [t, b), filled and outlined.
    BOOL Ellipse(int l, int t, int r, int b)
    {
        RECT rc = Normalized(l, t, r, b);
        if (rc.left == rc.right || rc.top == rc.bottom) return TRUE;
        FlushBatch();
        DoEllipse(rc);
        return TRUE;
    }
    BOOL Ellipse(const RECT& rc) { return Ellipse(rc.left, rc.top, rc.right, rc.bottom); }

    // Elliptic shapes over the ellipse inscribed in [l, r) x [t, b): the arc runs from where
    // the radial line from the centre through (x1, y1) meets the ellipse to where the radial
    // through (x2, y2) meets it, in the arc direction (counter-clockwise on screen by default).
    // Identical radials give the whole ellipse. Arc draws the curve with the pen; Pie adds the
    // two radii, Chord the chord, and both fill with the brush.
    BOOL Arc(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
    {
        RECT rc = Normalized(l, t, r, b);
        if (rc.left == rc.right || rc.top == rc.bottom) return TRUE;
        FlushBatch();
        DoArc(rc, OrientStart(x1, y1, x2, y2), OrientEnd(x1, y1, x2, y2));
        return TRUE;
    }
    BOOL Arc(const RECT& rc, POINT ptStart, POINT ptEnd)
    {
        return Arc(rc.left, rc.top, rc.right, rc.bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
    }
    BOOL Pie(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
    {
        RECT rc = Normalized(l, t, r, b);
        if (rc.left == rc.right || rc.top == rc.bottom) return TRUE;
        FlushBatch();
        DoPie(rc, OrientStart(x1, y1, x2, y2), OrientEnd(x1, y1, x2, y2));
        return TRUE;
    }
    BOOL Pie(const RECT& rc, POINT ptStart, POINT ptEnd)
    {
        return Pie(rc.left, rc.top, rc.right, rc.bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
    }
    BOOL Chord(int l, int t, int r, int b, int x1, int y1, int x2, int y2)
    {
        RECT rc = Normalized(l, t, r, b);
        if (rc.left == rc.right || rc.top == rc.bottom) return TRUE;
        FlushBatch();
        DoChord(rc, OrientStart(x1, y1, x2, y2), OrientEnd(x1, y1, x2, y2));
        return TRUE;
    }
    BOOL Chord(const RECT& rc, POINT ptStart, POINT ptEnd)
    {
        return Chord(rc.left, rc.top, rc.right, rc.bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
    }

    // One pixel in the given colour (ROP2 does not apply); returns the colour set, or
    // CLR_INVALID outside the surface. GetPixel answers CLR_INVALID where nothing can be read.
    COLORREF SetPixel(int x, int y, COLORREF cr)
    {
        FlushBatch();
        return DoSetPixel(x, y, cr & 0xFFFFFF);
    }
    COLORREF GetPixel(int x, int y)
    {
        FlushBatch();
        return DoGetPixel(x, y);
    }

    // Text in UTF-8 with the selected font and text colour; in OPAQUE background mode the text
    // cell is filled with the background colour first. Clipped to the rectangle unless
    // DT_NOCLIP. Alignment from DT_LEFT/CENTER/RIGHT and, with DT_SINGLELINE, DT_TOP/VCENTER/
    // BOTTOM; without DT_SINGLELINE the lines are stacked from the top ("\n" breaks, DT_WORDBREAK
    // wraps at spaces). DT_CALCRECT draws nothing and sets the rectangle's right and bottom to
    // the text's extent. Returns the height of the text. nCount < 0: up to the NUL.
    int DrawText(std::string_view text, RECT* pRect, UINT nFormat)
    {
        if (pRect == nullptr) return 0;
        if (!(nFormat & DT_CALCRECT)) FlushBatch();
        return DoDrawText(text, *pRect, nFormat);
    }
    int DrawText(const char* text, int nCount, RECT* pRect, UINT nFormat)
    {
        if (text == nullptr || pRect == nullptr) return 0;
        std::string_view sv = nCount < 0 ? std::string_view(text)
                                         : std::string_view(text, static_cast<size_t>(nCount));
        if (!(nFormat & DT_CALCRECT)) FlushBatch();
        return DoDrawText(sv, *pRect, nFormat);
    }
    // Text with its top-left corner at (x, y), not clipped.
    BOOL TextOut(int x, int y, std::string_view text)
    {
        RECT rc{x, y, x, y};
        FlushBatch();
        DoDrawText(text, rc, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
        return TRUE;
    }

    // Width and height of a single line of text with the selected font.
    SIZE GetTextExtent(std::string_view text) { return DoGetTextExtent(text); }
    BOOL GetTextExtentPoint(const char* text, int nCount, SIZE* pSize)
    {
        if (text == nullptr || pSize == nullptr) return FALSE;
        std::string_view sv = nCount < 0 ? std::string_view(text)
                                         : std::string_view(text, static_cast<size_t>(nCount));
        *pSize = DoGetTextExtent(sv);
        return TRUE;
    }
    BOOL GetTextMetrics(TEXTMETRIC* pTm)
    {
        if (pTm == nullptr) return FALSE;
        *pTm = DoGetTextMetrics();
        return TRUE;
    }

    int GetDeviceCaps(int nIndex) { return DoGetDeviceCaps(nIndex); }

    // Bounding box of the area that can be painted, in logical coordinates.
    void GetClipBox(RECT* pRect)
    {
        if (pRect != nullptr) *pRect = DoGetClipBox();
    }

    // True when every logical unit is one whole pixel of a raster picture, drawn without
    // smoothing: then only which pixels a one-pixel solid pen covers shows, not the calls
    // that covered them, and a caller may merge or thin out its lines.
    bool DrawsWholePixels() const { return DoDrawsWholePixels(); }

    // -- batches. Between BeginBatch and EndBatch (nested pairs count once), on a device that
    //    draws whole pixels, plain lines (solid pen of one pixel, R2_COPYPEN) are held back:
    //    LineTo, Polyline, and Polygon where its fill covers no pixel (a hollow brush, or every
    //    point in one pixel column). They are painted before any other drawing call, GetPixel,
    //    a change of the mapping and at the end of the batch: in a crowded pixel column each
    //    pixel once, elsewhere consecutive lines as one polyline per colour, in the picture of
    //    drawing every call in turn. Other devices draw each call as it comes. End a batch
    //    before the device goes away.
    void BeginBatch()
    {
        if (m_nBatch++ == 0) m_bHoldLines = DoDrawsWholePixels();
    }
    void EndBatch()
    {
        if (m_nBatch == 0) return;
        if (--m_nBatch == 0) {
            FlushBatch();
            m_bHoldLines = false;
        }
    }
    bool InBatch() const { return m_nBatch > 0; }
    // Paints the lines held so far.
    void FlushBatch()
    {
        if (m_batch.Empty()) return;
        HeldPainter paint(this);
        m_batch.Flush(paint);
    }

protected:
    CDeviceContext()
    {
        m_pPen = GetStockPen(BLACK_PEN);
        m_pBrush = GetStockBrush(WHITE_BRUSH);
        m_pFont = GetStockFont(SYSTEM_FONT);
        if (m_pPen) m_pen = m_pPen->GetAttr();
        if (m_pBrush) m_brush = m_pBrush->GetAttr();
        if (m_pFont) m_font = m_pFont->GetLogFont();
    }

    // Hooks. Coordinates are logical (apply LogicalToDevice*); rectangles are normalised and
    // non-empty where the public call says so; state (pen, brush, font, ROP2, colours, modes)
    // is read from the getters above.
    virtual void DoLine(POINT from, POINT to) = 0;
    virtual void DoRectangle(const RECT& rc) = 0;
    virtual void DoFillRect(const RECT& rc, const BrushAttr& brush) = 0;
    virtual void DoFrameRect(const RECT& rc, const BrushAttr& brush) = 0;
    virtual void DoPolygon(const POINT* pts, int nCount) = 0;
    virtual void DoPolyline(const POINT* pts, int nCount) = 0;
    virtual void DoPolyBezier(const POINT* pts, int nCount) = 0;
    virtual void DoEllipse(const RECT& rc) = 0;
    // ptStart/ptEnd already ordered counter-clockwise (the arc direction is applied).
    virtual void DoArc(const RECT& rc, POINT ptStart, POINT ptEnd) = 0;
    virtual void DoPie(const RECT& rc, POINT ptStart, POINT ptEnd) = 0;
    virtual void DoChord(const RECT& rc, POINT ptStart, POINT ptEnd) = 0;
    virtual COLORREF DoSetPixel(int x, int y, COLORREF cr) = 0;
    virtual COLORREF DoGetPixel(int x, int y) = 0;
    virtual int DoDrawText(std::string_view text, RECT& rc, UINT nFormat) = 0;
    virtual SIZE DoGetTextExtent(std::string_view text) = 0;
    virtual TEXTMETRIC DoGetTextMetrics() = 0;
    virtual int DoGetDeviceCaps(int nIndex) = 0;
    virtual RECT DoGetClipBox() = 0;
    // Recordings and vector devices keep every call: false unless a device says otherwise.
    virtual bool DoDrawsWholePixels() const { return false; }
    // Around a run of held lines going out (DoLine and DoPolyline calls with a solid one-pixel
    // pen and R2_COPYPEN, nothing else between): a device may set up once for all of them.
    virtual void DoBeginHeld() {}
    virtual void DoEndHeld() {}

    // The brush object passed to FillRect/FrameRect, during their hooks only (for identity).
    const CBrush* GetRectBrushObject() const { return m_pRectBrush; }

    static RECT Normalized(int l, int t, int r, int b)
    {
        RECT rc;
        rc.left = l < r ? l : r;
        rc.right = l < r ? r : l;
        rc.top = t < b ? t : b;
        rc.bottom = t < b ? b : t;
        return rc;
    }

private:
    // Paints held lines with the pen and raster operation they were held with; the device's
    // own pen and raster operation come back when it goes.
    class HeldPainter {
    public:
        explicit HeldPainter(CDeviceContext* dc) : m_dc(dc) {}
        ~HeldPainter()
        {
            if (!m_bBegun) return;
            m_dc->DoEndHeld();
            m_dc->m_pen = m_pen;
            m_dc->m_nRop2 = m_nRop2;
        }
        HeldPainter(const HeldPainter&) = delete;
        HeldPainter& operator=(const HeldPainter&) = delete;
        void operator()(const POINT* pts, int nCount, COLORREF colour)
        {
            if (!m_bBegun) {
                m_bBegun = true;
                m_pen = m_dc->m_pen;
                m_nRop2 = m_dc->m_nRop2;
                m_dc->m_pen = PenAttr{PS_SOLID, 1, colour};
                m_dc->m_nRop2 = R2_COPYPEN;
                m_dc->DoBeginHeld();
            }
            m_dc->m_pen.crColor = colour;
            if (nCount == 2)
                m_dc->DoLine(pts[0], pts[1]);
            else
                m_dc->DoPolyline(pts, nCount);
        }

    private:
        CDeviceContext* m_dc;
        bool m_bBegun = false;
        PenAttr m_pen;
        int m_nRop2 = R2_COPYPEN;
    };
    bool HoldsLines() const
    {
        return m_bHoldLines && m_nRop2 == R2_COPYPEN &&
               (m_pen.nStyle == PS_SOLID || m_pen.nStyle == PS_INSIDEFRAME) && m_pen.nWidth <= 1;
    }
    // A polygon's fill paints the pixels whose centres lie inside: none for a hollow brush or
    // a polygon of no width.
    bool FillsNoPixel(const POINT* pts, int nCount) const
    {
        if (m_brush.nStyle == BS_NULL) return true;
        for (int i = 1; i < nCount; ++i)
            if (pts[i].x != pts[0].x) return false;
        return true;
    }
    void MappingChanged()
    {
        // The unit may no longer be one whole pixel.
        if (m_nBatch > 0) m_bHoldLines = DoDrawsWholePixels();
    }

    // A clockwise arc from A to B is the counter-clockwise arc from B to A.
    POINT OrientStart(int x1, int y1, int x2, int y2) const
    {
        return m_nArcDir == AD_CLOCKWISE ? POINT{x2, y2} : POINT{x1, y1};
    }
    POINT OrientEnd(int x1, int y1, int x2, int y2) const
    {
        return m_nArcDir == AD_CLOCKWISE ? POINT{x1, y1} : POINT{x2, y2};
    }

    const CPen* m_pPen = nullptr;
    const CBrush* m_pBrush = nullptr;
    const CFont* m_pFont = nullptr;
    const CBrush* m_pRectBrush = nullptr;
    PenAttr m_pen;
    BrushAttr m_brush;
    LOGFONT m_font{};
    int m_nRop2 = R2_COPYPEN;
    int m_nBkMode = OPAQUE;
    COLORREF m_crBk = 0xFFFFFF;
    COLORREF m_crText = 0;
    int m_nPolyFill = ALTERNATE;
    int m_nArcDir = AD_COUNTERCLOCKWISE;
    int m_nMapMode = MM_TEXT;
    POINT m_ptWindowOrg{0, 0};
    POINT m_ptViewportOrg{0, 0};
    SIZE m_szWindowExt{1, 1};
    SIZE m_szViewportExt{1, 1};
    POINT m_ptCurrent{0, 0};
    int m_nBatch = 0;
    bool m_bHoldLines = false;
    CLineBatch m_batch;
};

// A batch of dc (BeginBatch/EndBatch) for the lifetime of the object.
class CDcBatch {
public:
    explicit CDcBatch(CDeviceContext& dc) : m_dc(dc) { m_dc.BeginBatch(); }
    ~CDcBatch() { m_dc.EndBatch(); }
    CDcBatch(const CDcBatch&) = delete;
    CDcBatch& operator=(const CDcBatch&) = delete;

private:
    CDeviceContext& m_dc;
};

// HDC <-> device context.
inline HDC ToHDC(CDeviceContext* pDC)
{
    return pDC ? pDC->GetSafeHdc() : nullptr;
}
inline CDeviceContext* FromHDC(HDC hdc)
{
    return CDeviceContext::FromHandle(hdc);
}
