// Private to the library: the point rules shared by CGePoint2d and CPoint2D, on plain doubles,
// so the two classes give identical results by construction. Not part of the installed API.
#pragma once

#include <cmath>

namespace geodra_detail {

inline constexpr double kPointCoincidence = 1e-28;
inline constexpr double kDegenerateLength = 1e-30;
inline constexpr double kFullTurn = 6.283185307179586;

inline double Distance(double x0, double y0, double x1, double y1)
{
    const double dx = x0 - x1;
    const double dy = y0 - y1;
    return std::sqrt(dx * dx + dy * dy);
}

// Direction angle of the segment p -> q in [0, 2pi) ("Direction angle").
inline double AngleToXAxis(double px, double py, double qx, double qy)
{
    const double L = Distance(px, py, qx, qy);
    if (L < kDegenerateLength) return 0.0;
    const double dx = qx - px;
    const double dy = qy - py;
    double c = dx / L;
    // Only reachable when the squares overflowed or NaN came in; keeps acos in its domain.
    if (c > 1.0)
        c = 1.0;
    else if (c < -1.0)
        c = -1.0;
    const double a = std::acos(c);
    if (dy / L >= 0.0) return a;
    const double r = kFullTurn - a;
    // acos(c) can be 0 for a tiny negative dy (c rounds to 1): 2pi itself is outside [0, 2pi).
    return r >= kFullTurn ? 0.0 : r;
}

inline void Rotate(double x, double y, double cx, double cy, double a, double& ox, double& oy)
{
    const double C = std::cos(a);
    const double S = std::sin(a);
    ox = cx + C * (x - cx) - S * (y - cy);
    oy = cy + S * (x - cx) + C * (y - cy);
}

inline void Mirror(double x, double y, double p1x, double p1y, double p2x, double p2y, double& ox,
                   double& oy)
{
    if (!(Distance(p1x, p1y, p2x, p2y) > kDegenerateLength)) {  // coincident (or NaN): unchanged
        ox = x;
        oy = y;
        return;
    }
    const double t = AngleToXAxis(p1x, p1y, p2x, p2y);
    const double c = std::cos(t);
    const double s = std::sin(t);
    const double C2 = c * c - s * s;
    const double S2 = 2.0 * s * c;
    ox = p1x + C2 * (x - p1x) + S2 * (y - p1y);
    oy = p1y + S2 * (x - p1x) - C2 * (y - p1y);
}

inline void MoveBy(double x, double y, double tx, double ty, double d, double& ox, double& oy)
{
    const double Dx = tx - x;
    const double Dy = ty - y;
    const double L = std::sqrt(Dx * Dx + Dy * Dy);
    if (L == 0.0) {  // the target is this point: no direction, stay put
        ox = x;
        oy = y;
        return;
    }
    const double k = d / L;
    ox = x + k * Dx;
    oy = y + k * Dy;
}

}  // namespace geodra_detail
