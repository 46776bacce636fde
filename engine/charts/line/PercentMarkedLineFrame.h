// CPercentMarkedLineFrame. Type 18: 100% stacked lines with markers.
#pragma once

#include "engine/charts/line/LineFrame.h"

class CPercentMarkedLineFrame : public CLineFrame {
public:
    explicit CPercentMarkedLineFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
