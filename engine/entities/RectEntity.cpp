/*
 * Implements a rectangle entity stored as two opposite world corners. GetPixelBox maps both
 * corners to client pixels and normalises them into a RECT, and Draw, HitTest and DrawSelection
 * all use that RECT. FreezeToPixels overwrites the world corners with their pixel coordinates, and
 * ThawFromPixels reads them back as pixels. A thaw is only meaningful after a freeze, with the
 * mapping in between.
 */
#include "engine/entities/RectEntity.h"

#include <algorithm>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/geodra.h"

// ---- Construction ---------------------------------------------------------------------------

CRectEntity::CRectEntity(const CGePoint2d& corner1, const CGePoint2d& corner2)
    : m_pt1(corner1),
      m_pt2(corner2)
{
}

CRectEntity::CRectEntity(const CRectEntity& other)
    : CChartEntity(other),
      m_pt1(other.m_pt1),
      m_pt2(other.m_pt2)
{
}

std::unique_ptr<CChartEntity> CRectEntity::Clone() const
{
    return std::make_unique<CRectEntity>(*this);
}

const char* CRectEntity::GetClassName() const
{
    return "CRectEntity";
}

// ---- Geometry -------------------------------------------------------------------------------

void CRectEntity::GetBoundingBox(CGeBox2d& box) const
{
    box.Set(static_cast<float>(std::min(m_pt1.x, m_pt2.x)),
            static_cast<float>(std::min(m_pt1.y, m_pt2.y)),
            static_cast<float>(std::max(m_pt1.x, m_pt2.x)),
            static_cast<float>(std::max(m_pt1.y, m_pt2.y)));
}

CRectEntity::PixelBox CRectEntity::GetPixelBox(const CPaintContext& ctx) const
{
    const POINT a = ctx.WorldToPixel(m_pt1);
    const POINT b = ctx.WorldToPixel(m_pt2);
    // Corners a=(50,10) and b=(20,40) give rc {20,10,50,40}, while corner1 and corner2 keep their
    // original order.
    return PixelBox{
        a, b, RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void CRectEntity::FreezeToPixels(const CPaintContext& ctx)
{
    const PixelBox px = GetPixelBox(ctx);
    // From here until ThawFromPixels, m_pt1 and m_pt2 hold pixel coordinates, not world ones.
    m_pt1.Set(px.corner1.x, px.corner1.y);
    m_pt2.Set(px.corner2.x, px.corner2.y);
}

void CRectEntity::ThawFromPixels(const CPaintContext& ctx)
{
    // The cast to LONG truncates. After a freeze the stored values are already whole pixels, so
    // nothing is lost.
    m_pt1 = ctx.PixelToWorld(POINT{static_cast<LONG>(m_pt1.x), static_cast<LONG>(m_pt1.y)});
    m_pt2 = ctx.PixelToWorld(POINT{static_cast<LONG>(m_pt2.x), static_cast<LONG>(m_pt2.y)});
}

void CRectEntity::MoveBy(const CGeVector2d& v)
{
    m_pt1 += v;
    m_pt2 += v;
}

void CRectEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    const CGePoint2d d = q - p;
    m_pt1 = m_pt1.Offset(d);
    m_pt2 = m_pt2.Offset(d);
}

// ---- Hit testing ----------------------------------------------------------------------------

bool CRectEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    // The rectangle's edges are inclusive, so a click on the outline counts as a hit.
    return shapedraw::RectContains(GetPixelRect(ctx), x, y);
}

// ---- Drawing --------------------------------------------------------------------------------

void CRectEntity::DrawBox(CDeviceContext& dc, const RECT& rc, int nMode) const
{
    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectForFilledShape();
    // One past the far corner so both corner pixels are covered.
    dc.Rectangle(rc.left, rc.top, rc.right + 1, rc.bottom + 1);
}

void CRectEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    RECT rc = GetPixelRect(ctx);
    // The chart area's outline runs along the picture's edge pixels: a wide pen centred there
    // lost its outer half outside the picture, so it is drawn inside the box.
    // (An even width reaches one pixel further left and up of its line than right and down.)
    if (GetElementKind() == kKindChartArea && GetPenWidth() > 1) {
        // With pen width 4 and rc {0,0,99,99}, the rectangle becomes {2,2,98,98}. With width 3,
        // every side moves in by 1.
        rc.left += GetPenWidth() / 2;
        rc.top += GetPenWidth() / 2;
        rc.right -= (GetPenWidth() - 1) / 2;
        rc.bottom -= (GetPenWidth() - 1) / 2;
    }
    DrawBox(dc, rc, nMode);
}

void CRectEntity::DrawBoxHandles(CDeviceContext& dc, const RECT& rc)
{
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    DrawHandle(dc, l, t);
    DrawHandle(dc, l, b);
    DrawHandle(dc, r, t);
    DrawHandle(dc, r, b);
    // Edge midpoints use integer division: t=0 and b=9 put the side handles at y=4.
    DrawHandle(dc, l, (t + b) / 2);
    DrawHandle(dc, r, (t + b) / 2);
    DrawHandle(dc, (l + r) / 2, t);
    DrawHandle(dc, (l + r) / 2, b);
}

void CRectEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const RECT rc = GetPixelRect(ctx);
    // Any other selection state draws no marks. For a series selection, rc {10,20,30,41} puts the
    // single handle at (20,30).
    if (GetSelectionState() == kSelSingle)
        DrawBoxHandles(dc, rc);
    else if (GetSelectionState() == kSelSeries)
        DrawHandle(dc, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}
