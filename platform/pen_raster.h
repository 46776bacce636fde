// Pixel walk of one-pixel pens, so that dashed and dotted lines look the same on every device:
// the dash pattern advances by one per pixel along the line and carries over from one segment
// to the next, and the gaps can be painted in the background colour without touching the
// dash pixels (which matters under XOR).
#pragma once

#include "platform/wintypes.h"

#include <cstddef>
#include <vector>

struct PenPixel {
    int x;
    int y;
    bool on;  // true: a dash pixel (pen colour); false: a gap pixel (background colour)
};

// Pattern of a one-pixel pen style as alternating on/off lengths, starting with "on";
// empty for solid and null pens.
std::vector<int> PenDashPattern(int nPenStyle);

// Coordinates beyond this distance from the origin are never drawn on: a segment reaching past
// it is cut at that square first, so a degenerate chart cannot walk billions of pixels.
inline constexpr long long kPixelWalkLimit = 1 << 20;

// Cuts the segment a -> b to the square [-kPixelWalkLimit, kPixelWalkLimit]^2 (Liang-Barsky);
// false when nothing of it lies inside. Segments inside are left as they are.
inline bool ClipSegmentToWalkLimit(POINT& a, POINT& b)
{
    const double lim = static_cast<double>(kPixelWalkLimit);
    auto inside = [lim](const POINT& p) {
        return p.x >= -lim && p.x <= lim && p.y >= -lim && p.y <= lim;
    };
    if (inside(a) && inside(b)) return true;
    const double x0 = a.x, y0 = a.y, dx = double(b.x) - x0, dy = double(b.y) - y0;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 + lim, lim - x0, y0 + lim, lim - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
    }
    const POINT na{static_cast<LONG>(x0 + t0 * dx), static_cast<LONG>(y0 + t0 * dy)};
    const POINT nb{static_cast<LONG>(x0 + t1 * dx), static_cast<LONG>(y0 + t1 * dy)};
    a = na;
    b = nb;
    return true;
}

// Calls f(x, y) for every pixel of the segment a -> b (Bresenham), without the end pixel unless
// includeEnd. The walk of every one-pixel line, so a direct writer paints the same pixels.
template <class F>
inline void ForEachLinePixel(POINT a, POINT b, bool includeEnd, F&& f)
{
    if (!ClipSegmentToWalkLimit(a, b)) return;
    const long long dx =
        a.x < b.x ? static_cast<long long>(b.x) - a.x : static_cast<long long>(a.x) - b.x;
    const long long dy =
        -(a.y < b.y ? static_cast<long long>(b.y) - a.y : static_cast<long long>(a.y) - b.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    long long err = dx + dy;
    int x = a.x, y = a.y;
    for (;;) {
        const bool atEnd = x == b.x && y == b.y;
        if (atEnd && !includeEnd) break;
        f(x, y);
        if (atEnd) break;
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// True for the styles that draw every pixel (solid and inside-frame pens).
inline bool IsSolidPenStyle(int nPenStyle)
{
    return nPenStyle != PS_DASH && nPenStyle != PS_DOT && nPenStyle != PS_DASHDOT &&
           nPenStyle != PS_DASHDOTDOT;
}

// Calls f(x, y) for every pixel of a polyline, in order, by the rules of WalkPolyline below
// (which is built on it).
template <class F>
inline void ForEachPolylinePixel(const POINT* pts, int nCount, bool closed, bool includeLast, F&& f)
{
    if (pts == nullptr || nCount <= 0) return;
    std::vector<POINT> p;
    p.reserve(static_cast<std::size_t>(nCount) + 1);
    for (int i = 0; i < nCount; ++i) {
        if (p.empty() || p.back().x != pts[i].x || p.back().y != pts[i].y) p.push_back(pts[i]);
    }
    if (closed && p.size() > 1 && (p.back().x != p.front().x || p.back().y != p.front().y))
        p.push_back(p.front());
    if (p.size() == 1) {
        if (includeLast) f(p[0].x, p[0].y);
        return;
    }
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const bool last = i + 2 == p.size();
        ForEachLinePixel(p[i], p[i + 1], last && includeLast && !closed, f);
    }
}

// Calls f(x, y) for every pixel of the outline of [l, r) x [t, b) (normalised, non-empty), by
// the rules of WalkRectOutline below.
template <class F>
inline void ForEachRectOutlinePixel(const RECT& rc, F&& f)
{
    const int l = rc.left, t = rc.top, r = rc.right - 1, b = rc.bottom - 1;
    if (l == r || t == b) {
        // One pixel wide or high: the outline is a straight run, each pixel once.
        const POINT line[2] = {POINT{l, t}, POINT{r, b}};
        ForEachPolylinePixel(line, 2, false, true, f);
        return;
    }
    const POINT ring[4] = {POINT{l, t}, POINT{r, t}, POINT{r, b}, POINT{l, b}};
    ForEachPolylinePixel(ring, 4, true, false, f);
}

// Pixels of a polyline (Bresenham), each segment without its end pixel. closed: a segment
// from the last point back to the first is added. includeLast: the final end pixel is added
// (an open polyline only). Consecutive duplicate points are skipped.
std::vector<PenPixel> WalkPolyline(const POINT* pts, int nCount, bool closed, bool includeLast,
                                   const std::vector<int>& pattern);

// Pixels of a rectangle outline [l, r) x [t, b) (normalised, non-empty): the outline runs
// through the outer ring of pixels, each pixel once.
std::vector<PenPixel> WalkRectOutline(const RECT& rc, const std::vector<int>& pattern);
