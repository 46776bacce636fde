/*
 * Lays out one axis's gridlines in pixels over the entity's box and draws, hit-tests and marks
 * them, each through GetLines. For each step value, a vertical line runs at x = value from pt2.y
 * to pt1.y, and a horizontal one runs at y = value from pt1.x to pt2.x. Other orientations give no
 * lines, so nothing is drawn or hit.
 */
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/EntityDrawFrame.h"

using shapedraw::Px;

CGridLinesEntity::CGridLinesEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                                   double dEnd, double dStart, double dStep, int nOrientation)
    : CRectEntity(corner1, corner2),
      m_dEnd(dEnd),
      m_dStart(dStart),
      m_dStep(dStep),
      m_nOrientation(nOrientation)
{
}

CGridLinesEntity::CGridLinesEntity(const CGridLinesEntity& other) = default;

std::unique_ptr<CChartEntity> CGridLinesEntity::Clone() const
{
    return std::make_unique<CGridLinesEntity>(*this);
}

const char* CGridLinesEntity::GetClassName() const
{
    return "CGridLinesEntity";
}

std::vector<shapedraw::PixelSegment> CGridLinesEntity::GetLines(const CPaintContext& ctx) const
{
    std::vector<shapedraw::PixelSegment> lines;
    if (m_nOrientation != kGridVertical && m_nOrientation != kGridHorizontal) return lines;
    for (double v : shapedraw::StepValues(m_dStart, m_dEnd, m_dStep)) {
        // E.g. value 4, pt1 = (0, 10), pt2 = (8, 0): the line runs from the pixel of (4, 0) to
        // that of (4, 10).
        if (m_nOrientation == kGridVertical)
            lines.push_back({Px(ctx, v, m_pt2.y), Px(ctx, v, m_pt1.y)});
        else
            lines.push_back({Px(ctx, m_pt1.x, v), Px(ctx, m_pt2.x, v)});
    }
    return lines;
}

bool CGridLinesEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    for (const shapedraw::PixelSegment& s : GetLines(ctx)) {
        // The orientation tells SegmentBoxContains which way the line runs, so the 1-pixel margin
        // lies across it.
        if (shapedraw::SegmentBoxContains(s, m_nOrientation == kGridVertical, 1, x, y)) return true;
    }
    return false;
}

void CGridLinesEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const std::vector<shapedraw::PixelSegment> lines = GetLines(ctx);
    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    for (const shapedraw::PixelSegment& s : lines) {
        dc.MoveTo(s.a);
        dc.LineTo(s.b);
    }
}

void CGridLinesEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    for (const shapedraw::PixelSegment& s : GetLines(ctx)) {
        DrawHandle(dc, s.a.x, s.a.y);
        DrawHandle(dc, s.b.x, s.b.y);
    }
}
