/*
 * Lays out the sectors of one series row as boundary points and sweeps, finds the middle of a
 * sector's arc, and places a label box outward from that point. The frames call LayOutSectors
 * first, then pass bounds[i] and sweeps[i] to ArcMiddle and the resulting anchor to OutwardBox. No
 * state is kept between calls.
 */
#include "engine/charts/pie/PieGeometry.h"

#include <cmath>
#include <numbers>

#include "engine/data/ChartModel.h"
#include "geodra/geangle.h"

namespace chartpie {

bool LayOutSectors(const CChartModel& m, int row, double r, std::vector<CGePoint2d>& bounds,
                   std::vector<double>& sweeps)
{
    // Both lists are cleared first, so every false return leaves them empty and a caller never
    // reuses stale sectors.
    bounds.clear();
    sweeps.clear();
    const int C = m.GetCategoryCount();
    if (row < 0 || row >= m.GetSeriesCount() || C <= 0) return false;
    double total = 0.0;
    for (int i = 0; i < C; ++i) total += std::fabs(m.GetCell(row, i));
    // The negated comparison also rejects a NaN total, and isfinite rejects a sum that overflowed
    // to infinity; either would make every sweep meaningless.
    if (!(total > 0.0) || !std::isfinite(total)) return false;

    const CGePoint2d centre(0.0, 0.0);
    bounds.reserve(C + 1);
    sweeps.reserve(C);
    bounds.emplace_back(0.0, r);
    for (int i = 0; i < C; ++i) {
        // Values 1 and -3 give total 4 and sweeps pi/2 and 3pi/2: the sign is dropped, so a
        // negative value still gets a slice of its magnitude.
        const double s = std::fabs(m.GetCell(row, i)) * 2.0 * std::numbers::pi / total;
        sweeps.push_back(s);
        // Each end is the previous end turned by its sweep, so bounds holds C + 1 points and the
        // last one is back at twelve o'clock, up to rounding.
        bounds.push_back(bounds.back().Rotate(centre, s));
    }
    return true;
}

CGePoint2d ArcMiddle(const CGePoint2d& centre, const CGePoint2d& start, double sweep)
{
    // Works by angle rather than by the chord's midpoint, so a sweep above pi still lands on the
    // arc; the start's own angle plus half the sweep gives the middle's direction.
    const double a = GetAngleToXAxis(centre, start) + sweep / 2.0;
    const CGePoint2d towards(centre.x + std::cos(a), centre.y + std::sin(a));
    // The unit step towards that direction is scaled to the start's distance, so the result lies
    // on the same circle as the start.
    return centre.MoveBy(towards, centre.Distance(start));
}

Box OutwardBox(const CGePoint2d& anchor, double w, double h)
{
    Box b;
    // An anchor exactly on the vertical axis counts as the right half, and one exactly on the
    // horizontal axis counts as the upper half.
    if (anchor.x >= 0.0) {
        b.left = anchor.x;
        b.right = anchor.x + w;
    } else {
        b.left = anchor.x - w;
        b.right = anchor.x;
    }
    if (anchor.y >= 0.0) {
        b.bottom = anchor.y;
        b.top = anchor.y + h;
    } else {
        b.top = anchor.y;
        b.bottom = anchor.y - h;
    }
    return b;
}

}  // namespace chartpie
