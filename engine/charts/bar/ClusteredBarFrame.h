// CClusteredBarFrame. Type 7: clustered bars.
#pragma once

#include "engine/charts/bar/BarFrame.h"

class CClusteredBarFrame : public CBarFrame {
public:
    explicit CClusteredBarFrame(CChartWnd* pWnd);

    // The series are added as unstacked rectangles, and the data labels are built with the same
    // stack mode.
    void BuildSeries() override;
    void BuildDataLabels() override;
};
