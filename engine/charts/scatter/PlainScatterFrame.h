// CPlainScatterFrame. Type 24: scatter markers.
#pragma once

#include "engine/charts/scatter/ScatterFrame.h"

// The scatter frame whose series step draws only point markers.
class CPlainScatterFrame : public CScatterFrame {
public:
    explicit CPlainScatterFrame(CChartWnd* pWnd);

    void BuildSeries() override;
};
