// CPie3DEntity: a slice of a tilted, extruded pie. The rectangle corners are the box of the top
// ellipse; start and end lie on that ellipse; the depth vector leads from the top face to the
// bottom face. Never hit and without handles: 3-D pies are not edited with the mouse.
#pragma once

#include "engine/entities/RectEntity.h"
#include "geodra/gevector2d.h"

class CPie3DEntity : public CRectEntity {
public:
    CPie3DEntity(const CGePoint2d& corner1, const CGePoint2d& corner2, const CGePoint2d& start,
                 const CGePoint2d& end, const CGeVector2d& depth);
    CPie3DEntity(const CPie3DEntity& other);

    std::unique_ptr<CChartEntity> Clone() const override;
    // Leaves the box unchanged, as the base does.
    void GetBoundingBox(CGeBox2d& box) const override;
    bool HitTest(int x, int y, const CPaintContext& ctx) const override;
    void Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode) override;
    void DrawSelection(CDeviceContext& dc, const CPaintContext& ctx) override;
    void MoveBy(const CGeVector2d& v) override;
    void MoveFromTo(const CGePoint2d& p, const CGePoint2d& q) override;
    const char* GetClassName() const override;

    const CGePoint2d& GetStart() const { return m_ptStart; }
    const CGePoint2d& GetEnd() const { return m_ptEnd; }
    void SetStart(const CGePoint2d& pt) { m_ptStart = pt; }
    void SetEnd(const CGePoint2d& pt) { m_ptEnd = pt; }
    const CGeVector2d& GetDepth() const { return m_vDepth; }
    void SetDepth(const CGeVector2d& v) { m_vDepth = v; }

    // The rim colour of a fill colour: each channel lowered by half the luma (YCbCr round trip).
    static COLORREF RimColor(COLORREF rgbFill);

    // ---- Geometry (pixels) ---------------------------------------------------------------------
    struct Shape {
        bool bEmpty;  // no sweep to show (see Draw)
        RECT top;     // box of the top ellipse: the pixel box's corners as they are
        RECT bottom;  // box of the bottom ellipse
        POINT start;  // the start and end points
        POINT end;
        POINT drawnEnd;  // where the top face's second radial ends: end, or start for a full turn
        bool bRim;       // a part of the side shows
        POINT rimA;      // rim from A to B (counter-clockwise) on the top ellipse
        POINT rimB;
        POINT rimA2;  // and on the bottom ellipse
        POINT rimB2;
        POINT baseLeft;  // radials of the base's lower outline
        POINT baseRight;
    };
    Shape GetShape(const CPaintContext& ctx) const;

private:
    CGePoint2d m_ptStart;
    CGePoint2d m_ptEnd;
    CGeVector2d m_vDepth;
};
