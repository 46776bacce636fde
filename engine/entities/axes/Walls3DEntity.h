// CWalls3DEntity: the walls of a 3-D plot area behind the front plane (corner 1 upper-left,
// corner 2 lower-right): back wall, left side wall and floor, chosen by the wall set.
#pragma once

#include <vector>

#include "engine/entities/RectEntity.h"
#include "geodra/gevector2d.h"

// Wall sets.
enum : int {
    kWallsBackAndSide = 1,
    kWallsBackAndFloor = 2,
    kWallsFloor = 3,
    kWallsSide = 4,
};

class CWalls3DEntity : public CRectEntity {
public:
    CWalls3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2, const CGeVector2d& depth,
                   int nWallSet);
    CWalls3DEntity(const CWalls3DEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // The faces of the wall set, one polygon each, sharing pen and fill.
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    const char* GetClassName() const override;

    const CGeVector2d& GetDepth() const { return m_vDepth; }
    void SetDepth(const CGeVector2d& v) { m_vDepth = v; }
    int GetWallSet() const { return m_nWallSet; }
    void SetWallSet(int n) { m_nWallSet = n; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct Face {
        POINT pts[4];
    };
    // The faces in drawing order.
    std::vector<Face> GetFaces(const CPaintContext& ctx) const;

private:
    CGeVector2d m_vDepth;
    int m_nWallSet;
};
