#include "geodra/geangle.h"

#include "geodra/point2d.h"
#include "geodra/pointmath_p.h"

double GetAngleToXAxis(const CGePoint2d& p, const CGePoint2d& q)
{
    return geodra_detail::AngleToXAxis(p.x, p.y, q.x, q.y);
}

double AngleTwoVector(const CGeVector2d& v, const CGeVector2d& w)
{
    if (v.IsZeroLength() || w.IsZeroLength()) return 0.0;
    // Measured with the CPoint2D form, as the library always did (same result as CGePoint2d's).
    const CPoint2D o(0.0, 0.0);
    const double a1 = GetAngleToXAxis(o, CPoint2D(v.x, v.y));
    const double a2 = GetAngleToXAxis(o, CPoint2D(w.x, w.y));
    if (a1 > a2) {
        const double r = geodra_detail::kFullTurn - (a1 - a2);
        // A difference below half an ulp of 2pi would round to 2pi itself, outside [0, 2pi).
        return r >= geodra_detail::kFullTurn ? 0.0 : r;
    }
    return a2 - a1;
}
