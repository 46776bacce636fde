/*
 * Computes the y values that stacked, summed and 100% charts plot for one category, straight from
 * the model's cells. There are no caches, so each call rereads the table.
 */
#include "engine/charts/SeriesValues.h"

#include <cmath>

#include "engine/data/ChartModel.h"

namespace chartseries {

double AbsTotal(const CChartModel& m, int i)
{
    double t = 0.0;
    // Absolute values make negative values count toward a 100% total. Values 3 and -1 give a total
    // of 4, so the shares are 75 and -25.
    for (int j = 0; j < m.GetSeriesCount(); ++j) t += std::fabs(m.GetCell(j, i));
    return t;
}

double Share(double v, double total)
{
    // A zero total only comes from a category of zeros. Returning 0 avoids dividing by it.
    if (total == 0.0) return 0.0;
    // Near the largest double 100 v overflows; the share itself is at most 1.
    const double scaled = 100.0 * v;
    return std::isfinite(scaled) ? scaled / total : v / total * 100.0;
}

void StackCategory(const CChartModel& m, int i, Stack mode, std::vector<Segment>& out)
{
    const int S = m.GetSeriesCount();
    // The output holds one entry per series. A negative series count is treated as no series.
    out.resize(S > 0 ? S : 0);
    const double total = mode == Stack::kPercent ? AbsTotal(m, i) : 0.0;
    double up = 0.0;
    double down = 0.0;
    for (int j = 0; j < S; ++j) {
        const double v = m.GetCell(j, i);
        if (mode == Stack::kNone) {
            out[j] = Segment{v, 0.0};
            continue;
        }
        const double h = mode == Stack::kPercent ? Share(v, total) : v;
        // Each sign keeps its own running sum. With kSum and values 2, -1, 3, the segments are
        // (2,0), (-1,0) and (5,2).
        double& run = v >= 0.0 ? up : down;
        run += h;
        out[j] = Segment{run, run - h};
    }
}

void RunningSums(const CChartModel& m, int i, Stack mode, std::vector<double>& out)
{
    const int S = m.GetSeriesCount();
    out.resize(S > 0 ? S : 0);
    const double total = mode == Stack::kPercent ? AbsTotal(m, i) : 0.0;
    double run = 0.0;
    for (int j = 0; j < S; ++j) {
        const double v = m.GetCell(j, i);
        switch (mode) {
        case Stack::kNone:
            out[j] = v;
            break;
        case Stack::kSum:
            // Unlike StackCategory, this is a single signed sum. The values 2, -1, 3 give 2, 1, 4.
            out[j] = run += v;
            break;
        case Stack::kPercent:
            out[j] = run += Share(v, total);
            break;
        }
    }
}

}  // namespace chartseries
