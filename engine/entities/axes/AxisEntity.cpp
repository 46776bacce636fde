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

CChartEntity* CAxisEntity::Clone() const
{
    return new CAxisEntity(*this);
}

const char* CAxisEntity::GetClassName() const
{
    return "CAxisEntity";
}

bool CAxisEntity::IsVertical() const
{
    return std::fabs(m_pt1.x - m_pt2.x) < 1e-20;
}

// ---- Geometry -----------------------------------------------------------------------------------

void CAxisEntity::AddTicks(std::vector<Tick>& ticks, double dStep, double dLength, int nType) const
{
    if (nType < kTickPositive || nType > kTickCross) return;
    const double x1 = m_pt1.x;
    const double y1 = m_pt1.y;
    const bool bVertical = IsVertical();
    // Offsets across the axis of the tick's two ends.
    const double lo = nType == kTickPositive ? 0.0 : -dLength;
    const double hi = nType == kTickNegative ? 0.0 : dLength;
    for (double v : shapedraw::StepValues(m_dStart, m_dEnd, dStep)) {
        if (bVertical)
            ticks.push_back(Tick{CGePoint2d(x1 + lo, v), CGePoint2d(x1 + hi, v)});
        else if (nType == kTickPositive)
            ticks.push_back(Tick{CGePoint2d(v, y1), CGePoint2d(v, y1 + dLength)});
        else if (nType == kTickNegative)
            ticks.push_back(Tick{CGePoint2d(v, y1), CGePoint2d(v, y1 - dLength)});
        else
            ticks.push_back(Tick{CGePoint2d(v, y1 + dLength), CGePoint2d(v, y1 - dLength)});
    }
}

std::vector<CAxisEntity::Tick> CAxisEntity::GetTicks() const
{
    std::vector<Tick> ticks;
    AddTicks(ticks, m_dMajorStep, m_dMajorLength, m_nMajorType);
    AddTicks(ticks, m_dMinorStep, m_dMinorLength, m_nMinorType);
    return ticks;
}

void CAxisEntity::GetBoundingBox(CGeBox2d& box) const
{
    double xMin = std::min(m_pt1.x, m_pt2.x);
    double xMax = std::max(m_pt1.x, m_pt2.x);
    double yMin = std::min(m_pt1.y, m_pt2.y);
    double yMax = std::max(m_pt1.y, m_pt2.y);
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

CAxisEntity::PixelAxis CAxisEntity::GetPixelAxis(const CPaintContext& ctx) const
{
    PixelAxis px;
    px.line = GetPixelEnds(ctx);
    for (const Tick& t : GetTicks())
        px.ticks.push_back(shapedraw::PixelSegment{Px(ctx, t.from), Px(ctx, t.to)});
    CGeBox2d box;
    GetBoundingBox(box);
    px.box = shapedraw::PixelBoxOf(box, ctx);
    return px;
}

bool CAxisEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    return shapedraw::RectContains(GetPixelAxis(ctx).box, x, y);
}

// ---- Drawing ------------------------------------------------------------------------------------

void CAxisEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    const PixelAxis px = GetPixelAxis(ctx);
    DrawSegment(dc, px.line, nMode);
    // With the border hidden the ticks are drawn with the null pen: nothing shows.
    if (!IsBorderShown()) return;

    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    for (const shapedraw::PixelSegment& t : px.ticks) {
        dc.MoveTo(t.a);
        dc.LineTo(t.b);
    }
}
