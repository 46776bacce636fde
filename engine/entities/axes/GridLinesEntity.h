// CGridLinesEntity: the gridlines of one axis over the rectangle between the corners: vertical
// lines at x = value (orientation 1) or horizontal lines at y = value (orientation 2), for the
// values start, start + step, ... up to end.
#pragma once

#include <vector>

#include "engine/entities/RectEntity.h"
#include "engine/entities/shapes/ShapeDraw.h"

// Gridline orientations.
enum : int {
    kGridVertical = 1,
    kGridHorizontal = 2,
};

class CGridLinesEntity : public CRectEntity {
public:
    CGridLinesEntity(const CGePoint2d& corner1, const CGePoint2d& corner2, double dEnd,
                     double dStart, double dStep, int nOrientation);
    CGridLinesEntity(const CGridLinesEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Any gridline within 1 pixel across it.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // Handles at both ends of every gridline (whatever the selection state).
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    double GetEnd() const { return m_dEnd; }
    double GetStart() const { return m_dStart; }
    double GetStep() const { return m_dStep; }
    int GetOrientation() const { return m_nOrientation; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    std::vector<shapedraw::PixelSegment> GetLines(const CPaintContext& ctx) const;

private:
    double m_dEnd;
    double m_dStart;
    double m_dStep;
    int m_nOrientation;
};
