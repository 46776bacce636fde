// The world-to-pixel mapping of the entity and shape tests, in one line: world (x, y) lies at
// pixel (x / upp + nOriginX, nOriginY - y / upp); world origin 0.
#pragma once

#include "engine/data/PlotMapping.h"

inline CPlotMapping TestMapping(double upp = 1.0, int nOriginY = 200, int nOriginX = 0)
{
    return CPlotMapping(upp, upp, nOriginX, nOriginY);
}
