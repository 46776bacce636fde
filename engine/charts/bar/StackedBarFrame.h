// CStackedBarFrame. Type 8: stacked bars.
#pragma once

#include "engine/charts/bar/BarFrame.h"

class CStackedBarFrame : public CBarFrame {
public:
    explicit CStackedBarFrame(CChartWnd* pWnd);

    // The series and the labels both use kSum, so they share one stack mode.
    void BuildSeries() override;
    void BuildDataLabels() override;
};
