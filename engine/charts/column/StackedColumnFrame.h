// CStackedColumnFrame. Type 2: stacked columns.
#pragma once

#include "engine/charts/column/ColumnFrame.h"

class CStackedColumnFrame : public CColumnFrame {
public:
    explicit CStackedColumnFrame(CChartWnd* pWnd);

    // Stacks each category's values with kSum, the same stacking its data labels use.
    void BuildSeries() override;
    void BuildDataLabels() override;
};
