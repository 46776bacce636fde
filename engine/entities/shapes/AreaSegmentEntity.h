// CAreaSegmentEntity: one piece of a plain area chart: the region between the segment P1->P2
// (one series between two neighbouring categories) and the zero line. A segment that crosses
// zero is two triangles meeting on the zero line.
#pragma once

#include "engine/entities/ChartEntity.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CAreaSegmentEntity : public CChartEntity {
public:
    CAreaSegmentEntity(const CGePoint2d& p1, const CGePoint2d& p2);
    CAreaSegmentEntity(const CAreaSegmentEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Inside the world area (the true shape, not its pixels), edges included.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // Handles at P1 and P2, whatever the selection state.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    const CGePoint2d& GetPoint1() const { return m_pt1; }
    const CGePoint2d& GetPoint2() const { return m_pt2; }
    void SetPoint1(const CGePoint2d& pt) { m_pt1 = pt; }
    void SetPoint2(const CGePoint2d& pt) { m_pt2 = pt; }

    // The segment meets y = 0 at this x (meaningful when its ends lie on opposite sides).
    double GetZeroCrossingX() const;
    // y of the segment's line at x.
    double GetYAt(double x) const;
    // The ends lie strictly on opposite sides of zero.
    bool CrossesZero() const { return m_pt1.y * m_pt2.y < 0.0; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct PixelPiece {
        POINT q1;  // P1 and P2
        POINT q2;
        POINT z1;  // the zero line under P1 and under P2
        POINT z2;
        bool bCrossesZero;  // two triangles meeting on the zero line at z0
        POINT z0;
    };
    PixelPiece GetPixelPiece(const CPaintContext& ctx) const;

private:
    CGePoint2d m_pt1;
    CGePoint2d m_pt2;
};
