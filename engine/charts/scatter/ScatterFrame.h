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

protected:
    double XMin() const;
    double XMax() const;
    double XUnit() const;
};
