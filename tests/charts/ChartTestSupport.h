// A chart window for the chart-construction tests: the fake window services with a fixed client
// size, and a table given through the dispatch setters.
#pragma once

#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace charttest {

// A window of the given size with a table of rows (series) by columns (categories).
struct Chart {
    FakeWindowServices services;
    CChartWnd wnd;

    // pMeasurer: the chart's text measurer; none: the fixed metric alone.
    Chart(int width, int height, ITextMeasurer* pMeasurer = nullptr) : wnd(&services, pMeasurer)
    {
        services.clientSize = SIZE{width, height};
    }

    void SetTable(const testsupport::ValueTable& rows) { testsupport::FillTable(wnd, rows); }
    CChartModel& Model() { return *wnd.GetModel(); }
    const CChartLayout& Layout() const { return wnd.LayoutResults(); }
    void Show(DWORD flags, bool on) { wnd.SetShow(flags, on ? TRUE : FALSE); }
};

}  // namespace charttest
