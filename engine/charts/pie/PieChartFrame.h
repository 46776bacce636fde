// CPieChartFrame. Types 19 and 27 to 32: the 2-D pie.
#pragma once

#include "engine/charts/pie/PieFrame.h"

class CPieChartFrame : public CPieFrame {
public:
    explicit CPieChartFrame(CChartWnd* pWnd);
};
