// CBox3DEntity: a 3-D column or bar: the front rectangle with an optional top and right side
// face, extruded along a depth vector. Hit test, bounding box and handles are the front face's.
#pragma once

#include "engine/entities/RectEntity.h"
#include "geodra/gevector2d.h"

class CBox3DEntity : public CRectEntity {
public:
    CBox3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2, const CGeVector2d& depth,
                 bool bDrawTop, bool bDrawSide);
    CBox3DEntity(const CBox3DEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    const char* GetClassName() const override;

    const CGeVector2d& GetDepth() const { return m_vDepth; }
    void SetDepth(const CGeVector2d& v) { m_vDepth = v; }
    bool GetDrawTop() const { return m_bDrawTop; }
    void SetDrawTop(bool b) { m_bDrawTop = b; }
    bool GetDrawSide() const { return m_bDrawSide; }
    void SetDrawSide(bool b) { m_bDrawSide = b; }

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    // The front face is the pixel box of the rectangle (GetPixelBox, which the hit test and the
    // handles use): tl and br are its corners at world (xMin, yMax) and (xMax, yMin).
    struct Faces {
        POINT tl;       // front face, upper-left
        POINT br;       // front face, lower-right
        POINT top[4];   // TL, TL + depth, TR + depth, TR
        POINT side[4];  // TR, TR + depth, BR + depth, BR
        bool bTop;
        bool bSide;
    };
    Faces GetFaces(const CPaintContext& ctx) const;

private:
    bool m_bDrawTop;
    bool m_bDrawSide;
    CGeVector2d m_vDepth;
};
