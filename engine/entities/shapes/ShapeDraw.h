// Drawing helpers shared by the chart shapes and the axis entities: the pens and brushes of the
// drawing modes, a scope that restores the device context afterwards, and the pixel conversions.
#pragma once

#include <vector>

#include "engine/entities/ChartEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gepoint2d.h"
#include "platform/dc.h"

namespace shapedraw {

// Client pixel of a world point (truncating, as the window's mapping does).
inline POINT Px(CChartWnd* pWnd, const CGePoint2d& pt) { return pWnd->WorldToPixel(pt); }
inline POINT Px(CChartWnd* pWnd, double x, double y) { return pWnd->WorldToPixel(CGePoint2d(x, y)); }

// The pen of drawing mode nMode: the entity's own (style, width, line colour) in mode 0,
// otherwise the mode's fixed pen (mode 4 takes the device context's background colour).
CPen ModePen(const CChartEntity& e, int nMode, const CDeviceContext& dc);
// The pen of mode nMode with colour rgb in mode 0 (the area pieces outline in the fill colour).
CPen ModePen(const CChartEntity& e, int nMode, const CDeviceContext& dc, COLORREF rgbMode0);

// The fill brush of drawing mode nMode: a solid brush of the fill colour in mode 0, the hollow
// brush in mode 3. False when the mode creates no brush (the device context's brush stays).
bool ModeBrush(const CChartEntity& e, int nMode, CBrush& brush);

// Remembers the ROP2 mode, pen and brush of a device context, sets the ROP2 mode of a non-zero
// drawing mode, and puts all three back when it ends. The background mode is not restored: a
// no-fill shape leaves the rest of the paint transparent, as text drawn later expects.
class CDrawScope {
public:
    CDrawScope(CDeviceContext& dc, int nMode);
    ~CDrawScope();
    CDrawScope(const CDrawScope&) = delete;
    CDrawScope& operator=(const CDrawScope&) = delete;

private:
    CDeviceContext& m_dc;
    int m_nOldRop2;
    const CPen* m_pOldPen;
    const CBrush* m_pOldBrush;
};

// Selects the outline (the null pen when the border is hidden) and the fill (transparent
// background mode and no brush when no fill) of a filled shape, as the rectangle does.
void SelectFilledShape(CDeviceContext& dc, const CChartEntity& e, const CPen& pen,
                       const CBrush* pBrush);

// Filled diamond markers (3 pixels to each side) at pixel points, in colour rgb.
void DrawDiamonds(CDeviceContext& dc, const POINT* pts, int nCount, COLORREF rgb);

// Values start, start + step, ... while v <= end (or v < end when bEndExclusive), by repeated
// addition. Nothing for a step that is not positive or not finite, a start or end that is not
// finite, or once the addition stops advancing.
std::vector<double> StepValues(double start, double end, double step, bool bEndExclusive = false);

// Pixel segment of a repeated item (tick, gridline).
struct PixelSegment {
    POINT a;
    POINT b;
};

// True when pixel (x, y) lies in the box of segment s widened by nSlack pixels across it
// (x for a vertical segment, y otherwise), edges included.
bool SegmentBoxContains(const PixelSegment& s, bool bVertical, int nSlack, int x, int y);

} // namespace shapedraw
