// A device context that draws nothing and remembers every primitive with the attributes in
// force at the call, so that logic tests can check what was drawn without a display.
//
// Text metrics are fixed so that layout does not depend on installed fonts: with h = |font
// height| (16 when the height is 0), a line of text is TextByteCount(text) * h / 2 pixels wide
// and h pixels high.
#pragma once

#include "platform/dc.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class DcOp {
    Line,        // points: from, to (LineTo)
    Rectangle,   // rect
    FillRect,    // rect; brush = the brush passed
    FrameRect,   // rect; brush = the brush passed
    Polygon,     // points: vertices
    Polyline,    // points: vertices
    PolyBezier,  // points: start, then control, control, end per piece
    Ellipse,     // rect
    Arc,         // rect; points: start radial, end radial (counter-clockwise order)
    Pie,         // rect; points as Arc
    Chord,       // rect; points as Arc
    SetPixel,    // points: the pixel; color
    DrawText     // rect (as passed in); text; format. TextOut(x, y) records rect (x, y, x, y)
                 // with DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX
};

const char* DcOpName(DcOp op);

struct DcRecord {
    DcOp op = DcOp::Line;
    std::vector<POINT> points;  // logical coordinates, as passed
    RECT rect{0, 0, 0, 0};      // logical coordinates, normalised where the call normalises
    std::string text;
    UINT format = 0;
    COLORREF color = 0;

    // State at the time of the call.
    PenAttr pen;
    BrushAttr brush;
    LOGFONT font{};
    int rop2 = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = 0xFFFFFF;
    COLORREF textColor = 0;
    POINT windowOrg{0, 0};
    // Stock ids of the selected objects (for FillRect/FrameRect: of the brush passed), -1 for
    // objects of the caller's own.
    int penStock = -1;
    int brushStock = -1;
    int fontStock = -1;

    // Convenience for tests.
    POINT Point(size_t i) const { return i < points.size() ? points[i] : POINT{0, 0}; }
    bool HasOutline() const { return pen.nStyle != PS_NULL; }
    bool HasFill() const { return brush.nStyle != BS_NULL; }
};

class CRecordingDC : public CDeviceContext {
public:
    explicit CRecordingDC(int width = 800, int height = 600);

    const std::vector<DcRecord>& Records() const { return m_records; }
    std::vector<DcRecord> RecordsOf(DcOp op) const;
    size_t Count(DcOp op) const;
    size_t Count() const { return m_records.size(); }
    // Texts of the DrawText calls, in order.
    std::vector<std::string> Texts() const;
    void Clear() { m_records.clear(); }

    // Overrides one device capability (e.g. BITSPIXEL 8 to act as a palette display).
    void SetDeviceCaps(int nIndex, int nValue);
    int Width() const { return m_nWidth; }
    // Acts as a device of whole pixels (DrawsWholePixels), so that a batch holds lines back and
    // the records show what it paints in their place. Off by default.
    void SetDrawsWholePixels(bool b) { m_bWholePixels = b; }
    int Height() const { return m_nHeight; }

    // The fixed metrics, usable without a device context.
    static int FontPixelHeight(const LOGFONT& lf);
    static SIZE FixedTextExtent(std::string_view text, const LOGFONT& lf);

protected:
    void DoLine(POINT from, POINT to) override;
    void DoRectangle(const RECT& rc) override;
    void DoFillRect(const RECT& rc, const BrushAttr& brush) override;
    void DoFrameRect(const RECT& rc, const BrushAttr& brush) override;
    void DoPolygon(const POINT* pts, int nCount) override;
    void DoPolyline(const POINT* pts, int nCount) override;
    void DoPolyBezier(const POINT* pts, int nCount) override;
    void DoEllipse(const RECT& rc) override;
    void DoArc(const RECT& rc, POINT ptStart, POINT ptEnd) override;
    void DoPie(const RECT& rc, POINT ptStart, POINT ptEnd) override;
    void DoChord(const RECT& rc, POINT ptStart, POINT ptEnd) override;
    COLORREF DoSetPixel(int x, int y, COLORREF cr) override;
    COLORREF DoGetPixel(int x, int y) override;
    int DoDrawText(std::string_view text, RECT& rc, UINT nFormat) override;
    SIZE DoGetTextExtent(std::string_view text) override;
    TEXTMETRIC DoGetTextMetrics() override;
    int DoGetDeviceCaps(int nIndex) override;
    RECT DoGetClipBox() override;
    bool DoDrawsWholePixels() const override { return m_bWholePixels; }

private:
    DcRecord& Add(DcOp op);

    int m_nWidth;
    int m_nHeight;
    std::vector<std::pair<int, int>> m_caps;  // overrides
    std::vector<DcRecord> m_records;
    bool m_bWholePixels = false;
};
