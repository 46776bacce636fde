// CBarFrame: 2-D bar charts (types 7 to 9). The axes are swapped: values along x, categories
// along y (category i occupies [i, i + 1]).
#pragma once

#include "engine/charts/ChartFrame.h"

class CBarFrame : public CChartFrame {
public:
    explicit CBarFrame(CChartWnd* pWnd);

    void BuildPlotArea() override;
    void BuildValueAxis() override;
    void BuildCategoryAxis() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    void BuildValueAxisTitle() override;
    void BuildCategoryAxisTitle() override;
    bool Build() override;
};
