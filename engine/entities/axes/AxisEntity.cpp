/*
 * Builds an axis line and its tick marks in world coordinates and turns them into pixels for
 * drawing, hit testing and layout. ForEachTick walks the step values once for the major ticks and
 * once for the minor ticks, so GetTicks, GetPixelAxis and Draw all see the same ticks in the same
 * order. The hit area is the line's box widened by the major tick length across the axis, in
 * pixels. Drawing strokes the line, then the ticks with the entity's pen.
 */
#include "engine/entities/axes/AxisEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/gebox2d.h"

using shapedraw::Px;

CAxisEntity::CAxisEntity(const CGePoint2d& point1, const CGePoint2d& point2, double dEnd,
                         double dStart, double dMajorStep, double dMinorStep, double dMajorLength,
                         double dMinorLength, int nMajorType, int nMinorType)
    : CLineEntity(point1, point2),
      m_dEnd(dEnd),
      m_dStart(dStart),
      m_dMajorStep(dMajorStep),
      m_dMinorStep(dMinorStep),
      m_dMajorLength(dMajorLength),
      m_dMinorLength(dMinorLength),
      m_nMajorType(nMajorType),
      m_nMinorType(nMinorType)
{
}

CAxisEntity::CAxisEntity(const CAxisEntity& other) = default;

std::unique_ptr<CChartEntity> CAxisEntity::Clone() const
{
    return std::make_unique<CAxisEntity>(*this);
}

const char* CAxisEntity::GetClassName() const
{
    return "CAxisEntity";
}

bool CAxisEntity::IsVertical() const
{
    // Ends whose x differ by less than 1e-20 count as vertical; any other axis, sloped ones too,
    // gets horizontal ticks placed at x = value on the first end's y.
    return std::fabs(m_pt1.x - m_pt2.x) < 1e-20;
}

// ---- Geometry -----------------------------------------------------------------------------------

template <typename Fn>
void CAxisEntity::ForEachTick(double dStep, double dLength, int nType, Fn&& fn) const
{
    // A type outside 1..3, kTickNone included, gives no ticks of that kind.
    if (nType < kTickPositive || nType > kTickCross) return;
    const double x1 = m_pt1.x;
    const double y1 = m_pt1.y;
    const bool bVertical = IsVertical();
    // Offsets across the axis of the tick's two ends.
    const double lo = nType == kTickPositive ? 0.0 : -dLength;
    const double hi = nType == kTickNegative ? 0.0 : dLength;
    for (double v : shapedraw::StepValues(m_dStart, m_dEnd, dStep)) {
        // A vertical axis puts each tick at y = value across x; a horizontal one at x = value
        // across y, spanning the same offsets as lo and hi.
        if (bVertical)
            fn(Tick{CGePoint2d(x1 + lo, v), CGePoint2d(x1 + hi, v)});
        else if (nType == kTickPositive)
            fn(Tick{CGePoint2d(v, y1), CGePoint2d(v, y1 + dLength)});
        else if (nType == kTickNegative)
            fn(Tick{CGePoint2d(v, y1), CGePoint2d(v, y1 - dLength)});
        else
            fn(Tick{CGePoint2d(v, y1 + dLength), CGePoint2d(v, y1 - dLength)});
    }
}

template <typename Fn>
void CAxisEntity::ForEachTick(Fn&& fn) const
{
    // Majors first, so the minor ticks are stroked after them.
    ForEachTick(m_dMajorStep, m_dMajorLength, m_nMajorType, fn);
    ForEachTick(m_dMinorStep, m_dMinorLength, m_nMinorType, fn);
}

std::vector<CAxisEntity::Tick> CAxisEntity::GetTicks() const
{
    std::vector<Tick> ticks;
    ForEachTick([&ticks](const Tick& t) { ticks.push_back(t); });
    return ticks;
}

void CAxisEntity::GetBoundingBox(CGeBox2d& box) const
{
    double xMin = std::min(m_pt1.x, m_pt2.x);
    double xMax = std::max(m_pt1.x, m_pt2.x);
    double yMin = std::min(m_pt1.y, m_pt2.y);
    double yMax = std::max(m_pt1.y, m_pt2.y);
    // Only the major length widens the box, on both sides whatever the tick type.
    if (IsVertical()) {
        xMin -= m_dMajorLength;
        xMax += m_dMajorLength;
    } else {
        yMin -= m_dMajorLength;
        yMax += m_dMajorLength;
    }
    box.Set(static_cast<float>(xMin), static_cast<float>(yMin), static_cast<float>(xMax),
            static_cast<float>(yMax));
}

RECT CAxisEntity::GetPixelBox(const CPaintContext& ctx) const
{
    CGeBox2d box;
    GetBoundingBox(box);
    return shapedraw::PixelBoxOf(box, ctx);
}

CAxisEntity::PixelAxis CAxisEntity::GetPixelAxis(const CPaintContext& ctx) const
{
    PixelAxis px;
    px.line = GetPixelEnds(ctx);
    // Pixel ticks keep the order of GetTicks: majors, then minors.
    ForEachTick([&](const Tick& t) {
        px.ticks.push_back(shapedraw::PixelSegment{Px(ctx, t.from), Px(ctx, t.to)});
    });
    px.box = GetPixelBox(ctx);
    return px;
}

bool CAxisEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    return shapedraw::RectContains(GetPixelBox(ctx), x, y);
}

// ---- Drawing ------------------------------------------------------------------------------------

void CAxisEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    DrawSegment(dc, GetPixelEnds(ctx), nMode);
    // With the border hidden the ticks are drawn with the null pen: nothing shows.
    if (!IsBorderShown()) return;

    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    // Ticks closer than a pixel repeat the same stroke; with the copy mode drawing it again
    // changes nothing.
    const bool bSkipRepeats = dc.GetROP2() == R2_COPYPEN;
    // bAny keeps the first tick from being compared with the zeroed last segment.
    bool bAny = false;
    shapedraw::PixelSegment last{};
    ForEachTick([&](const Tick& t) {
        const shapedraw::PixelSegment s{Px(ctx, t.from), Px(ctx, t.to)};
        // Only the tick just before is compared, so a minor tick on the pixel of a major one is
        // still drawn; it follows the last major tick, not the matching one.
        if (bSkipRepeats && bAny && last.a.x == s.a.x && last.a.y == s.a.y && last.b.x == s.b.x &&
            last.b.y == s.b.y)
            return;
        bAny = true;
        last = s;
        dc.MoveTo(s.a);
        dc.LineTo(s.b);
    });
}
