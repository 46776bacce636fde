// CStackedColumn3DFrame. Type 5: stacked 3-D columns.
#pragma once

#include "engine/charts/column3d/Column3DFrame.h"

// Only series and data labels differ from CColumn3DFrame, both built with summed stacking.
class CStackedColumn3DFrame : public CColumn3DFrame {
public:
    explicit CStackedColumn3DFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
