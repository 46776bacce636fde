// 3-D pie charts (types 20, 31). The slices of a 3-D pie are never hit, so nothing is dragged
// or pulled; a plot-area corner moves by twice the diagonal drag.
#pragma once

#include "engine/charts/ChartHandler.h"

class CPie3DHandler : public CChartHandler {
public:
    explicit CPie3DHandler(IChartSession* pWnd);

    // The four corners only.
    bool HitPlotAreaHandle(POINT point) override;

    // ---- Slices (the 3-D pie offers none of them) ----------------------------------------------

    virtual void SelectSliceOnRelease(const CGePoint2d& point);
    virtual void TrackSlicePull(const CGePoint2d& point);
    virtual void TrackPiePull(const CGePoint2d& point);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
    bool DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const override;
};

class CPie3DChartHandler : public CPie3DHandler {
public:
    explicit CPie3DChartHandler(IChartSession* pWnd);
};
