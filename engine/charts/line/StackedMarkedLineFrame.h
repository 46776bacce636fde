// CStackedMarkedLineFrame. Type 17: stacked lines with markers.
#pragma once

#include "engine/charts/line/LineFrame.h"

class CStackedMarkedLineFrame : public CLineFrame {
public:
    explicit CStackedMarkedLineFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
