// CPercentBarFrame. Type 9: 100% stacked bars.
#pragma once

#include "engine/charts/bar/BarFrame.h"

class CPercentBarFrame : public CBarFrame {
public:
    explicit CPercentBarFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
