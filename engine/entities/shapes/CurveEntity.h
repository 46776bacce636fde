// CCurveEntity: the smooth curve of a smooth scatter series, drawn by the curve library through
// all of its points, with optional diamond markers at the points. It owns its point array.
//
// It is hit and marked as the series it shows: a click within 3 pixels of the polyline through
// its points hits it; its handles sit at its points (state 1) or at the first point (state 2).
#pragma once

#include <vector>

#include "engine/entities/shapes/SeriesLineEntity.h"
#include "platform/wintypes.h"

class CCurveEntity : public CSeriesLineEntity {
public:
    // Takes ownership of pPoints (allocated with new[]); nCount points.
    CCurveEntity(CGePoint2d* pPoints, int nCount, bool bShowMarkers);
    CCurveEntity(const CCurveEntity& other);
    ~CCurveEntity() override;
    CCurveEntity& operator=(const CCurveEntity&) = delete;

    std::unique_ptr<CChartEntity> Clone() const override;
    // Min/max of the points; unchanged when there are none.
    void GetBoundingBox(CGeBox2d& box) const override;
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    int GetPointCount() const { return m_nCount; }
    const CGePoint2d* GetPoints() const { return m_pPoints; }

    // The points in client pixels.
    std::vector<POINT> GetPixelPoints(const CPaintContext& ctx) const;

    // Hit tolerance in pixels around the polyline through the points.
    static constexpr double kHitTolerance = 3.0;

private:
    int m_nCount;
    CGePoint2d* m_pPoints;
};
