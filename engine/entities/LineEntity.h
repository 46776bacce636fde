// CLineEntity: a straight segment between two world points.
#pragma once

#include "engine/entities/ChartEntity.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CLineEntity : public CChartEntity {
public:
    CLineEntity(const CGePoint2d& point1, const CGePoint2d& point2);
    CLineEntity(const CLineEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Min/max of the end points.
    void GetBoundingBox(CGeBox2d& box) const override;
    // Within the end points' pixel box (0.1 pixel slack) and the projection on the line agrees
    // with the distance from point 1 to within 0.1 pixel.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // MoveTo/LineTo between the pixel end points; the border-shown flag is ignored.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // A handle at each end, whatever the selection state.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    const CGePoint2d& GetPoint1() const { return m_pt1; }
    const CGePoint2d& GetPoint2() const { return m_pt2; }
    void SetPoint1(const CGePoint2d& pt) { m_pt1 = pt; }
    void SetPoint2(const CGePoint2d& pt) { m_pt2 = pt; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    // Point 1 and point 2 in client pixels: what drawing, hit testing, the handles and the scene
    // dump use.
    struct PixelEnds {
        POINT a;
        POINT b;
    };
    PixelEnds GetPixelEnds(const CPaintContext& ctx) const;

protected:
    // The segment a-b in drawing mode nMode with the entity's pen, visibility not checked.
    void DrawSegment(CDeviceContext& dc, const PixelEnds& ends, int nMode) const;

    CGePoint2d m_pt1;
    CGePoint2d m_pt2;
};
