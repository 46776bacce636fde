// CPie3DFrame: 3-D pies (types 20, 31): the top ellipse in a 3 : 1 box, extruded downward.
#pragma once

#include "engine/charts/ChartFrame.h"

class CPie3DFrame : public CChartFrame {
public:
    explicit CPie3DFrame(CChartWnd* pWnd);

    void BuildPlotArea() override;
    bool Build() override;

protected:
    // The series row the pie shows; always the first.
    const int m_nPieRow = 0;
};
