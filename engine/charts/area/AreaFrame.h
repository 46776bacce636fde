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
};
