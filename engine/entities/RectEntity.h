// CRectEntity: a filled, outlined rectangle between two opposite world corners (chart area, plot
// area, legend box, legend keys). Builders pass corner 1 upper-left and corner 2 lower-right in
// world terms, but every operation normalises, so any two opposite corners work.
#pragma once

#include "engine/entities/ChartEntity.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CRectEntity : public CChartEntity {
public:
    CRectEntity(const CGePoint2d& corner1, const CGePoint2d& corner2);
    CRectEntity(const CRectEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Min/max of the corners.
    void GetBoundingBox(CGeBox2d& box) const override;
    // Inside the pixel rectangle, edges included: the pixels Draw covers.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // State 1: eight handles (corners and edge midpoints); state 2: one at the centre.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void FreezeToPixels(const CPaintContext& ctx) override;
    void ThawFromPixels(const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    const CGePoint2d& GetCorner1() const { return m_pt1; }
    const CGePoint2d& GetCorner2() const { return m_pt2; }
    CGePoint2d& GetCorner1() { return m_pt1; }
    CGePoint2d& GetCorner2() { return m_pt2; }
    void SetCorner1(const CGePoint2d& pt) { m_pt1 = pt; }
    void SetCorner2(const CGePoint2d& pt) { m_pt2 = pt; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    // What drawing, hit testing, the selection marks and the scene dump see of the rectangle.
    struct PixelBox {
        POINT corner1;  // the corners as they are, in client pixels
        POINT corner2;
        RECT rc;  // normalised (left <= right, top <= bottom); right and bottom inclusive
    };
    PixelBox GetPixelBox(const CPaintContext& ctx) const;
    RECT GetPixelRect(const CPaintContext& ctx) const { return GetPixelBox(ctx).rc; }

    // The eight handles of a selected box: corners and edge midpoints of rc (inclusive edges).
    static void DrawBoxHandles(CDeviceContext& dc, const RECT& rc);

protected:
    // The rectangle body over the pixel rectangle rc (GetPixelBox) in drawing mode nMode,
    // visibility not checked: pen only when the border is shown, fill brush unless no fill;
    // Rectangle covers both corner pixels.
    void DrawBox(CDeviceContext& dc, const RECT& rc, int nMode) const;

    CGePoint2d m_pt1;
    CGePoint2d m_pt2;
};
