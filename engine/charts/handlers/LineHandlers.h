// Line charts (types 13 to 18; the marked types share the leaves of the plain ones): titles,
// legend, plot area and, with a single point selected, its value.
// Value dragging (HitValueHandle, TrackValueDrag, ApplyValueDrag) comes with the leaves.
#pragma once

#include "engine/charts/ChartHandler.h"

class CLineHandler : public CChartHandler {
public:
    explicit CLineHandler(CChartWnd* pWnd);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
};

class CPlainLineHandler : public CLineHandler {
public:
    explicit CPlainLineHandler(CChartWnd* pWnd);
};

class CStackedLineHandler : public CLineHandler {
public:
    explicit CStackedLineHandler(CChartWnd* pWnd);
};

class CPercentLineHandler : public CLineHandler {
public:
    explicit CPercentLineHandler(CChartWnd* pWnd);
};
