// The 2-D column charts (types 1 to 3): categories along x, values along y. The leaves differ
// only in how the values of a category stack.
#pragma once

#include "engine/charts/ChartFrame.h"

class CColumnFrame : public CChartFrame {
public:
    void BuildSeries() override;
    void BuildDataLabels() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;

protected:
    CColumnFrame(CChartWnd* pWnd, chartseries::Stack stack);

    const chartseries::Stack m_stack;
};

// Type 1: clustered columns, series side by side in each category.
class CClusteredColumnFrame : public CColumnFrame {
public:
    explicit CClusteredColumnFrame(CChartWnd* pWnd);
};

// Type 2: stacked columns.
class CStackedColumnFrame : public CColumnFrame {
public:
    explicit CStackedColumnFrame(CChartWnd* pWnd);
};

// Type 3: 100% stacked columns.
class CPercentColumnFrame : public CColumnFrame {
public:
    explicit CPercentColumnFrame(CChartWnd* pWnd);
};
