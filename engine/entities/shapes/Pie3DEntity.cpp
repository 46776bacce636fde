#include "engine/entities/shapes/Pie3DEntity.h"

#include <numbers>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/geangle.h"

using shapedraw::Px;

CPie3DEntity::CPie3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                           const CGePoint2d& start, const CGePoint2d& end, const CGeVector2d& depth)
    : CRectEntity(corner1, corner2),
      m_ptStart(start),
      m_ptEnd(end),
      m_vDepth(depth)
{
}

CPie3DEntity::CPie3DEntity(const CPie3DEntity& other) = default;

std::unique_ptr<CChartEntity> CPie3DEntity::Clone() const
{
    return std::make_unique<CPie3DEntity>(*this);
}

const char* CPie3DEntity::GetClassName() const
{
    return "CPie3DEntity";
}

void CPie3DEntity::GetBoundingBox(CGeBox2d&) const {}

bool CPie3DEntity::HitTest(int, int, const CPaintContext&) const
{
    return false;
}

void CPie3DEntity::DrawSelection(CDeviceContext&, const CPaintContext&) {}

void CPie3DEntity::MoveBy(const CGeVector2d& v)
{
    CRectEntity::MoveBy(v);
    m_ptStart += v;
    m_ptEnd += v;
}

void CPie3DEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    CRectEntity::MoveFromTo(p, q);
    const CGePoint2d d = q - p;
    m_ptStart = m_ptStart.Offset(d);
    m_ptEnd = m_ptEnd.Offset(d);
}

COLORREF CPie3DEntity::RimColor(COLORREF rgbFill)
{
    const double r = GetRValue(rgbFill);
    const double g = GetGValue(rgbFill);
    const double b = GetBValue(rgbFill);
    const double cb = 0.5 * b - (0.1687 * r + 0.3313 * g) + 128.0;
    const double cr = 0.5 * r - 0.4187 * g - 0.0813 * b + 128.0;
    double y = (0.299 * r + 0.587 * g + 0.114 * b) * 0.5;
    if (y < 0.0) y = 0.0;
    auto channel = [](double v) -> DWORD {
        const long n = static_cast<long>(v);  // truncation toward zero
        return n < 0 ? 0u : static_cast<DWORD>(n) & 0xFFu;
    };
    const DWORD r2 = channel(y + 1.402 * (cr - 128.0));
    const DWORD g2 = channel(y - 0.34413 * (cb - 128.0) - 0.71414 * (cr - 128.0));
    const DWORD b2 = channel(y + 1.772 * (cb - 128.0));
    return r2 | (g2 << 8) | (b2 << 16);
}

CPie3DEntity::Shape CPie3DEntity::GetShape(const CPaintContext& ctx) const
{
    const CGePoint2d c((m_pt1.x + m_pt2.x) * 0.5, (m_pt1.y + m_pt2.y) * 0.5);
    const CGePoint2d left(m_pt1.x, c.y);
    const CGePoint2d right(m_pt2.x, c.y);
    const CGePoint2d& s = m_ptStart;
    const CGePoint2d& e = m_ptEnd;

    Shape sh{};
    const PixelBox box = GetPixelBox(ctx);
    const POINT p1 = box.corner1;
    const POINT p2 = box.corner2;
    sh.top = RECT{p1.x, p1.y, p2.x, p2.y};
    const POINT q1 = Px(ctx, m_pt1 + m_vDepth);
    const POINT q2 = Px(ctx, m_pt2 + m_vDepth);
    sh.bottom = RECT{q1.x, q1.y, q2.x, q2.y};
    sh.start = Px(ctx, s);
    sh.end = Px(ctx, e);
    sh.drawnEnd = sh.end;
    sh.baseLeft = POINT{p1.x, p2.y};
    sh.baseRight = POINT{p2.x, p2.y};
    // Identical radials make whole ellipses; a slice of (nearly) no sweep would then cover the
    // pie, so it shows nothing.
    const double a1 = GetAngleToXAxis(c, s);
    const double a2 = GetAngleToXAxis(c, e);
    const double sweep = a2 >= a1 ? a2 - a1 : 2.0 * std::numbers::pi - (a1 - a2);
    if (sh.start.x == sh.end.x && sh.start.y == sh.end.y) {
        // Coinciding points are a zero value; the same direction otherwise a full turn.
        sh.bEmpty = s.IsSame(e) || (a2 > a1 && sweep < std::numbers::pi);
    }
    // A full turn must not fall apart into a sliver when truncation splits its two radials.
    if (a1 != a2 && sweep > 2.0 * std::numbers::pi - 1e-9) sh.drawnEnd = sh.start;

    // The part of the side that faces the viewer: the front half of the ellipse (y below C).
    const CGePoint2d* a = nullptr;
    const CGePoint2d* b = nullptr;
    if (s.y < c.y && e.y < c.y) {
        a = &s;
        b = &e;
    } else if (s.x <= c.x && s.y >= c.y && e.x >= c.x && e.y >= c.y) {
        a = &left;
        b = &right;
    } else if (s.x <= c.x && s.y >= c.y && e.y < c.y) {
        a = &left;
        b = &e;
    } else if (e.x >= c.x && e.y >= c.y && s.y < c.y) {
        a = &s;
        b = &right;
    }
    sh.bRim = a != nullptr;
    if (sh.bRim) {
        sh.rimA = Px(ctx, *a);
        sh.rimB = Px(ctx, *b);
        sh.rimA2 = Px(ctx, *a + m_vDepth);
        sh.rimB2 = Px(ctx, *b + m_vDepth);
    }
    return sh;
}

void CPie3DEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const Shape sh = GetShape(ctx);
    if (sh.bEmpty) return;

    const CBrush rim(RimColor(GetFillColorRef()));
    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectPenAndBrush();

    if (sh.bRim) {
        // The side is filled as a chord of the base and the quadrilateral above it. Their
        // straight edges are no edges of the side: in mode 0 they are drawn in the rim colour,
        // so the side shows only its vertical edges and the base's curved outline. The outline
        // modes have no rim brush: the rim takes the mode's brush and pen.
        const CPen rimPen(PS_SOLID, 1, RimColor(GetFillColorRef()));
        if (nMode == kDrawNormal) {
            dc.SelectObject(&rim);
            dc.SelectObject(&rimPen);
        }
        dc.Chord(sh.bottom.left, sh.bottom.top, sh.bottom.right, sh.bottom.bottom, sh.rimA2.x,
                 sh.rimA2.y, sh.rimB2.x, sh.rimB2.y);
        const POINT quad[4] = {sh.rimA, sh.rimA2, sh.rimB2, sh.rimB};
        dc.Polygon(quad, 4);
        frame.SelectPenAndBrush();
        dc.MoveTo(sh.rimA);
        dc.LineTo(sh.rimA2);
        dc.MoveTo(sh.rimB2);
        dc.LineTo(sh.rimB);
    }
    dc.Pie(sh.top.left, sh.top.top, sh.top.right, sh.top.bottom, sh.start.x, sh.start.y,
           sh.drawnEnd.x, sh.drawnEnd.y);
    dc.Arc(sh.bottom.left, sh.bottom.top, sh.bottom.right, sh.bottom.bottom, sh.baseLeft.x,
           sh.baseLeft.y, sh.baseRight.x, sh.baseRight.y);
}
