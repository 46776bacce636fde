// CBar3DFrame: 3-D bar charts (types 10 to 12): the bars' swapped axes with a back wall and
// floor, a side wall, and gridlines on the walls.
#pragma once

#include "engine/charts/ChartFrame.h"

class CBar3DFrame : public CChartFrame {
public:
    explicit CBar3DFrame(CChartWnd* pWnd);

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
    void BuildBackWall() override;
    void BuildSideWall() override;
};
