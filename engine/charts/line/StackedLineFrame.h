// CStackedLineFrame. Type 14: stacked lines (running sums over the series).
#pragma once

#include "engine/charts/line/LineFrame.h"

class CStackedLineFrame : public CLineFrame {
public:
    explicit CStackedLineFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
