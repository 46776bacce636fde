// CPercentColumn3DFrame. Type 6: 100% stacked 3-D columns.
#pragma once

#include "engine/charts/column3d/Column3DFrame.h"

class CPercentColumn3DFrame : public CColumn3DFrame {
public:
    explicit CPercentColumn3DFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
