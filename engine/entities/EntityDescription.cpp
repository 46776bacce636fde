/*
 * Fills a scene-dump description by finding an entity's concrete class with dynamic_cast. It
 * records the entity's world points, each paired with the pixel from that class's own
 * pixel-geometry call, then its named numbers. DescribeEntity picks the family (rect, line, pie,
 * area band, area segment, circle), and the rect and line families hand off to helpers that add
 * subclass fields after the base corners or ends. In every chain the first successful cast wins,
 * so a class that derives from another listed class must be tested before that base.
 */
#include "engine/entities/EntityDescription.h"

#include "engine/entities/CircleEntity.h"
#include "engine/entities/LineEntity.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/axes/AxisEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "engine/entities/shapes/Box3DEntity.h"
#include "engine/entities/shapes/CurveEntity.h"
#include "engine/entities/shapes/Pie3DEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

namespace {
// Stores a depth vector as two separate numbers, x then y.
void Depth(CEntityDescription& d, const CGeVector2d& v)
{
    d.Number("depthX", v.x);
    d.Number("depthY", v.y);
}

// The fields each class adds to its base, base first.
void DescribeRect(const CRectEntity& e, const CPaintContext& ctx, CEntityDescription& d)
{
    const CRectEntity::PixelBox box = e.GetPixelBox(ctx);
    d.Point(e.GetCorner1(), box.corner1);
    d.Point(e.GetCorner2(), box.corner2);
    // Scale-label fields are reached only inside the text branch, so they are recorded only for an
    // entity that is also a CTextEntity; the text itself comes first.
    if (auto* t = dynamic_cast<const CTextEntity*>(&e)) {
        d.hasText = true;
        d.text = t->GetText();
        if (auto* s = dynamic_cast<const CScaleLabelsEntity*>(&e)) {
            d.Number("step", s->GetStep());
            d.Number("layout", s->GetLayout());
            // Flags go in as 1 or 0 because every named value is a double.
            d.Number("percent", s->IsPercent() ? 1 : 0);
        }
    } else if (auto* b = dynamic_cast<const CBox3DEntity*>(&e)) {
        Depth(d, b->GetDepth());
        d.Number("drawTop", b->GetDrawTop() ? 1 : 0);
        d.Number("drawSide", b->GetDrawSide() ? 1 : 0);
    } else if (auto* p = dynamic_cast<const CPie3DEntity*>(&e)) {
        // Start and end follow the two corners, each paired with its pixel from one GetShape call,
        // and the depth comes last.
        const CPie3DEntity::Shape sh = p->GetShape(ctx);
        d.Point(p->GetStart(), sh.start);
        d.Point(p->GetEnd(), sh.end);
        Depth(d, p->GetDepth());
    } else if (auto* g3 = dynamic_cast<const CGridLines3DEntity*>(&e)) {
        Depth(d, g3->GetDepth());
        d.Number("start", g3->GetStart());
        d.Number("end", g3->GetEnd());
        d.Number("step", g3->GetStep());
        d.Number("orientation", g3->GetOrientation());
    } else if (auto* g = dynamic_cast<const CGridLinesEntity*>(&e)) {
        d.Number("start", g->GetStart());
        d.Number("end", g->GetEnd());
        d.Number("step", g->GetStep());
        d.Number("orientation", g->GetOrientation());
    } else if (auto* w = dynamic_cast<const CWalls3DEntity*>(&e)) {
        Depth(d, w->GetDepth());
        d.Number("wallSet", w->GetWallSet());
    }
}

void DescribeLine(const CLineEntity& e, const CPaintContext& ctx, CEntityDescription& d)
{
    if (auto* c = dynamic_cast<const CCurveEntity*>(&e)) {
        // A curve's geometry is its own point list.
        const std::vector<POINT> px = c->GetPixelPoints(ctx);
        // The i-th world point is paired with the i-th pixel of the list GetPixelPoints returned.
        for (int i = 0; i < c->GetPointCount(); ++i)
            d.Point(c->GetPoints()[i], px[static_cast<size_t>(i)]);
        d.Number("markers", c->GetShowMarkers() ? 1 : 0);
        // Returns before the two line ends are recorded, so a curve's points are only its own
        // list.
        return;
    }
    // Other lines record both ends first, then the fields of their subclass, if any.
    const CLineEntity::PixelEnds ends = e.GetPixelEnds(ctx);
    d.Point(e.GetPoint1(), ends.a);
    d.Point(e.GetPoint2(), ends.b);
    if (auto* s = dynamic_cast<const CSeriesLineEntity*>(&e))
        d.Number("markers", s->GetShowMarkers() ? 1 : 0);
    else if (auto* a = dynamic_cast<const CAxisEntity*>(&e)) {
        d.Number("start", a->GetStart());
        d.Number("end", a->GetEnd());
        d.Number("majorStep", a->GetMajorStep());
        d.Number("minorStep", a->GetMinorStep());
        d.Number("majorLength", a->GetMajorLength());
        d.Number("minorLength", a->GetMinorLength());
        d.Number("majorType", a->GetMajorType());
        d.Number("minorType", a->GetMinorType());
    }
}
}  // namespace

void DescribeEntity(const CChartEntity& e, const CPaintContext& ctx, CEntityDescription& d)
{
    // Only the first family whose cast succeeds is described; an entity of none of these classes
    // leaves d untouched.
    if (auto* r = dynamic_cast<const CRectEntity*>(&e))
        DescribeRect(*r, ctx, d);
    else if (auto* l = dynamic_cast<const CLineEntity*>(&e))
        DescribeLine(*l, ctx, d);
    else if (auto* p = dynamic_cast<const CPieEntity*>(&e)) {
        // A pie records three points, centre then start then end, each with its pixel from a
        // single GetPixelSlice call, then its radius as a number.
        const CPieEntity::PixelSlice px = p->GetPixelSlice(ctx);
        d.Point(p->GetCentre(), px.centre);
        d.Point(p->GetStart(), px.start);
        d.Point(p->GetEnd(), px.end);
        d.Number("radius", p->GetRadius());
    } else if (auto* b = dynamic_cast<const CAreaBandEntity*>(&e)) {
        const CAreaBandEntity::PixelBand px = b->GetPixelBand(ctx);
        d.Point(b->GetPoint1(), px.q[0]);
        d.Point(b->GetPoint2(), px.q[1]);
        d.Point(b->GetPoint3(), px.q[2]);
        d.Point(b->GetPoint4(), px.q[3]);
    } else if (auto* s = dynamic_cast<const CAreaSegmentEntity*>(&e)) {
        const CAreaSegmentEntity::PixelPiece px = s->GetPixelPiece(ctx);
        d.Point(s->GetPoint1(), px.q1);
        d.Point(s->GetPoint2(), px.q2);
    } else if (auto* c = dynamic_cast<const CCircleEntity*>(&e)) {
        // A circle has a single point, its centre, and its radius is recorded as a number in world
        // units.
        d.Point(c->GetCentre(), c->GetPixelCircle(ctx).centre);
        d.Number("radius", c->GetRadius());
    }
}
