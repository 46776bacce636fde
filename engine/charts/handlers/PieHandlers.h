// Pie charts (types 19, 27 to 30, 32) and the scatter types, which share the pie's leaf. The
// plot area (scatter only: pies build none) is resized by its corners only, along the diagonal.
// Slice selection on release, slice and pie pulling and value dragging come with the leaf;
// their operations exist here and do nothing yet.
#pragma once

#include "engine/charts/ChartHandler.h"

class CPieHandler : public CChartHandler {
public:
    explicit CPieHandler(CChartWnd* pWnd);

    void OnLButtonUp(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    // The four corners only.
    bool HitPlotAreaHandle(POINT point) override;

    // ---- Slices --------------------------------------------------------------------------------

    // A press released without moving on a slice of the selected pie.
    virtual void SelectSliceOnRelease(const CGePoint2d& point);
    // Feedback of pulling one selected slice, or the whole selected pie, out.
    virtual void TrackSlicePull(const CGePoint2d& point);
    virtual void TrackPiePull(const CGePoint2d& point);

protected:
    void HoverSelected(POINT point) override;
    void TrackSelected(int nKind, const CGePoint2d& point) override;
    void ApplySelected(int nKind) override;
    // The dragged corner moves along its diagonal by the shorter pixel component of the drag.
    bool DraggedPlotCorners(CGePoint2d& c1, CGePoint2d& c2) const override;
};

class CPieChartHandler : public CPieHandler {
public:
    explicit CPieChartHandler(CChartWnd* pWnd);
};
