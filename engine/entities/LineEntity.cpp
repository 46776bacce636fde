/*
 * Implements a straight segment between two world points. Drawing, hit testing and the selection
 * handles all work from the pixel ends that GetPixelEnds takes from the paint context. Moves shift
 * both world points by the same offset, so the segment keeps its length and direction. Clone goes
 * through the copy constructor, which also copies the base entity's state.
 */
#include "engine/entities/LineEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "geodra/geodra.h"

// ---- Construction ---------------------------------------------------------------------------

CLineEntity::CLineEntity(const CGePoint2d& point1, const CGePoint2d& point2)
    : m_pt1(point1),
      m_pt2(point2)
{
}

CLineEntity::CLineEntity(const CLineEntity& other)
    : CChartEntity(other),
      m_pt1(other.m_pt1),
      m_pt2(other.m_pt2)
{
}

std::unique_ptr<CChartEntity> CLineEntity::Clone() const
{
    return std::make_unique<CLineEntity>(*this);
}

const char* CLineEntity::GetClassName() const
{
    return "CLineEntity";
}

// ---- Geometry -------------------------------------------------------------------------------

void CLineEntity::GetBoundingBox(CGeBox2d& box) const
{
    box.Set(static_cast<float>(std::min(m_pt1.x, m_pt2.x)),
            static_cast<float>(std::min(m_pt1.y, m_pt2.y)),
            static_cast<float>(std::max(m_pt1.x, m_pt2.x)),
            static_cast<float>(std::max(m_pt1.y, m_pt2.y)));
}

CLineEntity::PixelEnds CLineEntity::GetPixelEnds(const CPaintContext& ctx) const
{
    return PixelEnds{ctx.WorldToPixel(m_pt1), ctx.WorldToPixel(m_pt2)};
}

void CLineEntity::MoveBy(const CGeVector2d& v)
{
    m_pt1 += v;
    m_pt2 += v;
}

void CLineEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    // Both ends take the same offset q - p. For example, p=(1,1) and q=(4,3) give d=(3,2), so an
    // end at (0,0) moves to (3,2).
    const CGePoint2d d = q - p;
    m_pt1 = m_pt1.Offset(d);
    m_pt2 = m_pt2.Offset(d);
}

// ---- Hit testing ----------------------------------------------------------------------------

bool CLineEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    const PixelEnds ends = GetPixelEnds(ctx);
    const CGePoint2d a(ends.a.x, ends.a.y);
    const CGePoint2d b(ends.b.x, ends.b.y);
    const CGePoint2d p(x, y);
    constexpr double kSlack = 0.1;
    // A quick rejection first: a point outside the ends' pixel box, widened by 0.1 on each side,
    // can never be a hit.
    if (p.x < std::min(a.x, b.x) - kSlack || p.x > std::max(a.x, b.x) + kSlack ||
        p.y < std::min(a.y, b.y) - kSlack || p.y > std::max(a.y, b.y) + kSlack)
        return false;
    // The sum on the projection line is the projection of p - a on the unit vector at angle alpha.
    // It equals the distance from a only when p - a points along that angle. With alpha 0, a=(0,0)
    // and p=(6,0), both values are 6, so the point is a hit.
    const double alpha = GetAngleToXAxis(a, b);
    const double dx = p.x - a.x;
    const double dy = p.y - a.y;
    const double projection = std::cos(alpha) * dx + std::sin(alpha) * dy;
    return std::fabs(projection - p.Distance(a)) <= kSlack;
}

// ---- Drawing --------------------------------------------------------------------------------

void CLineEntity::DrawSegment(CDeviceContext& dc, const PixelEnds& ends, int nMode) const
{
    // The frame prepares the device context for drawing mode nMode. The pen is selected before
    // MoveTo/LineTo so that the segment takes the entity's pen.
    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    dc.MoveTo(ends.a);
    dc.LineTo(ends.b);
}

void CLineEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    // A hidden line draws nothing here, but DrawSelection does not check visibility.
    if (!IsVisible()) return;
    DrawSegment(dc, GetPixelEnds(ctx), nMode);
}

void CLineEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const PixelEnds ends = GetPixelEnds(ctx);
    // Handles go on the pixel end points only, not on the midpoint.
    DrawHandle(dc, ends.a.x, ends.a.y);
    DrawHandle(dc, ends.b.x, ends.b.y);
}
