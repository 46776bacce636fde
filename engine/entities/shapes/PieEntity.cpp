#include "engine/entities/shapes/PieEntity.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/geangle.h"
#include "geodra/gebox2d.h"
#include "geodra/gevector2d.h"

using shapedraw::Px;

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// A slice this close to a full turn is the whole disc (drawn, hit and resized as one).
constexpr double kFullTurnSlack = 1e-9;
// How far short of a full turn a resized whole pie ends (well inside the slack above).
constexpr double kFullTurnGap = 1e-10;

CGePoint2d Midpoint(const CGePoint2d& a, const CGePoint2d& b)
{
    return CGePoint2d((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
}

}  // namespace

CPieEntity::CPieEntity(const CGePoint2d& centre, const CGePoint2d& start, const CGePoint2d& end)
    : m_ptCentre(centre),
      m_ptStart(start),
      m_ptEnd(end)
{
}

CPieEntity::CPieEntity(const CPieEntity& other) = default;

std::unique_ptr<CChartEntity> CPieEntity::Clone() const
{
    return std::make_unique<CPieEntity>(*this);
}

const char* CPieEntity::GetClassName() const
{
    return "CPieEntity";
}

// ---- Geometry -----------------------------------------------------------------------------------

CPieEntity::Slice CPieEntity::GetSlice() const
{
    Slice s{GetRadius(), GetAngleToXAxis(m_ptCentre, m_ptStart),
            GetAngleToXAxis(m_ptCentre, m_ptEnd), false, false};
    // A zero value leaves the end on the start; the only value of a pie turns the start by a
    // full turn, which rounding may bring back to the very same direction.
    if (s.a1 == s.a2) {
        s.bEmpty = m_ptStart.IsSame(m_ptEnd) != 0;
        s.bFull = !s.bEmpty;
    }
    return s;
}

double CPieEntity::Slice::Sweep() const
{
    if (bFull) return kTwoPi;
    return a2 >= a1 ? a2 - a1 : kTwoPi - (a1 - a2);
}

bool CPieEntity::Slice::IsWhole() const
{
    return Sweep() > kTwoPi - kFullTurnSlack;
}

bool CPieEntity::Slice::Contains(double a) const
{
    if (IsWhole()) return true;
    if (a1 > a2) return a >= a1 || a <= a2;
    return a1 < a && a < a2;
}

double CPieEntity::GetSweepAngle() const
{
    return AngleTwoVector(m_ptStart.AsVector() - m_ptCentre.AsVector(),
                          m_ptEnd.AsVector() - m_ptCentre.AsVector());
}

CGePoint2d CPieEntity::GetArcMidpoint() const
{
    // Along the bisector: the same point as the chord's middle (reflected through the centre
    // when it falls outside the slice) pushed out to the arc, but also well defined for a
    // full turn, whose chord has no middle direction.
    const Slice s = GetSlice();
    const double a = s.a1 + s.Sweep() / 2.0;
    return m_ptCentre.MoveBy(CGePoint2d(m_ptCentre.x + std::cos(a), m_ptCentre.y + std::sin(a)),
                             s.r);
}

void CPieEntity::GetBoundingBox(CGeBox2d& box) const
{
    const Slice s = GetSlice();
    box.Set(static_cast<float>(std::min(m_ptStart.x, m_ptEnd.x)),
            static_cast<float>(std::min(m_ptStart.y, m_ptEnd.y)),
            static_cast<float>(std::max(m_ptStart.x, m_ptEnd.x)),
            static_cast<float>(std::max(m_ptStart.y, m_ptEnd.y)));
    // A slice of no sweep is only its edge.
    if (s.bEmpty) return;
    const double cx = m_ptCentre.x;
    const double cy = m_ptCentre.y;
    auto include = [&box](double x, double y) {
        box.ExpandBy(Vec2<float>{static_cast<float>(x), static_cast<float>(y)});
    };
    if (s.a1 >= s.a2 || s.IsWhole()) include(cx + s.r, cy);
    const double extremes[3][2] = {{cx, cy + s.r}, {cx - s.r, cy}, {cx, cy - s.r}};
    for (int k = 1; k <= 3; ++k) {
        if (s.Contains(k * std::numbers::pi / 2.0)) include(extremes[k - 1][0], extremes[k - 1][1]);
    }
}

CPieEntity::PixelSlice CPieEntity::GetPixelSlice(const CPaintContext& ctx) const
{
    const Slice s = GetSlice();
    PixelSlice px{};
    px.centre = Px(ctx, m_ptCentre);
    px.start = Px(ctx, m_ptStart);
    px.end = Px(ctx, m_ptEnd);
    const POINT c1 = Px(ctx, m_ptCentre.x - s.r, m_ptCentre.y + s.r);
    const POINT c2 = Px(ctx, m_ptCentre.x + s.r, m_ptCentre.y - s.r);
    px.box = RECT{c1.x, c1.y, c2.x, c2.y};
    px.drawnEnd = px.end;
    // A full turn must not fall apart into a sliver when truncation splits its two radials.
    if (s.IsWhole()) px.drawnEnd = px.start;
    // Identical radials make a whole disc; for a slice of (nearly) no sweep that would cover
    // the pie, so such a slice draws nothing.
    px.bDrawn = !(s.bEmpty || (px.start.x == px.drawnEnd.x && px.start.y == px.drawnEnd.y &&
                               s.Sweep() < std::numbers::pi));
    px.arcMid = Px(ctx, GetArcMidpoint());
    px.midStart = Px(ctx, Midpoint(m_ptCentre, m_ptStart));
    px.midEnd = Px(ctx, Midpoint(m_ptCentre, m_ptEnd));
    return px;
}

// ---- Hit testing --------------------------------------------------------------------------------

bool CPieEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    const CGePoint2d w = ctx.PixelToWorld(POINT{x, y});
    const Slice s = GetSlice();
    return !s.bEmpty && m_ptCentre.Distance(w) <= s.r && s.Contains(GetAngleToXAxis(m_ptCentre, w));
}

