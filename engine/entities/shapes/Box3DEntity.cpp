/*
 * Draws a 3-D column or bar. GetFaces normalises the two corners, then converts to pixels the
 * front rectangle and the top and right faces, each extruded along the depth vector. Draw fills
 * the front rectangle and then whichever of the top and side faces are switched on, all with the
 * same pen and brush.
 */
#include "engine/entities/shapes/Box3DEntity.h"

#include <algorithm>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"

using shapedraw::Px;

CBox3DEntity::CBox3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                           const CGeVector2d& depth, bool bDrawTop, bool bDrawSide)
    : CRectEntity(corner1, corner2),
      m_bDrawTop(bDrawTop),
      m_bDrawSide(bDrawSide),
      m_vDepth(depth)
{
}

CBox3DEntity::CBox3DEntity(const CBox3DEntity& other) = default;

std::unique_ptr<CChartEntity> CBox3DEntity::Clone() const
{
    return std::make_unique<CBox3DEntity>(*this);
}

const char* CBox3DEntity::GetClassName() const
{
    return "CBox3DEntity";
}

CBox3DEntity::Faces CBox3DEntity::GetFaces(const CPaintContext& ctx) const
{
    // Normalising makes the corner order irrelevant, e.g. corners (3, 1) and (1, 5) give tl (1,
    // 5), tr (3, 5) and br (3, 1).
    const double xMin = std::min(m_pt1.x, m_pt2.x);
    const double xMax = std::max(m_pt1.x, m_pt2.x);
    const double yMin = std::min(m_pt1.y, m_pt2.y);
    const double yMax = std::max(m_pt1.y, m_pt2.y);
    const CGePoint2d tl(xMin, yMax);
    const CGePoint2d tr(xMax, yMax);
    const CGePoint2d br(xMax, yMin);

    Faces f{};
    f.tl = Px(ctx, tl);
    f.br = Px(ctx, br);
    // TR is converted once and shared by the top and side faces, so their common edge uses
    // identical pixels.
    const POINT ptr = Px(ctx, tr);
    f.top[0] = f.tl;
    f.top[1] = Px(ctx, tl + m_vDepth);
    f.top[2] = Px(ctx, tr + m_vDepth);
    f.top[3] = ptr;
    f.side[0] = ptr;
    // This reuses the top face's TR + depth pixel for the same reason.
    f.side[1] = f.top[2];
    f.side[2] = Px(ctx, br + m_vDepth);
    f.side[3] = f.br;
    f.bTop = m_bDrawTop;
    f.bSide = m_bDrawSide;
    return f;
}

void CBox3DEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const Faces f = GetFaces(ctx);

    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectForFilledShape();

    // The front face covers exactly its two corner pixels' span (no one-pixel enlargement).
    dc.Rectangle(f.tl.x, f.tl.y, f.br.x, f.br.y);
    // The top and side faces are drawn after the front, so they lie over its edges.
    if (f.bTop) dc.Polygon(f.top, 4);
    if (f.bSide) dc.Polygon(f.side, 4);
}
