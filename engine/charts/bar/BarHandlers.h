// Bar charts (types 7 to 9): titles, legend, plot area and, with a single data point selected,
// its value.
// A single selected point's value is dragged by its value end; the stacked and 100% leaves
// stack the category anew.
#pragma once

#include "engine/charts/ChartHandler.h"

class CBarHandler : public CChartHandler {
public:
    explicit CBarHandler(IChartSession* pWnd);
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

class CClusteredBarHandler : public CBarHandler {
public:
    explicit CClusteredBarHandler(IChartSession* pWnd);
};

class CStackedBarHandler : public CBarHandler {
public:
    explicit CStackedBarHandler(IChartSession* pWnd);

protected:
    chartseries::Stack ValueStack() const override { return chartseries::Stack::kSum; }
};

class CPercentBarHandler : public CBarHandler {
public:
    explicit CPercentBarHandler(IChartSession* pWnd);

protected:
    chartseries::Stack ValueStack() const override { return chartseries::Stack::kPercent; }
};
