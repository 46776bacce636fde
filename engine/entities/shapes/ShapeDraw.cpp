#include "engine/entities/shapes/ShapeDraw.h"

#include <algorithm>
#include <cmath>

namespace shapedraw {

void DrawDiamonds(CDeviceContext& dc, const POINT* pts, int nCount, COLORREF rgb)
{
    // A diamond filled and outlined in one colour on whole pixels is the pixels within 3 steps
    // of its centre (|dx| + |dy| <= 3): the outline takes the ring at 3, the fill everything
    // inside. Seven short rows each are far cheaper than a filled polygon, and the same pixels.
    const PenAttr& pen = dc.GetPenAttr();
    if (dc.DrawsWholePixels() && dc.GetROP2() == R2_COPYPEN &&
        (pen.nStyle == PS_SOLID || pen.nStyle == PS_INSIDEFRAME) && pen.nWidth <= 1 &&
        (pen.crColor & 0x00FFFFFFu) == (rgb & 0x00FFFFFFu)) {
        const POINT current = dc.MoveTo(POINT{0, 0});  // a polygon leaves it where it was
        for (int i = 0; i < nCount; ++i) {
            const POINT p = pts[i];
            for (int dy = -3; dy <= 3; ++dy) {
                const int half = 3 - (dy < 0 ? -dy : dy);
                dc.MoveTo(POINT{p.x - half, p.y + dy});
                dc.LineTo(POINT{p.x + half + 1, p.y + dy});
            }
        }
        dc.MoveTo(current);
        return;
    }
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

RECT PixelBoxOf(const CGeBox2d& box, const CPaintContext& ctx)
{
    const POINT a = ctx.WorldToPixel(CGePoint2d(box.xMin(), box.yMin()));
    const POINT b = ctx.WorldToPixel(CGePoint2d(box.xMax(), box.yMax()));
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace shapedraw
