// Value ranges, the tick-unit search and the label number format. Pure functions of the table
// and the chart type, shared by the model's layout, the frame and the scatter x values.
#pragma once

#include <string>

#include "engine/document/ChartLayout.h"

namespace chartscale {

// Largest and smallest value by the rule of the chart type. values[j][i] is series j at
// category i. An absent or empty table gives 0.
double maximum(const double* const* values, int series, int categories, int type);
double minimum(const double* const* values, int series, int categories, int type);

// Unit and tick counts so that the axis runs from -neg * unit to pos * unit with zero on it.
// An all-zero range falls back to unit 1 with one positive tick, so no extent is ever zero.
// Returns false when a count search ran out (the counts are then 14 or -1, as found).
bool scale(double max, double min, int type, double& unit, int& pos, int& neg);

// A value scale (the layout's own type).
using Scale = CValueScale;

// The scale of a table for a chart type: what the layout and the rescale after an edit store.
Scale ComputeScale(const double* const* values, int series, int categories, int type);

// Unit for a one-sided range x >= 0, and the tick count reaching past x (14 when none up to 13
// qualifies). A zero range gives unit 0.
double niceUnit(double x, int type, int& count);

// Tick count for one side of the axis, or -1 when none up to 13 qualifies.
int sideCount(double a, double unit, int type);

// "%f" with trailing zeros and then a trailing point removed, "%" appended when asked.
std::string format(double value, bool percent);

// The decimals a value set by dragging keeps: those of the scale's labels (the unit's own), or
// more where one pixel of the drag moves the value by less than their last digit (0.0625 a
// pixel keeps one decimal), at most the six of the number format. unitsPerPixel <= 0 or not
// finite: six.
int dragDecimals(double unit, double unitsPerPixel);

// value rounded to that many decimals (0 to 6), as the number format would write it; values
// the format cannot shorten (not finite, or beyond 1e15) come back unchanged.
double roundToDecimals(double value, int decimals);

}  // namespace chartscale
