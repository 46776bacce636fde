// CPie3DChartFrame. Type 20: the 3-D pie.
#pragma once

#include "engine/charts/pie3d/Pie3DFrame.h"

class CPie3DChartFrame : public CPie3DFrame {
public:
    explicit CPie3DChartFrame(CChartWnd* pWnd);

    // The 2-D sectors squeezed onto the top ellipse (half-axes W/2 and W/6), extruded downward
    // by half the plot height; nothing when every value is 0.
    void BuildSeries() override;
    // A label per sector, outward from the middle of its arc on the ellipse.
    void BuildDataLabels() override;
};
