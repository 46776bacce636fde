// CScatterFrame: XY scatter charts (types 24 to 26). The category axis is a second value axis,
// the x axis, with its own scale; no category gridlines.
#pragma once

#include "engine/charts/ChartFrame.h"

class CScatterFrame : public CChartFrame {
public:
    explicit CScatterFrame(CChartWnd* pWnd);

    void BuildPlotArea() override;
    void BuildCategoryAxis() override;
    void BuildValueGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    bool Build() override;
    // A label over every point (all three scatter types), above for v >= 0, below otherwise.
    void BuildDataLabels() override;

protected:
    double XMin() const;
    double XMax() const;
    double XUnit() const;
    // x value of category i (from the category names, or i + 1).
    double XValue(int i) const;

    // A zero-length marked piece at every point, category by category.
    void BuildScatterMarkers();
    // One curve through every point of a series, in category order.
    void BuildScatterCurves(bool bMarkers);
};
