// CPieChartFrame. Types 19 and 27 to 32: the 2-D pie.
#pragma once

#include "engine/charts/pie/PieFrame.h"

class CPieChartFrame : public CPieFrame {
public:
    explicit CPieChartFrame(CChartWnd* pWnd);

    // One sector per category, from twelve o'clock counter-clockwise, on the circle of half the
    // plot width; nothing when every value is 0.
    void BuildSeries() override;
    // A label per sector, outward from the middle of its arc.
    void BuildDataLabels() override;
};
