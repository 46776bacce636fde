// Pixel walk of one-pixel pens, so that dashed and dotted lines look the same on every device:
// the dash pattern advances by one per pixel along the line and carries over from one segment
// to the next, and the gaps can be painted in the background colour without touching the
// dash pixels (which matters under XOR).
#pragma once

#include "platform/wintypes.h"

#include <vector>

struct PenPixel {
  int x;
  int y;
  bool on;  // true: a dash pixel (pen colour); false: a gap pixel (background colour)
};

// Pattern of a one-pixel pen style as alternating on/off lengths, starting with "on";
// empty for solid and null pens.
std::vector<int> PenDashPattern(int nPenStyle);

// Pixels of a polyline (Bresenham), each segment without its end pixel. closed: a segment
// from the last point back to the first is added. includeLast: the final end pixel is added
// (an open polyline only). Consecutive duplicate points are skipped.
std::vector<PenPixel> WalkPolyline(const POINT* pts, int nCount, bool closed, bool includeLast,
                                   const std::vector<int>& pattern);

// Pixels of a rectangle outline [l, r) x [t, b) (normalised, non-empty): the outline runs
// through the outer ring of pixels, each pixel once.
std::vector<PenPixel> WalkRectOutline(const RECT& rc, const std::vector<int>& pattern);
