/*
 * Models one area-chart piece, the region between a world segment and y = 0. GetPixelPiece
 * converts the ends, their feet on the zero line and, when the ends straddle zero, the crossing
 * point. Draw fills these as one quadrilateral or two triangles and then strokes the segment.
 * HitTest instead tests the world shape through GetYAt and GetZeroCrossingX. Both move methods
 * shift the two ends by the same offset.
 */
#include "engine/entities/shapes/AreaSegmentEntity.h"

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/gevector2d.h"

using shapedraw::Px;

CAreaSegmentEntity::CAreaSegmentEntity(const CGePoint2d& p1, const CGePoint2d& p2)
    : m_pt1(p1),
      m_pt2(p2)
{
}

CAreaSegmentEntity::CAreaSegmentEntity(const CAreaSegmentEntity& other) = default;

std::unique_ptr<CChartEntity> CAreaSegmentEntity::Clone() const
{
    return std::make_unique<CAreaSegmentEntity>(*this);
}

const char* CAreaSegmentEntity::GetClassName() const
{
    return "CAreaSegmentEntity";
}

// ---- Geometry -----------------------------------------------------------------------------------

double CAreaSegmentEntity::GetZeroCrossingX() const
{
    // This solves the line for y = 0, e.g. P1 (0, 2) and P2 (4, -2) give 0 - 2 * 4 / -4 = 2. Equal
    // end heights give a non-finite value, so HitTest and GetPixelPiece call it only after
    // CrossesZero.
    return m_pt1.x - m_pt1.y * (m_pt2.x - m_pt1.x) / (m_pt2.y - m_pt1.y);
}

double CAreaSegmentEntity::GetYAt(double x) const
{
    // Linear interpolation, e.g. P1 (0, 2), P2 (4, -2) at x = 1 gives 2 + (-1)(1) = 1.
    return m_pt1.y + (m_pt2.y - m_pt1.y) / (m_pt2.x - m_pt1.x) * (x - m_pt1.x);
}

CAreaSegmentEntity::PixelPiece CAreaSegmentEntity::GetPixelPiece(const CPaintContext& ctx) const
{
    PixelPiece px{};
    px.q1 = Px(ctx, m_pt1);
    px.q2 = Px(ctx, m_pt2);
    // These are the feet of P1 and P2 on the zero line.
    px.z1 = Px(ctx, m_pt1.x, 0.0);
    px.z2 = Px(ctx, m_pt2.x, 0.0);
    px.bCrossesZero = CrossesZero();
    // z0 stays zero-initialised unless the segment crosses zero.
    if (px.bCrossesZero) px.z0 = Px(ctx, GetZeroCrossingX(), 0.0);
    return px;
}

// ---- Hit testing --------------------------------------------------------------------------------

bool CAreaSegmentEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    // Coinciding category positions give no finite slope: never hit.
    if (m_pt1.x == m_pt2.x) return false;
    const CGePoint2d w = ctx.PixelToWorld(POINT{x, y});
    // This range test needs P1 left of P2, so a piece with P1.x > P2.x is never hit.
    if (!(m_pt1.x <= w.x && w.x <= m_pt2.x)) return false;
    bool bPositive;
    // This picks the side of the crossing that lies above zero. For P1 (0, 2) and P2 (4, -2), the
    // crossing is at 2, so w.x = 1 is tested against 0 <= y <= GetYAt(1).
    if (CrossesZero())  // the part towards the positive end is above zero
        bPositive = m_pt1.y > 0.0 ? w.x <= GetZeroCrossingX() : w.x >= GetZeroCrossingX();
    else
        bPositive = m_pt1.y >= 0.0 && m_pt2.y >= 0.0;
    const double yLine = GetYAt(w.x);
    return bPositive ? (0.0 <= w.y && w.y <= yLine) : (yLine <= w.y && w.y <= 0.0);
}

// ---- Drawing ------------------------------------------------------------------------------------

void CAreaSegmentEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const PixelPiece px = GetPixelPiece(ctx);
    const POINT q1 = px.q1;
    const POINT q2 = px.q2;
    const POINT z1 = px.z1;
    const POINT z2 = px.z2;
    // Both drawing paths share this lambda, so they draw identical polygons.
    auto polygons = [&]() {
        if (px.bCrossesZero) {
            const POINT left[3] = {q1, z1, px.z0};
            const POINT right[3] = {q2, z2, px.z0};
            dc.Polygon(left, 3);
            dc.Polygon(right, 3);
        } else {
            // The order q1, q2, z2, z1 walks the outline without self-crossing.
            const POINT quad[4] = {q1, q2, z2, z1};
            dc.Polygon(quad, 4);
        }
    };
    if (nMode == kDrawNormal) {
        // Mode 0 outlines the fill in the fill colour. The frame's set-up without the frame: a
        // crowded chart has one piece per value.
        const CPen outline(GetPenStyle(), GetPenWidth(), GetFillColorRef());
        const CPen line(GetPenStyle(), GetPenWidth(), GetLineColorRef());
        const CBrush brush(GetFillColorRef());
        // The previous objects are selected back before return, while the local pens and brush
        // still exist.
        const CBrush* pOldBrush = dc.SelectObject(&brush);
        const CPen* pOldPen = dc.SelectObject(&outline);
        polygons();
        // The segment is stroked after the fill, so it lies on top of the outline.
        dc.SelectObject(&line);
        dc.MoveTo(q1);
        dc.LineTo(q2);
        dc.SelectObject(pOldBrush);
        dc.SelectObject(pOldPen);
        return;
    }

    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectBrush();
    // The outline modes have no outline pen, so the fill keeps the pen the device context had.
    polygons();

    // The line pen comes last, so the segment is drawn over the fill.
    frame.SelectPen();
    dc.MoveTo(q1);
    dc.LineTo(q2);
}

void CAreaSegmentEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const PixelPiece px = GetPixelPiece(ctx);
    DrawHandle(dc, px.q1.x, px.q1.y);
    DrawHandle(dc, px.q2.x, px.q2.y);
}

// ---- Moving -------------------------------------------------------------------------------------

void CAreaSegmentEntity::MoveBy(const CGeVector2d& v)
{
    m_pt1 += v;
    m_pt2 += v;
}

void CAreaSegmentEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    const CGePoint2d d = q - p;
    m_pt1 = m_pt1.Offset(d);
    m_pt2 = m_pt2.Offset(d);
}
