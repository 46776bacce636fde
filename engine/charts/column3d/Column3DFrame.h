// CColumn3DFrame: 3-D column charts (types 4 to 6). The plot gets a back and side wall and a
// floor; gridlines run on the walls; the layout reserves the depth.
#pragma once

#include "engine/charts/ChartFrame.h"

class CColumn3DFrame : public CChartFrame {
public:
    explicit CColumn3DFrame(CChartWnd* pWnd);

    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;
    void BuildBackWall() override;
    void BuildSideWall() override;
};
