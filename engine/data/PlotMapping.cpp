#include "engine/data/PlotMapping.h"

#include <cmath>

#include "geodra/gebox2d.h"

namespace {

// trunc toward zero into a pixel coordinate. Values beyond +-2^27 (a degenerate mapping, or
// values near the ends of the double range) are clamped: shapes add a few pixels around their
// points in 32-bit arithmetic, which must not overflow.
constexpr double kPixelLimit = 134217727.0;

LONG ToPixel(double v)
{
    // The limit is a whole number, so v reaches it exactly when trunc(v) does; within it the
    // conversion truncates towards zero by itself.
    if (!(v == v)) return 0;
    if (v >= kPixelLimit) return static_cast<LONG>(kPixelLimit);
    if (v <= -kPixelLimit) return -static_cast<LONG>(kPixelLimit);
    return static_cast<LONG>(v);
}

}  // namespace

CPlotMapping::CPlotMapping(double dUnitsPerPixelX, double dUnitsPerPixelY, int nPixelOriginX,
                           int nPixelOriginY, double dWorldOriginX, double dWorldOriginY)
    : m_dUnitsPerPixelX(dUnitsPerPixelX),
      m_dUnitsPerPixelY(dUnitsPerPixelY),
      m_dWorldOriginX(dWorldOriginX),
      m_dWorldOriginY(dWorldOriginY),
      m_nPixelOriginX(nPixelOriginX),
      m_nPixelOriginY(nPixelOriginY)
{
}

POINT CPlotMapping::WorldToPixel(double wx, double wy) const
{
    POINT pt;
    pt.x = ToPixel(ExactPixelX(wx));
    pt.y = ToPixel(ExactPixelY(wy));
    return pt;
}

void CPlotMapping::PixelToWorld(int px, int py, double& wx, double& wy) const
{
    wx = (px - m_nPixelOriginX) * m_dUnitsPerPixelX + m_dWorldOriginX;
    wy = (m_nPixelOriginY - py) * m_dUnitsPerPixelY + m_dWorldOriginY;
}

CGePoint2d CPlotMapping::PixelToWorld(const POINT& pt) const
{
    double wx = 0.0;
    double wy = 0.0;
    PixelToWorld(pt.x, pt.y, wx, wy);
    return CGePoint2d(wx, wy);
}

RECT CPlotMapping::WorldBoxToRect(const CGeBox2d& box) const
{
    const POINT p1 = WorldToPixel(box.xMin(), box.yMax());
    const POINT p2 = WorldToPixel(box.xMax(), box.yMin());
    return RECT{p1.x, p1.y, p2.x, p2.y};
}

CGeBox2d CPlotMapping::RectToWorldBox(const RECT& rc) const
{
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    PixelToWorld(rc.left, rc.top, x1, y1);
    PixelToWorld(rc.right, rc.bottom, x2, y2);
    return CGeBox2d(static_cast<float>(x1), static_cast<float>(y2), static_cast<float>(x2),
                    static_cast<float>(y1));
}
