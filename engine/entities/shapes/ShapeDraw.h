// Helpers shared by the chart shapes and the axis entities: pixel conversion, markers, the
// repeated values of ticks, gridlines and labels, and the hit box of a repeated line.
#pragma once

#include <vector>

#include "engine/entities/ChartEntity.h"
#include "engine/entities/PaintContext.h"
#include "geodra/gepoint2d.h"
#include "platform/dc.h"

namespace shapedraw {

// Client pixel of a world point (truncating, as the mapping does).
inline POINT Px(const CPaintContext& ctx, const CGePoint2d& pt)
{
    return ctx.WorldToPixel(pt);
}
inline POINT Px(const CPaintContext& ctx, double x, double y)
{
    return ctx.WorldToPixel(CGePoint2d(x, y));
}

// Filled diamond markers (3 pixels to each side) at pixel points, in colour rgb.
void DrawDiamonds(CDeviceContext& dc, const POINT* pts, int nCount, COLORREF rgb);

// Values start, start + step, ... while v <= end (or v < end when bEndExclusive), by repeated
// addition. Nothing for a step that is not positive or not finite, a start or end that is not
// finite, or once the addition stops advancing.
std::vector<double> StepValues(double start, double end, double step, bool bEndExclusive = false);

// Pixel segment of a repeated item (tick, gridline).
struct PixelSegment {
    POINT a;
    POINT b;
};

// True when pixel (x, y) lies in the box of segment s widened by nSlack pixels across it
// (x for a vertical segment, y otherwise), edges included.
bool SegmentBoxContains(const PixelSegment& s, bool bVertical, int nSlack, int x, int y);

// The pixel box of a world box, normalised (left <= right, top <= bottom).
RECT PixelBoxOf(const CGeBox2d& box, const CPaintContext& ctx);
// True when pixel (x, y) lies in rc, every edge included.
inline bool RectContains(const RECT& rc, int x, int y)
{
    return rc.left <= x && x <= rc.right && rc.top <= y && y <= rc.bottom;
}

}  // namespace shapedraw
