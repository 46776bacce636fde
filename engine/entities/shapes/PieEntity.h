// CPieEntity: a 2-D pie slice: centre, start and end point; the radius is |start - centre| and
// the slice runs counter-clockwise from the start's direction to the end's.
#pragma once

#include "engine/entities/ChartEntity.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CPieEntity : public CChartEntity {
public:
    CPieEntity(const CGePoint2d& centre, const CGePoint2d& start, const CGePoint2d& end);
    CPieEntity(const CPieEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    void GetBoundingBox(CGeBox2d& box) const override;
    // Angular test on the world slice (the true shape, not its pixels): inside the radius and
    // strictly inside the angular range (a slice through angle 0 includes its edges).
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // Pie over the circle's box; border-shown and no-fill flags are ignored.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // State 1: arc midpoint, midpoints of centre-start and centre-end, centre, start, end.
    // State 2: the arc midpoint.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    // Moves the slice along its bisector by dDistance (negative: inwards). A move inwards that
    // would leave the slice's quadrant puts the centre on the world origin instead.
    virtual void PullOut(double dDistance);
    // Gives the slice radius dRadius, keeping its arc midpoint, bisector and sweep.
    virtual void ResizeAtArc(double dRadius);

    const CGePoint2d& GetCentre() const { return m_ptCentre; }
    const CGePoint2d& GetStart() const { return m_ptStart; }
    const CGePoint2d& GetEnd() const { return m_ptEnd; }
    void SetCentre(const CGePoint2d& pt) { m_ptCentre = pt; }
    void SetStart(const CGePoint2d& pt) { m_ptStart = pt; }
    void SetEnd(const CGePoint2d& pt) { m_ptEnd = pt; }

    double GetRadius() const { return m_ptCentre.Distance(m_ptStart); }
    // Positive-sense angle from centre->start to centre->end, in [0, 2pi).
    double GetSweepAngle() const;
    // The middle of the arc (also for slices wider than a half circle).
    CGePoint2d GetArcMidpoint() const;

    // ---- Geometry (world) ----------------------------------------------------------------------
    struct Slice {
        double r;     // radius
        double a1;    // direction of the start
        double a2;    // direction of the end
        bool bEmpty;  // start and end coincide: no sweep (a zero value)
        bool bFull;   // distinct start and end in the same direction: a full turn
        // True when direction a lies in the slice: strictly between a1 and a2, or, for a slice
        // through angle 0 (a1 > a2), at or beyond a1 or at or before a2; always for a whole one.
        bool Contains(double a) const;
        // Counter-clockwise turn from a1 to a2 in [0, 2pi]; a turn just short of 2pi stays
        // large (GetSweepAngle may round it to 0).
        double Sweep() const;
        // A full turn, or so close to one (1e-9) that rounding decides the rest.
        bool IsWhole() const;
    };
    Slice GetSlice() const;

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct PixelSlice {
        POINT centre;  // the centre, start and end points
        POINT start;
        POINT end;
        RECT box;        // the circle's box: the pixels of centre + (-r, r) and + (r, -r)
        POINT drawnEnd;  // where the second radial ends: end, or start for a whole disc
        bool bDrawn;     // false for a slice that draws nothing (see Draw)
        POINT arcMid;    // handles: the arc's middle, and halfway from the centre to start
        POINT midStart;  // and to end
        POINT midEnd;
    };
    PixelSlice GetPixelSlice(const CPaintContext& ctx) const;

private:
    void Translate(double dx, double dy);

    CGePoint2d m_ptCentre;
    CGePoint2d m_ptStart;
    CGePoint2d m_ptEnd;
};
