// CMarkedLineFrame. Type 16: lines with a marker at every point.
#pragma once

#include "engine/charts/line/LineFrame.h"

class CMarkedLineFrame : public CLineFrame {
public:
    explicit CMarkedLineFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
