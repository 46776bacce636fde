// CStackedAreaFrame. Types 22 and 34: stacked areas.
#pragma once

#include "engine/charts/area/AreaFrame.h"

class CStackedAreaFrame : public CAreaFrame {
public:
    explicit CStackedAreaFrame(CChartWnd* pWnd);

    // Both methods pass kSum, so the shapes and the labels follow the same running sums.
    void BuildSeries() override;
    void BuildDataLabels() override;
};
