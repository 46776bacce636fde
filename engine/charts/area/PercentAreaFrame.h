// CPercentAreaFrame. Types 23 and 35: 100% stacked areas.
#pragma once

#include "engine/charts/area/AreaFrame.h"

class CPercentAreaFrame : public CAreaFrame {
public:
    explicit CPercentAreaFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
