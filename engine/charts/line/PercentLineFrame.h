// CPercentLineFrame. Type 15: 100% stacked lines.
#pragma once

#include "engine/charts/line/LineFrame.h"

class CPercentLineFrame : public CLineFrame {
public:
    explicit CPercentLineFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
