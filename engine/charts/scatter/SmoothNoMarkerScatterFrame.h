// CSmoothNoMarkerScatterFrame. Type 26: a smooth curve per series, without markers.
#pragma once

#include "engine/charts/scatter/ScatterFrame.h"

class CSmoothNoMarkerScatterFrame : public CScatterFrame {
public:
    explicit CSmoothNoMarkerScatterFrame(CChartWnd* pWnd);

    void BuildSeries() override;
};
