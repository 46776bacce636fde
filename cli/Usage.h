// What the program says about itself: the synopsis for usage errors, and the help with the chart
// type numbers and the display flags.
#pragma once

#include <string>

// The command forms, one a line.
std::string UsageSynopsis();
// The synopsis, the chart types with a short name each and the display flags.
std::string HelpText();

// Whether n is a chart type number the window builds (1 to 35).
bool IsChartTypeNumber(long long n);
// A short English name from the chart-type table ("stacked column", "3-D pie", ...).
std::string ChartTypeName(int nType);
