/*
 * Records each drawing call as a DcRecord that captures the pen, brush, font, raster operation,
 * background, text colour, window origin and stock-object ids in force at that moment. Text and
 * device queries are answered from fixed rules instead of a real device. Text is sized from the
 * font's pixel height alone, so every measurement is deterministic. Device capabilities default to
 * a 96 dpi, 32-bit display of the given size unless SetDeviceCaps overrides an index. RecordsOf,
 * Count and Texts walk the records in the order they were drawn.
 */
#include "platform/recording_dc.h"

#include "platform/text_layout.h"

#include <cstdlib>

const char* DcOpName(DcOp op)
{
    switch (op) {
    case DcOp::Line:
        return "Line";
    case DcOp::Rectangle:
        return "Rectangle";
    case DcOp::FillRect:
        return "FillRect";
    case DcOp::FrameRect:
        return "FrameRect";
    case DcOp::Polygon:
        return "Polygon";
    case DcOp::Polyline:
        return "Polyline";
    case DcOp::PolyBezier:
        return "PolyBezier";
    case DcOp::Ellipse:
        return "Ellipse";
    case DcOp::Arc:
        return "Arc";
    case DcOp::Pie:
        return "Pie";
    case DcOp::Chord:
        return "Chord";
    case DcOp::SetPixel:
        return "SetPixel";
    case DcOp::DrawText:
        return "DrawText";
    }
    // Reached only for a value outside the listed operations.
    return "?";
}

CRecordingDC::CRecordingDC(int width, int height) : m_nWidth(width), m_nHeight(height) {}

// Returns copies in drawing order, or an empty vector when nothing matches.
std::vector<DcRecord> CRecordingDC::RecordsOf(DcOp op) const
{
    std::vector<DcRecord> out;
    for (const DcRecord& r : m_records)
        if (r.op == op) out.push_back(r);
    return out;
}

size_t CRecordingDC::Count(DcOp op) const
{
    size_t n = 0;
    for (const DcRecord& r : m_records)
        if (r.op == op) ++n;
    return n;
}

std::vector<std::string> CRecordingDC::Texts() const
{
    std::vector<std::string> out;
    for (const DcRecord& r : m_records)
        if (r.op == DcOp::DrawText) out.push_back(r.text);
    return out;
}

// An index set twice keeps only its last value, and DoGetDeviceCaps consults these overrides
// before its built-in defaults.
void CRecordingDC::SetDeviceCaps(int nIndex, int nValue)
{
    for (auto& c : m_caps) {
        if (c.first == nIndex) {
            c.second = nValue;
            return;
        }
    }
    m_caps.emplace_back(nIndex, nValue);
}

int CRecordingDC::FontPixelHeight(const LOGFONT& lf)
{
    // A zero height stands for 16 pixels, and any other height counts by its magnitude, so -12 and
    // 12 both give 12.
    return lf.lfHeight == 0 ? 16 : std::abs(lf.lfHeight);
}

SIZE CRecordingDC::FixedTextExtent(std::string_view text, const LOGFONT& lf)
{
    // The count is multiplied by the height before halving, so a count of 3 at height 13 gives 3 *
    // 13 / 2 = 19 wide and 13 tall.
    int h = FontPixelHeight(lf);
    return SIZE{TextByteCount(text) * h / 2, h};
}

DcRecord& CRecordingDC::Add(DcOp op)
{
    // The record captures the state at call time. Callers fill in their shape-specific fields
    // through the returned reference at once, before any other Add.
    DcRecord& r = m_records.emplace_back();
    r.op = op;
    r.pen = GetPenAttr();
    r.brush = GetBrushAttr();
    r.font = GetFontAttr();
    r.rop2 = GetROP2();
    r.bkMode = GetBkMode();
    r.bkColor = GetBkColor();
    r.textColor = GetTextColor();
    r.windowOrg = GetWindowOrg();
    r.penStock = GetStockObjectId(GetCurrentPen());
    r.brushStock = GetStockObjectId(GetCurrentBrush());
    r.fontStock = GetStockObjectId(GetCurrentFont());
    return r;
}

void CRecordingDC::DoLine(POINT from, POINT to)
{
    Add(DcOp::Line).points = {from, to};
}

void CRecordingDC::DoRectangle(const RECT& rc)
{
    Add(DcOp::Rectangle).rect = rc;
}

void CRecordingDC::DoFillRect(const RECT& rc, const BrushAttr& brush)
{
    DcRecord& r = Add(DcOp::FillRect);
    r.rect = rc;
    // The brush passed for the rectangle replaces the current brush that Add captured, and its
    // stock id comes from the rectangle brush object.
    r.brush = brush;
    r.brushStock = GetStockObjectId(GetRectBrushObject());
}

