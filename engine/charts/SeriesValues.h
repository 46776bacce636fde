// The plotted values of the series shapes: stacks of columns and bars, running sums of lines
// and areas, shares of the 100% subtypes. Pure functions of the model's value table, shared by
// the frames that build the shapes and the handlers that re-stack a category after a drag.
#pragma once

#include <vector>

class CChartModel;

namespace chartseries {

// How the values of one category combine.
enum class Stack {
    kNone,     // every value on its own (clustered, plain)
    kSum,      // stacked
    kPercent,  // 100% stacked: shares of the category's absolute total
};

// T(i): the sum of |v[j][i]| over the series.
double AbsTotal(const CChartModel& m, int i);

// 100 x v / total; 0 when the total is 0 (a category of zeros draws its segments flat at 0%).
double Share(double v, double total);

// One segment of a stacked column or bar: its value end and its base end.
struct Segment {
    double top;
    double base;
};

// Segments of category i, one per series. Non-negative values stack upward from 0 and negative
// values downward, each sign with its own running sum; kPercent stacks the shares instead.
// kNone gives (v, 0) for every series.
void StackCategory(const CChartModel& m, int i, Stack mode, std::vector<Segment>& out);

// The plotted y of every series at category i: the value (kNone), the signed running sum over
// the series (kSum) or the running sum of the shares (kPercent).
void RunningSums(const CChartModel& m, int i, Stack mode, std::vector<double>& out);

}  // namespace chartseries
