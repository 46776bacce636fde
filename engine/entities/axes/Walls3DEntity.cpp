/*
 * Draws the walls of a 3-D plot area as four-point polygons. GetFaces builds the back wall, the
 * side wall and the floor from the rectangle corners and the depth vector, converts them to pixels
 * and returns the subset named by the wall set, in drawing order. Draw fills each face with the
 * same pen and brush. An unknown wall set gives no faces, so nothing is drawn.
 */
#include "engine/entities/axes/Walls3DEntity.h"

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"

using shapedraw::Px;

CWalls3DEntity::CWalls3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                               const CGeVector2d& depth, int nWallSet)
    : CRectEntity(corner1, corner2),
      m_vDepth(depth),
      m_nWallSet(nWallSet)
{
}

CWalls3DEntity::CWalls3DEntity(const CWalls3DEntity& other) = default;

std::unique_ptr<CChartEntity> CWalls3DEntity::Clone() const
{
    return std::make_unique<CWalls3DEntity>(*this);
}

const char* CWalls3DEntity::GetClassName() const
{
    return "CWalls3DEntity";
}

std::vector<CWalls3DEntity::Face> CWalls3DEntity::GetFaces(const CPaintContext& ctx) const
{
    // The corners are used as stored, without normalising. The back wall is the front rectangle
    // shifted by depth, the side joins edge tl-bl to its shifted copy, and the floor does the same
    // for edge bl-br.
    const CGePoint2d tl = m_pt1;
    const CGePoint2d br = m_pt2;
    const CGePoint2d bl(m_pt1.x, m_pt2.y);
    const CGePoint2d tr(m_pt2.x, m_pt1.y);
    const CGeVector2d& d = m_vDepth;
    const Face back{{Px(ctx, tl + d), Px(ctx, tr + d), Px(ctx, br + d), Px(ctx, bl + d)}};
    const Face side{{Px(ctx, tl), Px(ctx, tl + d), Px(ctx, bl + d), Px(ctx, bl)}};
    const Face floor{{Px(ctx, bl), Px(ctx, bl + d), Px(ctx, br + d), Px(ctx, br)}};
    // The back wall comes first, so a side or floor drawn after it covers the shared edge.
    switch (m_nWallSet) {
    case kWallsBackAndSide:
        return {back, side};
    case kWallsBackAndFloor:
        return {back, floor};
    case kWallsFloor:
        return {floor};
    case kWallsSide:
        return {side};
    default:
        return {};
    }
}

void CWalls3DEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const std::vector<Face> faces = GetFaces(ctx);
    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectForFilledShape();
    for (const Face& f : faces) dc.Polygon(f.pts, 4);
}
