// CClusteredColumn3DFrame. Type 4: clustered 3-D columns.
#pragma once

#include "engine/charts/column3d/Column3DFrame.h"

// Only the build of series and data labels is overridden; walls, gridlines and axis labels come
// from CColumn3DFrame.
class CClusteredColumn3DFrame : public CColumn3DFrame {
public:
    explicit CClusteredColumn3DFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
