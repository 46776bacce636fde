// 3-D column charts (types 4 to 6): everything of the 2-D columns except value dragging.
// The 3-D shapes are not dragged: no value handle is ever offered.
#pragma once

#include "engine/charts/ChartHandler.h"

class CColumn3DHandler : public CChartHandler {
public:
    explicit CColumn3DHandler(IChartSession* pWnd);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CClusteredColumn3DHandler : public CColumn3DHandler {
public:
    explicit CClusteredColumn3DHandler(IChartSession* pWnd);
};

class CStackedColumn3DHandler : public CColumn3DHandler {
public:
    explicit CStackedColumn3DHandler(IChartSession* pWnd);
};

class CPercentColumn3DHandler : public CColumn3DHandler {
public:
    explicit CPercentColumn3DHandler(IChartSession* pWnd);
};
