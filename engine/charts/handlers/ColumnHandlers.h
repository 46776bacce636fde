// Column charts (types 1 to 3; the area types use the clustered leaf): titles, legend, plot area
// and, with a single data point selected, its value.
// Value dragging (HitValueHandle, TrackValueDrag, ApplyValueDrag) comes with the leaves.
#pragma once

#include "engine/charts/ChartHandler.h"

class CColumnHandler : public CChartHandler {
public:
    explicit CColumnHandler(CChartWnd* pWnd);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CClusteredColumnHandler : public CColumnHandler {
public:
    explicit CClusteredColumnHandler(CChartWnd* pWnd);
};

class CStackedColumnHandler : public CColumnHandler {
public:
    explicit CStackedColumnHandler(CChartWnd* pWnd);
};

class CPercentColumnHandler : public CColumnHandler {
public:
    explicit CPercentColumnHandler(CChartWnd* pWnd);
};
