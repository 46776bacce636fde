// What the program says about itself: the synopsis for usage errors, and the help with the chart
// type numbers and the display flags.
#pragma once

#include <string>

// The command forms, one a line.
std::string UsageSynopsis();
// The synopsis, the chart types with a short name each and the display flags.
std::string HelpText();

// Whether n is a chart type that draws: a number from 1 to 35 with a layout (27 and 28 have
// none).
bool IsChartTypeNumber(long long n);
// Those numbers as ranges, "1 to 26, 29 to 35".
std::string ChartTypeRanges();
// A short English name from the chart-type table ("stacked column", "3-D pie", ...).
std::string ChartTypeName(int nType);
