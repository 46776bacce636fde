// CPieFrame: 2-D pies (types 19, 29, 30, 32). One world unit is one pixel, the world origin is
// the pie's centre. No plot area, axes or axis titles in the build order.
#pragma once

#include "engine/charts/ChartFrame.h"

class CPieFrame : public CChartFrame {
public:
    explicit CPieFrame(CChartWnd* pWnd);

    void BuildPlotArea() override;
    bool Build() override;

protected:
    // The series row the pie shows; always the first.
    const int m_nPieRow = 0;
};
