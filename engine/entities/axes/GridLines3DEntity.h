// CGridLines3DEntity: gridlines of a 3-D plot area. Each line runs from the front plane back
// along the depth vector (on the floor or the side wall) and then across the back wall.
#pragma once

#include <vector>

#include "engine/entities/RectEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "geodra/gevector2d.h"

class CGridLines3DEntity : public CRectEntity {
public:
    CGridLines3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2,
                       const CGeVector2d& depth, double dEnd, double dStart, double dStep,
                       int nOrientation);
    CGridLines3DEntity(const CGridLines3DEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Any back-wall part within 1 pixel across it.
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    // Handles at A, B (twice) and C of every gridline.
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    const char* GetClassName() const override;

    const CGeVector2d& GetDepth() const { return m_vDepth; }
    void SetDepth(const CGeVector2d& v) { m_vDepth = v; }
    double GetEnd() const { return m_dEnd; }
    double GetStart() const { return m_dStart; }
    double GetStep() const { return m_dStep; }
    int GetOrientation() const { return m_nOrientation; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    // A on the front plane, B = A + depth, C across the back wall.
    struct Line {
        POINT a;
        POINT b;
        POINT c;
    };
    std::vector<Line> GetLines(const CPaintContext& ctx) const;

private:
    CGeVector2d m_vDepth;
    double m_dEnd;
    double m_dStart;
    double m_dStep;
    int m_nOrientation;
};
