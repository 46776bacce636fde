// CColumnFrame: 2-D column charts (types 1 to 3); categories along x, values along y.
#pragma once

#include "engine/charts/ChartFrame.h"

class CColumnFrame : public CChartFrame {
public:
    explicit CColumnFrame(CChartWnd* pWnd);

    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;
};
