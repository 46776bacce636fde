/*
 * Builds series-by-category value tables and loads them into a chart window cell by cell through
 * its setters.
 */
#include "tests/support/ValueTable.h"

#include "engine/window/ChartWnd.h"

namespace testsupport {

void FillTable(CChartWnd& wnd, const ValueTable& rows)
{
    // The column count comes from the first row; an empty table sets 0 by 0.
    const std::size_t nCategories = rows.empty() ? 0 : rows[0].size();
    wnd.SetRowsAndCols(static_cast<short>(rows.size()), static_cast<short>(nCategories));
    // Cells go in 1-based: rows[0][0] becomes series 1, category 1.
    for (std::size_t j = 0; j < rows.size(); ++j)
        for (std::size_t i = 0; i < rows[j].size(); ++i)
            wnd.SetDataVal(static_cast<short>(j + 1), static_cast<short>(i + 1), rows[j][i]);
}

ValueTable CountingTable(int nSeries, int nCategories)
{
    // A negative nSeries gives an empty table.
    ValueTable rows(static_cast<std::size_t>(nSeries > 0 ? nSeries : 0));
    // The counter runs on across rows: CountingTable(2, 3) gives {1, 2, 3} and {4, 5, 6}.
    double value = 1.0;
    for (auto& row : rows)
        for (int i = 0; i < nCategories; ++i) row.push_back(value++);
    return rows;
}

}  // namespace testsupport
