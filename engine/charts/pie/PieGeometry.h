// Geometry shared by the 2-D and 3-D pies: the sweeps of one series row, laid out from twelve
// o'clock counter-clockwise, the label anchor in the middle of a sector's arc and the label box
// placed outward from it.
#pragma once

#include <vector>

#include "geodra/gepoint2d.h"

class CChartModel;

namespace chartpie {

// The sectors of series row `row` on the circle of radius r about the world origin: bounds[0] is
// twelve o'clock and sector i runs counter-clockwise from bounds[i] to bounds[i + 1], each end
// the previous one turned by the sector's sweep; sweeps[i] = |v[row][i]| x 2pi / total. Returns
// false, with both lists empty, when the absolute total is 0 (no sweep is defined).
bool LayOutSectors(const CChartModel& m, int row, double r, std::vector<CGePoint2d>& bounds,
                   std::vector<double>& sweeps);

// The middle of the arc of a sector with that start point and sweep about centre (also for a
// sector wider than a half circle, and opposite the start for a full circle).
CGePoint2d ArcMiddle(const CGePoint2d& centre, const CGePoint2d& start, double sweep);

// A label box of width w and height h at the anchor, reaching away from the pie's centre (the
// world origin): to the right of the anchor on the right half, to the left on the left half,
// upward on the upper half, downward on the lower half.
struct Box {
    double left, top, right, bottom;
};
Box OutwardBox(const CGePoint2d& anchor, double w, double h);

}  // namespace chartpie
