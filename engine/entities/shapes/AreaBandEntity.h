// CAreaBandEntity: one piece of a stacked area: the band between the lower line P1->P2 and the
// upper line P3->P4 over one category interval (P1, P3 share x, and so do P2, P4). When the two
// lines cross, the band is two triangles meeting at the crossing.
#pragma once

#include "engine/entities/ChartEntity.h"
#include "geodra/gepoint2d.h"
#include "platform/wintypes.h"

class CAreaBandEntity : public CChartEntity {
public:
    CAreaBandEntity(const CGePoint2d& p1, const CGePoint2d& p2, const CGePoint2d& p3,
                    const CGePoint2d& p4);
    CAreaBandEntity(const CAreaBandEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Strictly between the two world lines (the true band, not its pixels), within the
    // interval's x range.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    // The band filled and outlined in the fill colour, then both lines in the line colour.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // Handles at P1 ... P4, whatever the selection state.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    const CGePoint2d& GetPoint1() const { return m_pt[0]; }
    const CGePoint2d& GetPoint2() const { return m_pt[1]; }
    const CGePoint2d& GetPoint3() const { return m_pt[2]; }
    const CGePoint2d& GetPoint4() const { return m_pt[3]; }
    void SetPoint1(const CGePoint2d& pt) { m_pt[0] = pt; }
    void SetPoint2(const CGePoint2d& pt) { m_pt[1] = pt; }
    void SetPoint3(const CGePoint2d& pt) { m_pt[2] = pt; }
    void SetPoint4(const CGePoint2d& pt) { m_pt[3] = pt; }

    // The lines cross inside the interval: (P2.y - P4.y)(P1.y - P3.y) < 0.
    bool Crosses() const;
    // Where they cross; (0, 0) when they do not.
    CGePoint2d GetCrossing() const;

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct PixelBand {
        POINT q[4];       // P1 ... P4
        bool bTriangles;  // the lines cross at a finite point: two triangles meeting there
        POINT crossing;
    };
    PixelBand GetPixelBand(const CPaintContext& ctx) const;

private:
    CGePoint2d m_pt[4];
};
