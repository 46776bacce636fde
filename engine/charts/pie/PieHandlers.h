// Pie charts (types 19, 27 to 30, 32) and the scatter types, which share the pie's leaf. The
// plot area (scatter only: pies build none) is resized by its corners only, along the diagonal.
//
// A first press on a slice selects the whole pie, a second one released without moving the
// slice alone. Dragging a slice pulls it (or the whole pie, when the pie is selected) out along
// its bisector; dragging the start edge of a single selected slice changes its value. Scatter
// points are selected the same way; dragging them moves nothing.
#pragma once

#include "engine/charts/ChartHandler.h"

class CPieEntity;

class CPieHandler : public CChartHandler {
public:
    explicit CPieHandler(IChartSession* pWnd);

    void OnLButtonUp(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    // The four corners only.
    bool HitPlotAreaHandle(POINT point) override;
    // The pressed slice is the one a pull acts on; a press on the selected pie keeps it
    // selected (the release may then pick the slice).
    bool HitDataPointLeft(POINT point) override;

    // Within 3 pixels of the start point of the single selected slice.
    bool HitValueHandle(POINT point) override;
    // The slice with its start edge turned to the mouse, and its share of the circle.
    void TrackValueDrag(const CGePoint2d& point) override;
    // The value that gives the slice that share; every slice is laid out anew.
    void ApplyValueDrag() override;

    // ---- Slices --------------------------------------------------------------------------------

    // A press released without moving on a slice of the selected pie: that slice alone.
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

    // The slice a pull or value drag acts on (the pressed one), or null (scatter points).
    CPieEntity* GrabbedSlice() const;
    // The movement of the grabbed slice for the drag to point: the drag's part along the
    // slice's bisector, inwards no farther than the pie's centre.
    CGeVector2d PullVector(const CGePoint2d& point) const;
    // Release of a pull: the single slice moves; the whole pie gets a new slice radius.
    void ApplySlicePull();
    // The new sweep of the selected slice with its start edge at point, at most kMaxShare of
    // the circle.
    double DraggedSweep(const CGePoint2d& point) const;
    // The pie's outer radius in world units.
    double PieRadius() const;
    // Lays the slices of series row nRow out from twelve o'clock with the pie's radius and the
    // table's present total; false (nothing changed) when the total is 0.
    bool LayOutSlicesAnew(int nRow);

    bool m_bPressOnSelectedPie = false;
};

class CPieChartHandler : public CPieHandler {
public:
    explicit CPieChartHandler(IChartSession* pWnd);
};
