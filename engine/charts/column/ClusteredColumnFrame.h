// CClusteredColumnFrame. Type 1: clustered columns, series side by side in each category.
#pragma once

#include "engine/charts/column/ColumnFrame.h"

class CClusteredColumnFrame : public CColumnFrame {
public:
    explicit CClusteredColumnFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;
};
