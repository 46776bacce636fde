// CAreaFrame: area charts (types 21 to 23, 33 to 35). Categories sit on the integer positions
// 0 to C - 1, so the first and the last lie on the plot edges.
#pragma once

#include "engine/charts/ChartFrame.h"

class CAreaFrame : public CChartFrame {
public:
    explicit CAreaFrame(CChartWnd* pWnd);

    void BuildPlotArea() override;
    void BuildCategoryAxis() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;

protected:
    // The width of the plot in categories: C - 1.
    double Span() const { return Categories() - 1; }

    // Plain areas: one segment per value from the category's point to the next one's, down to
    // the zero line (zero-width at the last category); later series over earlier ones.
    void BuildAreaSegments();
    // Stacked and 100% areas: one band per value between the running sums below and including
    // the series, from the previous category to this one (none at category 0).
    void BuildAreaBands(chartseries::Stack mode);
    // A label centred on every point, above a non-negative plotted y, below the others.
    void BuildAreaLabels(chartseries::Stack mode);
};
