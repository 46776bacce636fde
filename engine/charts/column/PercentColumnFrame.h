// CPercentColumnFrame. Type 3: 100% stacked columns.
#pragma once

#include "engine/charts/column/ColumnFrame.h"

class CPercentColumnFrame : public CColumnFrame {
public:
    explicit CPercentColumnFrame(CChartWnd* pWnd);

    void BuildSeries() override;
    void BuildDataLabels() override;

    // Percent labels whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
};
