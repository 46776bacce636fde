// CLineFrame: line charts (types 13 to 18); the axes, gridlines and labels of the columns.
#pragma once

#include "engine/charts/ChartFrame.h"

class CLineFrame : public CChartFrame {
public:
    explicit CLineFrame(CChartWnd* pWnd);

    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;

protected:
    // One piece per value, category by category: from the previous point of the series to this
    // one (a zero-length piece at the first category), at x = i + 0.5.
    void BuildLinePieces(chartseries::Stack mode, bool bMarkers);
    // A label above every point with a non-negative plotted y, below the others.
    void BuildLineLabels(chartseries::Stack mode);
};
