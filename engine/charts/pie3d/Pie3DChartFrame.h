// CPie3DChartFrame. Type 20: the 3-D pie.
#pragma once

#include "engine/charts/pie3d/Pie3DFrame.h"

class CPie3DChartFrame : public CPie3DFrame {
public:
    explicit CPie3DChartFrame(CChartWnd* pWnd);
};
