// Value tables for tests: rows are series, columns categories. A window gets one through its
// dispatch setters, the way a host fills it value by value.
#pragma once

#include <vector>

class CChartWnd;

namespace testsupport {

using ValueTable = std::vector<std::vector<double>>;

// SetRowsAndCols with the table's size, then SetDataVal for every cell (1-based).
void FillTable(CChartWnd& wnd, const ValueTable& rows);
// nSeries x nCategories values 1, 2, 3, ... series by series.
ValueTable CountingTable(int nSeries, int nCategories);

}  // namespace testsupport
