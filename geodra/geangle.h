// The two angle functions, radians, in [0, 2pi).
#pragma once

#include "geodra/export.h"
#include "geodra/gepoint2d.h"
#include "geodra/gevector2d.h"

// Direction angle of the segment p -> q; 0 when the points are closer than 1e-30.
GEODRA_API double GetAngleToXAxis(const CGePoint2d& p, const CGePoint2d& q);
// The positive-sense turn from v to w; 0 when either has zero length.
GEODRA_API double AngleTwoVector(const CGeVector2d& v, const CGeVector2d& w);
