// CPercentBar3DFrame. Type 12: 100% stacked 3-D bars.
#pragma once

#include "engine/charts/bar3d/Bar3DFrame.h"

class CPercentBar3DFrame : public CBar3DFrame {
public:
    explicit CPercentBar3DFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
