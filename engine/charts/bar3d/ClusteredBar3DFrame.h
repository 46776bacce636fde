// CClusteredBar3DFrame. Type 10: clustered 3-D bars.
#pragma once

#include "engine/charts/bar3d/Bar3DFrame.h"

class CClusteredBar3DFrame : public CBar3DFrame {
public:
    explicit CClusteredBar3DFrame(CChartWnd* pWnd);

    // Unstacked rectangles, so each series stands beside the others in a category.
    void BuildSeries() override;
    void BuildDataLabels() override;
};
