/*
 * Draws exactly as CQtPainterDC and also records, in device pixels, the area each drawing call may
 * have touched. Each overridden Do* method draws first and then widens m_bounds through Add,
 * AddPoints or AddRect. A call whose reach cannot be bounded, such as unclipped text or
 * coordinates far out, sets m_bWhole instead.
 */
#include "control/BoundedPainterDC.h"

#include <algorithm>
#include <cmath>

namespace {
// Room around a shape for pen ends, joins and antialiased text edges.
constexpr int kSlack = 2;
}  // namespace

// The logical corners are mapped to device space, padded by the current pen width (at least 1)
// plus kSlack, and rounded outward. A pen-1 line from device (10,10) to (20,10) pads by 3 and
// gives the rectangle from (7,7) to (23,13).
void CBoundedPainterDC::Add(double l, double t, double r, double b)
{
    const double x1 = LogicalToDeviceX(l), x2 = LogicalToDeviceX(r);
    const double y1 = LogicalToDeviceY(t), y2 = LogicalToDeviceY(b);
    const int pen = std::max(1, GetPenAttr().nWidth);
    const double pad = pen + kSlack;
    const double left = std::floor(std::min(x1, x2) - pad);
    const double top = std::floor(std::min(y1, y2) - pad);
    const double right = std::ceil(std::max(x1, x2) + pad);
    const double bottom = std::ceil(std::max(y1, y2) + pad);
    // Far outside any window: the whole window is as good.
    constexpr double kFar = 1 << 24;
    // The test is negated so that NaN corners also fall to the whole-window case.
    if (!(left > -kFar && top > -kFar && right < kFar && bottom < kFar)) {
        m_bWhole = true;
        return;
    }
    // The two points are inclusive corners, and |= takes the union with the bounds so far.
    m_bounds |= QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                      QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

void CBoundedPainterDC::AddPoints(const POINT* pts, int nCount)
{
    if (nCount <= 0) return;
    // The extremes are seeded from the first point; an empty list returns before this, adding
    // nothing.
    int l = pts[0].x, r = pts[0].x, t = pts[0].y, b = pts[0].y;
    for (int i = 1; i < nCount; ++i) {
        l = std::min(l, pts[i].x);
        r = std::max(r, pts[i].x);
        t = std::min(t, pts[i].y);
        b = std::max(b, pts[i].y);
    }
    Add(l, t, r, b);
}

void CBoundedPainterDC::DoLine(POINT from, POINT to)
{
    CQtPainterDC::DoLine(from, to);
    Add(from.x, from.y, to.x, to.y);
}

void CBoundedPainterDC::DoRectangle(const RECT& rc)
{
    CQtPainterDC::DoRectangle(rc);
    AddRect(rc);
}

void CBoundedPainterDC::DoFillRect(const RECT& rc, const BrushAttr& brush)
{
    CQtPainterDC::DoFillRect(rc, brush);
    AddRect(rc);
}

void CBoundedPainterDC::DoFrameRect(const RECT& rc, const BrushAttr& brush)
{
    CQtPainterDC::DoFrameRect(rc, brush);
    AddRect(rc);
}

void CBoundedPainterDC::DoPolygon(const POINT* pts, int nCount)
{
    CQtPainterDC::DoPolygon(pts, nCount);
    AddPoints(pts, nCount);
}

void CBoundedPainterDC::DoPolyline(const POINT* pts, int nCount)
{
    CQtPainterDC::DoPolyline(pts, nCount);
    AddPoints(pts, nCount);
}

void CBoundedPainterDC::DoPolyBezier(const POINT* pts, int nCount)
{
    // The curve stays within the hull of its control points.
    CQtPainterDC::DoPolyBezier(pts, nCount);
    AddPoints(pts, nCount);
}

void CBoundedPainterDC::DoEllipse(const RECT& rc)
{
    CQtPainterDC::DoEllipse(rc);
    AddRect(rc);
}

void CBoundedPainterDC::DoArc(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    CQtPainterDC::DoArc(rc, ptStart, ptEnd);
    AddRect(rc);
}

void CBoundedPainterDC::DoPie(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    CQtPainterDC::DoPie(rc, ptStart, ptEnd);
    AddRect(rc);
}

void CBoundedPainterDC::DoChord(const RECT& rc, POINT ptStart, POINT ptEnd)
{
    CQtPainterDC::DoChord(rc, ptStart, ptEnd);
    AddRect(rc);
}

COLORREF CBoundedPainterDC::DoSetPixel(int x, int y, COLORREF cr)
{
    const COLORREF result = CQtPainterDC::DoSetPixel(x, y, cr);
    Add(x, y, x, y);
    return result;
}

int CBoundedPainterDC::DoDrawText(std::string_view text, RECT& rc, UINT nFormat)
{
    // The rectangle is kept as given because DoDrawText takes rc by reference and the bounds must
    // use the caller's rectangle.
    const RECT given = rc;
    const int height = CQtPainterDC::DoDrawText(text, rc, nFormat);
    // DT_CALCRECT only measures the text, so the bounds stay as they are.
    if (nFormat & DT_CALCRECT) return height;  // measured, nothing drawn
    // Clipped text stays in its rectangle; unclipped text may run anywhere.
    if (nFormat & DT_NOCLIP)
        m_bWhole = true;
    else
        AddRect(given);
    return height;
}
