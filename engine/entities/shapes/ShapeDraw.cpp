#include "engine/entities/shapes/ShapeDraw.h"

#include <algorithm>
#include <cmath>

namespace shapedraw {

CPen ModePen(const CChartEntity& e, int nMode, const CDeviceContext& dc)
{
    return ModePen(e, nMode, dc, e.GetLineColorRef());
}

CPen ModePen(const CChartEntity& e, int nMode, const CDeviceContext& dc, COLORREF rgbMode0)
{
    switch (nMode) {
    case kDrawNormal:
        return CPen(e.GetPenStyle(), e.GetPenWidth(), rgbMode0);
    case kDrawDotted:
    case kDrawXorOutline:
        return CPen(PS_DOT, 1, 0);
    case kDrawDashed:
        return CPen(PS_DASH, 1, 0x00FFFF00u);
    case kDrawErase:
        return CPen(PS_SOLID, 1, dc.GetBkColor());
    default:
        return CPen(PS_SOLID, 1, 0);
    }
}

bool ModeBrush(const CChartEntity& e, int nMode, CBrush& brush)
{
    if (nMode == kDrawNormal) {
        brush.CreateSolidBrush(e.GetFillColorRef());
        return true;
    }
    if (nMode == kDrawXorOutline) {
        brush.CreateHollowBrush();
        return true;
    }
    return false;
}

CDrawScope::CDrawScope(CDeviceContext& dc, int nMode)
    : m_dc(dc),
      m_nOldRop2(dc.GetROP2()),
      m_pOldPen(dc.GetCurrentPen()),
      m_pOldBrush(dc.GetCurrentBrush())
{
    if (nMode != kDrawNormal)
        dc.SetROP2(nMode == kDrawXorOutline ? R2_XORPEN : R2_COPYPEN);
}

CDrawScope::~CDrawScope()
{
    m_dc.SelectObject(m_pOldPen);
    m_dc.SelectObject(m_pOldBrush);
    m_dc.SetROP2(m_nOldRop2);
}

void SelectFilledShape(CDeviceContext& dc, const CChartEntity& e, const CPen& pen,
                       const CBrush* pBrush)
{
    dc.SelectObject(e.IsBorderShown() ? &pen : GetStockPen(NULL_PEN));
    if (e.IsNoFill())
        dc.SetBkMode(TRANSPARENT);
    else if (pBrush)
        dc.SelectObject(pBrush);
}

void DrawDiamonds(CDeviceContext& dc, const POINT* pts, int nCount, COLORREF rgb)
{
    const CBrush brush(rgb);
    const CBrush* pOld = dc.SelectObject(&brush);
    for (int i = 0; i < nCount; ++i) {
        const POINT p = pts[i];
        const POINT diamond[4] = {{p.x - 3, p.y}, {p.x, p.y - 3}, {p.x + 3, p.y}, {p.x, p.y + 3}};
        dc.Polygon(diamond, 4);
    }
    dc.SelectObject(pOld);
}

std::vector<double> StepValues(double start, double end, double step, bool bEndExclusive)
{
    std::vector<double> values;
    if (!std::isfinite(start) || !std::isfinite(end) || !std::isfinite(step) || !(step > 0.0))
        return values;
    for (double v = start; bEndExclusive ? v < end : v <= end;) {
        values.push_back(v);
        const double next = v + step;
        if (!(next > v))  // the step is below the resolution of v: the loop would not end
            break;
        v = next;
    }
    return values;
}

bool SegmentBoxContains(const PixelSegment& s, bool bVertical, int nSlack, int x, int y)
{
    int l = std::min(s.a.x, s.b.x);
    int r = std::max(s.a.x, s.b.x);
    int t = std::min(s.a.y, s.b.y);
    int b = std::max(s.a.y, s.b.y);
    if (bVertical) {
        l -= nSlack;
        r += nSlack;
    } else {
        t -= nSlack;
        b += nSlack;
    }
    return l <= x && x <= r && t <= y && y <= b;
}

} // namespace shapedraw
