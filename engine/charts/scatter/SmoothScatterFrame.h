// CSmoothScatterFrame. Type 25: a smooth curve per series, with markers.
#pragma once

#include "engine/charts/scatter/ScatterFrame.h"

class CSmoothScatterFrame : public CScatterFrame {
public:
    explicit CSmoothScatterFrame(CChartWnd* pWnd);

    void BuildSeries() override;
};