// ---- Drawing ------------------------------------------------------------------------------------

void CPieEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const PixelSlice px = GetPixelSlice(ctx);
    if (!px.bDrawn) return;

    CEntityDrawFrame frame(dc, *this, nMode, CEntityDrawFrame::kFilled);
    frame.SelectPenAndBrush();
    dc.Pie(px.box.left, px.box.top, px.box.right, px.box.bottom, px.start.x, px.start.y,
           px.drawnEnd.x, px.drawnEnd.y);
}

void CPieEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const int nState = GetSelectionState();
    if (nState != kSelSingle && nState != kSelSeries) return;
    const PixelSlice px = GetPixelSlice(ctx);
    DrawHandle(dc, px.arcMid.x, px.arcMid.y);
    if (nState != kSelSingle) return;
    for (const POINT& p : {px.midStart, px.midEnd, px.centre, px.start, px.end})
        DrawHandle(dc, p.x, p.y);
}

// ---- Moving and reshaping -----------------------------------------------------------------------

void CPieEntity::Translate(double dx, double dy)
{
    m_ptCentre = m_ptCentre.Offset(dx, dy);
    m_ptStart = m_ptStart.Offset(dx, dy);
    m_ptEnd = m_ptEnd.Offset(dx, dy);
}

void CPieEntity::MoveBy(const CGeVector2d& v)
{
    Translate(v.x, v.y);
}

void CPieEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    const CGePoint2d d = q - p;
    m_ptCentre = m_ptCentre.Offset(d);
    m_ptStart = m_ptStart.Offset(d);
    m_ptEnd = m_ptEnd.Offset(d);
}

void CPieEntity::PullOut(double dDistance)
{
    if (std::fabs(dDistance) < 1e-20) return;
    const CGePoint2d mid = GetArcMidpoint();
    const CGePoint2d n = m_ptCentre.MoveBy(mid, dDistance);
    const double ux = mid.x - m_ptCentre.x;
    const double uy = mid.y - m_ptCentre.y;
    const double ax = n.x - m_ptCentre.x;
    const double ay = n.y - m_ptCentre.y;
    const bool bOutwards = ux * ax >= 0.0 && uy * ay >= 0.0;
    const bool bSameQuadrant = n.x * m_ptCentre.x > 0.0 && n.y * m_ptCentre.y > 0.0;
    if (bOutwards || bSameQuadrant)
        Translate(ax, ay);
    else  // pushed past the pie's common centre: stop exactly on it
        Translate(-m_ptCentre.x, -m_ptCentre.y);
}

void CPieEntity::ResizeAtArc(double dRadius)
{
    // The sweep from the slice's own angles: GetSweepAngle rounds a turn just short of a full
    // one to 0.
    const double s = GetSlice().Sweep();
    const bool bFull = GetSlice().IsWhole();
    const CGePoint2d a = GetArcMidpoint();
    const CGePoint2d n = m_ptCentre.MoveBy(a, GetRadius() - dRadius);
    if (bFull) {
        // Turned by a full turn the end would land on either side of the start by rounding,
        // and just past it reads as a sliver. Stop a hair short instead: still a full turn to
        // Draw and HitTest, and the arc's middle stays opposite the start.
        m_ptStart = a.Rotate(n, std::numbers::pi);
        m_ptEnd = m_ptStart.Rotate(n, kTwoPi - kFullTurnGap);
    } else {
        m_ptEnd = a.Rotate(n, s / 2.0);
        m_ptStart = a.Rotate(n, kTwoPi - s / 2.0);
    }
    m_ptCentre = n;
}
