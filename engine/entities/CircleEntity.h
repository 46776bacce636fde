// CCircleEntity: a filled circle; outlines a whole pie while a slice is dragged.
#pragma once

#include "engine/entities/ChartEntity.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CCircleEntity : public CChartEntity {
public:
    // dRadius in world units measured along x.
    CCircleEntity(const CGePoint2d& centre, double dRadius);
    CCircleEntity(const CCircleEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Centre +- radius in x and y.
    void GetBoundingBox(CGeBox2d& box) const override;
    // The pixel's world point lies within the radius of the centre (the true circle, not its
    // pixels).
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // Ellipse of the pixel centre +- the radius in pixels; border and fill flags are ignored.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    const CGePoint2d& GetCentre() const { return m_ptCentre; }
    void SetCentre(const CGePoint2d& pt) { m_ptCentre = pt; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double dRadius) { m_dRadius = dRadius; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct PixelCircle {
        POINT centre;
        int r;  // the radius in pixels along x, truncated
    };
    PixelCircle GetPixelCircle(const CPaintContext& ctx) const;

protected:
    CGePoint2d m_ptCentre;
    double m_dRadius;
};
