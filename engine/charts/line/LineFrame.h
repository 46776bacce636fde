// CLineFrame: line charts (types 13 to 18); the axes, gridlines and labels of the columns.
#pragma once

#include "engine/charts/ChartFrame.h"

class CLineFrame : public CChartFrame {
public:
    explicit CLineFrame(CChartWnd* pWnd);

    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;
};
