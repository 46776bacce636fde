/*
 * Lays out the gridlines of a 3-D plot area in pixels and draws, hit-tests and marks them, each
 * method going through GetLines. For each step value from start to end it takes A on the pt2 edge
 * (vertical) or the pt1 edge (horizontal), B = A + depth, and C by moving from B the box's height
 * or width. Drawing strokes A-B, then B-C, with the entity's pen.
 */
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/EntityDrawFrame.h"

using shapedraw::Px;

CGridLines3DEntity::CGridLines3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                                       const CGeVector2d& depth, double dEnd, double dStart,
                                       double dStep, int nOrientation)
    : CRectEntity(corner1, corner2),
      m_vDepth(depth),
      m_dEnd(dEnd),
      m_dStart(dStart),
      m_dStep(dStep),
      m_nOrientation(nOrientation)
{
}

CGridLines3DEntity::CGridLines3DEntity(const CGridLines3DEntity& other) = default;

std::unique_ptr<CChartEntity> CGridLines3DEntity::Clone() const
{
    return std::make_unique<CGridLines3DEntity>(*this);
}

const char* CGridLines3DEntity::GetClassName() const
{
    return "CGridLines3DEntity";
}

std::vector<CGridLines3DEntity::Line> CGridLines3DEntity::GetLines(const CPaintContext& ctx) const
{
    std::vector<Line> lines;
    // Any other orientation gives no lines, so nothing is drawn, hit or marked.
    if (m_nOrientation != kGridVertical && m_nOrientation != kGridHorizontal) return lines;
    for (double v : shapedraw::StepValues(m_dStart, m_dEnd, m_dStep)) {
        if (m_nOrientation == kGridVertical) {
            const CGePoint2d a(v, m_pt2.y);
            const CGePoint2d b = a + m_vDepth;
            // C keeps B's x and moves by pt1.y - pt2.y; e.g. A = (3, 0), depth (1, 2), pt1.y = 10,
            // pt2.y = 0: B = (4, 2), C = (4, 12).
            const CGePoint2d c(b.x, b.y + m_pt1.y - m_pt2.y);
            lines.push_back(Line{Px(ctx, a), Px(ctx, b), Px(ctx, c)});
        } else {
            const CGePoint2d a(m_pt1.x, v);
            const CGePoint2d b = a + m_vDepth;
            const CGePoint2d c(b.x + m_pt2.x - m_pt1.x, b.y);
            lines.push_back(Line{Px(ctx, a), Px(ctx, b), Px(ctx, c)});
        }
    }
    return lines;
}

bool CGridLines3DEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    for (const Line& l : GetLines(ctx)) {
        // Only the back-wall part B-C is tested, so a click on the floor or wall part A-B misses.
        if (shapedraw::SegmentBoxContains({l.b, l.c}, m_nOrientation == kGridVertical, 1, x, y))
            return true;
    }
    return false;
}

void CGridLines3DEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const std::vector<Line> lines = GetLines(ctx);
    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    for (const Line& l : lines) {
        dc.MoveTo(l.a);
        dc.LineTo(l.b);
        dc.MoveTo(l.b);
        dc.LineTo(l.c);
    }
}

void CGridLines3DEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    for (const Line& l : GetLines(ctx)) {
        DrawHandle(dc, l.a.x, l.a.y);
        DrawHandle(dc, l.b.x, l.b.y);
        DrawHandle(dc, l.b.x, l.b.y);
        DrawHandle(dc, l.c.x, l.c.y);
    }
}
