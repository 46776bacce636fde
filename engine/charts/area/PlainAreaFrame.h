// CPlainAreaFrame. Types 21 and 33: areas down to the zero line.
#pragma once

#include "engine/charts/area/AreaFrame.h"

class CPlainAreaFrame : public CAreaFrame {
public:
    explicit CPlainAreaFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
