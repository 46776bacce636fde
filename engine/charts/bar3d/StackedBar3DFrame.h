// CStackedBar3DFrame. Type 11: stacked 3-D bars.
#pragma once

#include "engine/charts/bar3d/Bar3DFrame.h"

class CStackedBar3DFrame : public CBar3DFrame {
public:
    explicit CStackedBar3DFrame(CChartWnd* pWnd);

    // Stacks each category's values with kSum, the same stacking its data labels use.
    void BuildSeries() override;
    void BuildDataLabels() override;
};
