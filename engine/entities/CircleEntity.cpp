/*
 * Gives a circle its world geometry, a centre plus a radius measured along x, and its pixel form
 * through the paint context, and builds the Draw, hit test and move overrides on them. Draw and
 * the scene description both take the pixel circle from GetPixelCircle. HitTest instead maps the
 * click back to world and measures there, so it judges the true circle and not the truncated pixel
 * radius.
 */
#include "engine/entities/CircleEntity.h"

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "geodra/geodra.h"

// ---- Construction ---------------------------------------------------------------------------

CCircleEntity::CCircleEntity(const CGePoint2d& centre, double dRadius)
    : m_ptCentre(centre),
      m_dRadius(dRadius)
{
}

CCircleEntity::CCircleEntity(const CCircleEntity& other)
    : CChartEntity(other),
      m_ptCentre(other.m_ptCentre),
      m_dRadius(other.m_dRadius)
{
}

std::unique_ptr<CChartEntity> CCircleEntity::Clone() const
{
    return std::make_unique<CCircleEntity>(*this);
}

const char* CCircleEntity::GetClassName() const
{
    return "CCircleEntity";
}

// ---- Geometry -------------------------------------------------------------------------------

void CCircleEntity::GetBoundingBox(CGeBox2d& box) const
{
    // Each bound is computed in double and only then narrowed to float.
    box.Set(
        static_cast<float>(m_ptCentre.x - m_dRadius), static_cast<float>(m_ptCentre.y - m_dRadius),
        static_cast<float>(m_ptCentre.x + m_dRadius), static_cast<float>(m_ptCentre.y + m_dRadius));
}

CCircleEntity::PixelCircle CCircleEntity::GetPixelCircle(const CPaintContext& ctx) const
{
    // The radius is scaled along x only and truncated toward zero: 10.9 pixels becomes 10.
    return PixelCircle{ctx.WorldToPixel(m_ptCentre),
                       static_cast<int>(ctx.WorldToPixelsX(m_dRadius))};
}

void CCircleEntity::MoveBy(const CGeVector2d& v)
{
    m_ptCentre += v;
}

void CCircleEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    m_ptCentre = m_ptCentre.Offset(q - p);
}

// ---- Hit testing ----------------------------------------------------------------------------

bool CCircleEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    const CGePoint2d w = ctx.PixelToWorld(POINT{x, y});
    // Measured in world units, so a point exactly at the radius counts as a hit.
    return w.Distance(m_ptCentre) <= m_dRadius;
}

// ---- Drawing --------------------------------------------------------------------------------

void CCircleEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const PixelCircle px = GetPixelCircle(ctx);
    const POINT c = px.centre;
    const int r = px.r;
    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectPenAndBrush();
    // The frame declared above restores its pen and brush when Draw returns, after the ellipse is
    // painted. Centre (100, 50) with r 10 gives the box (90, 40, 110, 60).
    dc.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
}
