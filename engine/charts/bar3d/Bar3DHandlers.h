// 3-D bar charts (types 10 to 12): everything of the 2-D bars except value dragging.
// The 3-D shapes are not dragged: no value handle is ever offered.
#pragma once

#include "engine/charts/ChartHandler.h"

class CBar3DHandler : public CChartHandler {
public:
    explicit CBar3DHandler(IChartSession* pWnd);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CClusteredBar3DHandler : public CBar3DHandler {
public:
    explicit CClusteredBar3DHandler(IChartSession* pWnd);
};

class CStackedBar3DHandler : public CBar3DHandler {
public:
    explicit CStackedBar3DHandler(IChartSession* pWnd);
};

class CPercentBar3DHandler : public CBar3DHandler {
public:
    explicit CPercentBar3DHandler(IChartSession* pWnd);
};