void CRecordingDC::DoFrameRect(const RECT& rc, const BrushAttr& brush)
{
    DcRecord& r = Add(DcOp::FrameRect);
    r.rect = rc;
    r.brush = brush;
    r.brushStock = GetStockObjectId(GetRectBrushObject());
}

void CRecordingDC::DoPolygon(const POINT* pts, int nCount)
{
    Add(DcOp::Polygon).points.assign(pts, pts + nCount);
}

void CRecordingDC::DoPolyline(const POINT* pts, int nCount)
{
    Add(DcOp::Polyline).points.assign(pts, pts + nCount);
}

void CRecordingDC::DoPolyBezier(const POINT* pts, int nCount)
{
    Add(DcOp::PolyBezier).points.assign(pts, pts + nCount);
}

void CRecordingDC::DoEllipse(const RECT& rc)
{
    Add(DcOp::Ellipse).rect = rc;
}

void CRecordingDC::DoArc(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    DcRecord& r = Add(DcOp::Arc);
    r.rect = rc;
    r.points = {ptStart, ptEnd};
}

void CRecordingDC::DoPie(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    DcRecord& r = Add(DcOp::Pie);
    r.rect = rc;
    r.points = {ptStart, ptEnd};
}

void CRecordingDC::DoChord(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    DcRecord& r = Add(DcOp::Chord);
    r.rect = rc;
    r.points = {ptStart, ptEnd};
}

COLORREF CRecordingDC::DoSetPixel(int x, int y, COLORREF cr)
{
    DcRecord& r = Add(DcOp::SetPixel);
    r.points = {POINT{x, y}};
    r.color = cr;
    // Nothing is drawn, so the requested colour is reported back as the one set.
    return cr;
}

COLORREF CRecordingDC::DoGetPixel(int, int)
{
    // No pixels are kept, so there is nothing to read back.
    return CLR_INVALID;
}

int CRecordingDC::DoDrawText(std::string_view text, RECT& rc, UINT nFormat)
{
    const LOGFONT& lf = GetFontAttr();
    // Layout uses the same fixed widths that DoGetTextExtent reports.
    TextLayout layout = LayoutText(text, rc, nFormat, FontPixelHeight(lf),
                                   [&lf](std::string_view s) { return FixedTextExtent(s, lf).cx; });
    // Measuring only moves right and bottom to the layout bounds, keeps left and top, and records
    // nothing.
    if (nFormat & DT_CALCRECT) {
        rc.right = layout.bounds.right;
        rc.bottom = layout.bounds.bottom;
        return layout.height;
    }
    // The record keeps the rectangle as passed in, not as laid out.
    DcRecord& r = Add(DcOp::DrawText);
    r.rect = rc;
    r.text = std::string(text);
    r.format = nFormat;
    return layout.height;
}

SIZE CRecordingDC::DoGetTextExtent(std::string_view text)
{
    return FixedTextExtent(text, GetFontAttr());
}

TEXTMETRIC CRecordingDC::DoGetTextMetrics()
{
    int h = FontPixelHeight(GetFontAttr());
    TEXTMETRIC tm;
    tm.tmHeight = h;
    // A fifth of the height, rounded down, is descent: height 16 gives ascent 13, descent 3,
    // average width 8 and maximum width 16.
    tm.tmAscent = h - h / 5;
    tm.tmDescent = h / 5;
    tm.tmAveCharWidth = h / 2;
    tm.tmMaxCharWidth = h;
    return tm;
}

int CRecordingDC::DoGetDeviceCaps(int nIndex)
{
    // Overrides from SetDeviceCaps win over the defaults below.
    for (const auto& c : m_caps)
        if (c.first == nIndex) return c.second;
    switch (nIndex) {
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return m_nWidth;
    case VERTRES:
        return m_nHeight;
    case HORZSIZE:
        // At 96 dpi, 960 pixels are 10 inches, so a width of 960 gives 254 mm. Integer division
        // truncates the result.
        return m_nWidth * 254 / 960;  // millimetres at 96 dpi
    case VERTSIZE:
        return m_nHeight * 254 / 960;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case RASTERCAPS:
        return RC_BITBLT;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case SIZEPALETTE:
        return 0;
    case PHYSICALWIDTH:
        return m_nWidth;
    case PHYSICALHEIGHT:
        return m_nHeight;
    default:
        return 0;
    }
}

RECT CRecordingDC::DoGetClipBox()
{
    // The clip box is the whole device shifted by the window origin, so origin (10, 20) on a 100 x
    // 50 device gives {10, 20, 110, 70}.
    POINT org = GetWindowOrg();
    return RECT{org.x, org.y, org.x + m_nWidth, org.y + m_nHeight};
}
