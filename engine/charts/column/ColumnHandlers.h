// Column charts (types 1 to 3; the area types use the clustered leaf): titles, legend, plot area
// and, with a single data point selected, its value.
// A single selected point's value is dragged by its value end; the stacked and 100% leaves
// stack the category anew.
#pragma once

#include "engine/charts/ChartHandler.h"

class CColumnHandler : public CChartHandler {
public:
    explicit CColumnHandler(IChartSession* pWnd);
    bool CanStepValue() const override { return true; }

    // Within 3 pixels of the value end of the single selected point.
    bool HitValueHandle(POINT point) override;
    // An outline of the point with its value end at the mouse, and the new value.
    void TrackValueDrag(const CGePoint2d& point) override;
    // The new value into the point and the table; the category is stacked anew and rescaled.
    void ApplyValueDrag() override;

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CClusteredColumnHandler : public CColumnHandler {
public:
    explicit CClusteredColumnHandler(IChartSession* pWnd);
};

class CStackedColumnHandler : public CColumnHandler {
public:
    explicit CStackedColumnHandler(IChartSession* pWnd);

protected:
    chartseries::Stack ValueStack() const override { return chartseries::Stack::kSum; }
};

class CPercentColumnHandler : public CColumnHandler {
public:
    explicit CPercentColumnHandler(IChartSession* pWnd);

protected:
    chartseries::Stack ValueStack() const override { return chartseries::Stack::kPercent; }
};
