#include "engine/entities/shapes/AreaBandEntity.h"

#include <cmath>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/gevector2d.h"

using shapedraw::Px;

namespace {

// y of the line through a and b at x (no finite value when a.x == b.x).
double LineY(const CGePoint2d& a, const CGePoint2d& b, double x)
{
    return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
}

// w strictly between the line through a, b and the line through c, d, with the first line
// above the second when bFirstAbove.
bool StrictlyBetween(const CGePoint2d& w, const CGePoint2d& a, const CGePoint2d& b,
                     const CGePoint2d& c, const CGePoint2d& d, bool bFirstAbove)
{
    const double y1 = LineY(a, b, w.x);
    const double y2 = LineY(c, d, w.x);
    return bFirstAbove ? (w.y < y1 && w.y > y2) : (w.y > y1 && w.y < y2);
}

}  // namespace

CAreaBandEntity::CAreaBandEntity(const CGePoint2d& p1, const CGePoint2d& p2, const CGePoint2d& p3,
                                 const CGePoint2d& p4)
    : m_pt{p1, p2, p3, p4}
{
}

CAreaBandEntity::CAreaBandEntity(const CAreaBandEntity& other) = default;

std::unique_ptr<CChartEntity> CAreaBandEntity::Clone() const
{
    return std::make_unique<CAreaBandEntity>(*this);
}

const char* CAreaBandEntity::GetClassName() const
{
    return "CAreaBandEntity";
}

// ---- Geometry -----------------------------------------------------------------------------------

bool CAreaBandEntity::Crosses() const
{
    return (m_pt[1].y - m_pt[3].y) * (m_pt[0].y - m_pt[2].y) < 0.0;
}

CGePoint2d CAreaBandEntity::GetCrossing() const
{
    if (!Crosses()) return CGePoint2d(0.0, 0.0);
    const CGePoint2d& p1 = m_pt[0];
    const CGePoint2d& p2 = m_pt[1];
    const CGePoint2d& p3 = m_pt[2];
    const CGePoint2d& p4 = m_pt[3];
    const double m34 = (p3.y - p4.y) / (p3.x - p4.x);
    const double m12 = (p1.y - p2.y) / (p1.x - p2.x);
    const double x = (p3.y - p1.y - (p3.x * m34 - p1.x * m12)) / (m12 - m34);
    return CGePoint2d(x, m12 * (x - p1.x) + p1.y);
}

CAreaBandEntity::PixelBand CAreaBandEntity::GetPixelBand(const CPaintContext& ctx) const
{
    PixelBand px{};
    for (int k = 0; k < 4; ++k) px.q[k] = Px(ctx, m_pt[k]);
    // A band of no width has no finite crossing; it is drawn as its (flat) quadrilateral.
    const CGePoint2d cross = GetCrossing();
    px.bTriangles = Crosses() && std::isfinite(cross.x) && std::isfinite(cross.y);
    if (px.bTriangles) px.crossing = Px(ctx, cross);
    return px;
}

// ---- Hit testing --------------------------------------------------------------------------------

bool CAreaBandEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    const CGePoint2d w = ctx.PixelToWorld(POINT{x, y});
    const CGePoint2d& p1 = m_pt[0];
    const CGePoint2d& p2 = m_pt[1];
    const CGePoint2d& p3 = m_pt[2];
    const CGePoint2d& p4 = m_pt[3];
    // Coinciding category positions give no finite slope: never hit.
    if (p1.x == p2.x || p3.x == p4.x) return false;
    if (!(p1.x <= w.x && w.x <= p2.x)) return false;
    // The order of the two lines is P1 against P3 left of the crossing, P2 against P4 right of
    // it (the lines swap there).
    bool bLowerAbove = p1.y >= p3.y;
    if (Crosses() && w.x > GetCrossing().x) bLowerAbove = p2.y >= p4.y;
    return StrictlyBetween(w, p1, p2, p3, p4, bLowerAbove);
}

// ---- Drawing ------------------------------------------------------------------------------------

void CAreaBandEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const PixelBand px = GetPixelBand(ctx);
    const POINT q1 = px.q[0];
    const POINT q2 = px.q[1];
    const POINT q3 = px.q[2];
    const POINT q4 = px.q[3];

    // Declared before the frame, so it outlives the frame's restoring of the previous pen.
    const CPen outline(GetPenStyle(), GetPenWidth(), GetFillColorRef());
    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectBrush();
    // Mode 0 outlines the fill in the fill colour; the outline modes have no outline pen, so
    // the fill keeps the pen the device context had.
    if (nMode == kDrawNormal) {
        frame.SelectPen();  // so that the frame restores the previous pen at the end
        dc.SelectObject(&outline);
    }

    if (px.bTriangles) {
        const POINT left[3] = {q1, px.crossing, q3};
        const POINT right[3] = {q2, px.crossing, q4};
        dc.Polygon(left, 3);
        dc.Polygon(right, 3);
    } else {
        const POINT quad[4] = {q1, q2, q4, q3};
        dc.Polygon(quad, 4);
    }

    frame.SelectPen();
    dc.MoveTo(q1);
    dc.LineTo(q2);
    dc.MoveTo(q3);
    dc.LineTo(q4);
}

void CAreaBandEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    for (const POINT& q : GetPixelBand(ctx).q) DrawHandle(dc, q.x, q.y);
}

// ---- Moving -------------------------------------------------------------------------------------

void CAreaBandEntity::MoveBy(const CGeVector2d& v)
{
    for (CGePoint2d& p : m_pt) p += v;
}

void CAreaBandEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    const CGePoint2d d = q - p;
    for (CGePoint2d& pt : m_pt) pt = pt.Offset(d);
}
