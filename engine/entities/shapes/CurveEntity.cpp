/*
 * Holds the smooth curve's owned array of world points, converts them to client pixels through the
 * paint context on demand, and uses those pixels both to hit-test against the polyline through
 * them and to draw through the curve library. Copying makes a new array; moving shifts each point
 * in place. Drawing and selection return early when there are no points.
 */
#include "engine/entities/shapes/CurveEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/gebox2d.h"
#include "geodra/gevector2d.h"

#include "splinox/splinox.h"

using shapedraw::Px;

namespace {

// Distance from pixel p to the pixel segment a-b.
double DistanceToSegment(double px, double py, const POINT& a, const POINT& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = 0.0;
    // The projection onto the segment is clamped to the segment's ends, and a zero-length segment
    // keeps t at 0 and measures to a. For example, with a=(0,0), b=(10,0) and p=(15,3), t=1.5 is
    // clamped to 1, giving hypot(5,3)≈5.83.
    if (len2 > 0.0) t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0);
    return std::hypot(px - (a.x + t * dx), py - (a.y + t * dy));
}

}  // namespace

CCurveEntity::CCurveEntity(CGePoint2d* pPoints, int nCount, bool bShowMarkers)
    : CSeriesLineEntity(CGePoint2d(), CGePoint2d(), bShowMarkers),
      m_nCount(pPoints && nCount > 0 ? nCount : 0),
      m_pPoints(pPoints)
{
}

CCurveEntity::CCurveEntity(const CCurveEntity& other)
    : CSeriesLineEntity(other),
      m_nCount(other.m_nCount),
      m_pPoints(nullptr)
{
    // An empty source leaves the copy's pointer null, so the destructor's delete[] does nothing.
    if (m_nCount > 0) {
        m_pPoints = new CGePoint2d[m_nCount];
        std::copy(other.m_pPoints, other.m_pPoints + m_nCount, m_pPoints);
    }
}

CCurveEntity::~CCurveEntity()
{
    delete[] m_pPoints;
}

std::unique_ptr<CChartEntity> CCurveEntity::Clone() const
{
    return std::make_unique<CCurveEntity>(*this);
}

const char* CCurveEntity::GetClassName() const
{
    return "CCurveEntity";
}

// ---- Geometry -----------------------------------------------------------------------------------

std::vector<POINT> CCurveEntity::GetPixelPoints(const CPaintContext& ctx) const
{
    std::vector<POINT> pts;
    pts.reserve(static_cast<size_t>(m_nCount));
    for (int i = 0; i < m_nCount; ++i) pts.push_back(Px(ctx, m_pPoints[i]));
    return pts;
}

void CCurveEntity::GetBoundingBox(CGeBox2d& box) const
{
    if (m_nCount <= 0) return;
    // Seeding with the first point replaces whatever the box held before, rather than growing it.
    box.Set(static_cast<float>(m_pPoints[0].x), static_cast<float>(m_pPoints[0].y),
            static_cast<float>(m_pPoints[0].x), static_cast<float>(m_pPoints[0].y));
    for (int i = 1; i < m_nCount; ++i)
        box.ExpandBy(
            Vec2<float>{static_cast<float>(m_pPoints[i].x), static_cast<float>(m_pPoints[i].y)});
}

bool CCurveEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    const std::vector<POINT> pts = GetPixelPoints(ctx);
    if (pts.empty()) return false;
    // A lone point is tested as a zero-length segment, so it hits within 3 pixels of that point.
    if (pts.size() == 1) return DistanceToSegment(x, y, pts[0], pts[0]) <= kHitTolerance;
    for (size_t i = 1; i < pts.size(); ++i) {
        if (DistanceToSegment(x, y, pts[i - 1], pts[i]) <= kHitTolerance) return true;
    }
    return false;
}

// ---- Drawing ------------------------------------------------------------------------------------

void CCurveEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    GDIplusStartup();
    if (m_nCount <= 0) return;
    const std::vector<POINT> pts = GetPixelPoints(ctx);

    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    // Diamonds are drawn only in the normal mode, before the curve itself.
    if (m_bShowMarkers && nMode == kDrawNormal)
        shapedraw::DrawDiamonds(dc, pts.data(), m_nCount, GetLineColorRef());
    // The curve library draws solid, one pixel wide, whatever the pen and mode.
    Splinox(dc.GetSafeHdc(), GetLineColorRef(), pts.data(), m_nCount);
}

void CCurveEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    const int nState = GetSelectionState();
    if (m_nCount <= 0 || (nState != kSelSingle && nState != kSelSeries)) return;
    const std::vector<POINT> pts = GetPixelPoints(ctx);
    // Single selection puts a handle on every point. Series selection puts one only on the first
    // point.
    const size_t n = nState == kSelSingle ? pts.size() : 1;
    for (size_t i = 0; i < n; ++i) DrawHandle(dc, pts[i].x, pts[i].y);
}

// ---- Moving -------------------------------------------------------------------------------------

void CCurveEntity::MoveBy(const CGeVector2d& v)
{
    for (int i = 0; i < m_nCount; ++i) m_pPoints[i] += v;
}

void CCurveEntity::MoveFromTo(const CGePoint2d& p, const CGePoint2d& q)
{
    // This is the same shift as MoveBy with the vector q - p.
    const CGePoint2d d = q - p;
    for (int i = 0; i < m_nCount; ++i) m_pPoints[i] = m_pPoints[i].Offset(d);
}
