// Bar charts (types 7 to 9): titles, legend, plot area and, with a single data point selected,
// its value.
// Value dragging (HitValueHandle, TrackValueDrag, ApplyValueDrag) comes with the leaves.
#pragma once

#include "engine/charts/ChartHandler.h"

class CBarHandler : public CChartHandler {
public:
    explicit CBarHandler(CChartWnd* pWnd);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CClusteredBarHandler : public CBarHandler {
public:
    explicit CClusteredBarHandler(CChartWnd* pWnd);
};

class CStackedBarHandler : public CBarHandler {
public:
    explicit CStackedBarHandler(CChartWnd* pWnd);
};

class CPercentBarHandler : public CBarHandler {
public:
    explicit CPercentBarHandler(CChartWnd* pWnd);
};
