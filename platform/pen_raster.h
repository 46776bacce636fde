// Pixel walk of one-pixel pens, so that dashed and dotted lines look the same on every device:
// the dash pattern advances by one per pixel along the line and carries over from one segment
// to the next, and the gaps can be painted in the background colour without touching the
// dash pixels (which matters under XOR).
#pragma once

#include "platform/wintypes.h"

#include <algorithm>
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

// ---- painted rows of a pixel column ------------------------------------------------------------

// Rows of one pixel column painted so far, for drawing a crowded column last line first and
// giving each line only the rows no later one covers.
namespace paintedrows {

// A stretch of rows, both ends included.
struct Span {
    int lo;
    int hi;
};
// Sorted, disjoint and not touching.
using Spans = std::vector<Span>;

// Calls free(a, b) for each stretch of rows lo..hi not in painted, top down, and adds lo..hi to
// painted.
template <typename Free>
void Paint(Spans& painted, int lo, int hi, Free&& free)
{
    // The first span that reaches row lo - 1: spans touching lo..hi merge with it.
    auto it = std::lower_bound(painted.begin(), painted.end(), lo, [](const Span& sp, int row) {
        return static_cast<long long>(sp.hi) + 1 < row;
    });
    const auto first = it;
    long long y = lo;  // the first row not yet accounted for
    int newLo = lo;
    int newHi = hi;
    for (; it != painted.end() && static_cast<long long>(it->lo) <= static_cast<long long>(hi) + 1;
         ++it) {
        if (it->lo > y) free(static_cast<int>(y), std::min(it->lo - 1, hi));
        y = std::max<long long>(y, static_cast<long long>(it->hi) + 1);
        newLo = std::min(newLo, it->lo);
        newHi = std::max(newHi, it->hi);
    }
    if (y <= hi) free(static_cast<int>(y), hi);
    if (first == it) {
        painted.insert(first, Span{newLo, newHi});
    } else {
        *first = Span{newLo, newHi};
        painted.erase(first + 1, it);
    }
}

}  // namespace paintedrows

// ---- held lines ------------------------------------------------------------------------------

// Plain lines (solid one-pixel pen, copy mode, a device of whole pixels) that a device context
// holds back during a batch, handed out again as fewer calls with the same picture. Only which
// pixel ends in which colour shows on such a device, so:
//  - lines are grouped by the pixel column of their end point, as they come; a group of two or
//    more in which some line runs inside that column (the overdraw of more values than columns)
//    is painted last line first, each line keeping only the pixels no later line covers, so
//    every pixel is written once and gets the colour of the last line over it;
//  - other lines go out in order, where each continues the last one in its colour as one
//    polyline.
// Paint(pts, n, colour) receives a polyline whose segments each leave out their end pixel, as
// LineTo does; a single pixel comes as the two points (x, y), (x + 1, y).
// Header-only: the drawing layer's calls stay inline for the users of its headers alone.
class CLineBatch {
public:
    bool Empty() const { return m_group.empty() && m_paths.empty(); }

    // The line a -> b without its end pixel.
    template <class Paint>
    void Add(POINT a, POINT b, COLORREF colour, Paint& paint)
    {
        if (a.x == b.x && a.y == b.y) return;  // no pixels
        if (!m_group.empty() && m_group.front().b.x != b.x) DrawGroup(paint);
        m_group.push_back(Line{a, b, colour});
    }

    // Paints everything held.
    template <class Paint>
    void Flush(Paint& paint)
    {
        if (!m_group.empty()) DrawGroup(paint);
        EmitPaths(paint);
    }

private:
    struct Line {
        POINT a;
        POINT b;
        COLORREF colour;
    };
    // One polyline waiting in m_points.
    struct Path {
        std::size_t first;
        int count;
        COLORREF colour;
    };
    // A crowded group whose box holds more pixels is painted in order (lines from far away).
    static constexpr long long kMaxBox = 1 << 20;
    // Polylines wait to go out together (one set-up of the device for all), up to this many.
    static constexpr std::size_t kMaxPaths = 4096;

    template <class Paint>
    [[gnu::noinline]] void DrawGroup(Paint& paint)
    {
        if (m_group.size() < 2 || !DrawCrowded(paint)) {
            for (const Line& l : m_group) Chain(l);
            if (m_paths.size() >= kMaxPaths || m_points.size() >= 8 * kMaxPaths) EmitPaths(paint);
        }
        m_group.clear();
    }

    // Queues l, continuing the last polyline where it ends there in the same colour.
    void Chain(const Line& l)
    {
        if (!m_paths.empty() && m_paths.back().colour == l.colour && m_points.back().x == l.a.x &&
            m_points.back().y == l.a.y) {
            m_points.push_back(l.b);
            ++m_paths.back().count;
            return;
        }
        m_paths.push_back(Path{m_points.size(), 2, l.colour});
        m_points.push_back(l.a);
        m_points.push_back(l.b);
    }

    template <class Paint>
    void EmitPaths(Paint& paint)
    {
        for (const Path& p : m_paths) paint(m_points.data() + p.first, p.count, p.colour);
        m_paths.clear();
        m_points.clear();
    }

    template <class Paint>
    bool DrawCrowded(Paint& paint)
    {
        const int x = m_group.front().b.x;
        int left = x, top = m_group.front().b.y, bottom = top;
        bool inColumn = false;
        for (const Line& l : m_group) {
            if (l.a.x > x) return false;
            inColumn = inColumn || l.a.x == x;
            // Every pixel of a line lies in the box of its ends.
            left = std::min(left, l.a.x);
            top = std::min({top, l.a.y, l.b.y});
            bottom = std::max({bottom, l.a.y, l.b.y});
        }
        if (!inColumn) return false;
        if (left < -kPixelWalkLimit || x > kPixelWalkLimit || top < -kPixelWalkLimit ||
            bottom > kPixelWalkLimit)
            return false;
        const long long height = static_cast<long long>(bottom) - top + 1;
        const long long width = static_cast<long long>(x) - left;
        if (height * (width + 1) > kMaxBox) return false;

        EmitPaths(paint);
        m_columns.resize(static_cast<std::size_t>(width) + 1);
        for (paintedrows::Spans& c : m_columns) c.clear();
        auto column = [&](int cx) -> paintedrows::Spans& {
            return m_columns[static_cast<std::size_t>(cx - left)];
        };
        // Both ends painted: the line runs one pixel past the last one.
        auto run = [&](COLORREF colour, int rx, int y0, int y1) {
            const POINT pts[2] = {POINT{rx, y0},
                                  POINT{y0 == y1 ? rx + 1 : rx, y0 == y1 ? y0 : y1 + 1}};
            paint(pts, 2, colour);
        };
        // Upright lines in the column next to each other in paint order and of one colour may
        // go in either order: their rows are taken together while they touch.
        bool pending = false;
        int pendLo = 0, pendHi = 0;
        COLORREF pendColour = 0;
        auto paintPending = [&]() {
            if (!pending) return;
            paintedrows::Paint(column(x), pendLo, pendHi,
                               [&](int y0, int y1) { run(pendColour, x, y0, y1); });
            pending = false;
        };
        // Last painted first: each line keeps only the pixels no later one covers.
        for (auto it = m_group.rbegin(); it != m_group.rend(); ++it) {
            const Line& l = *it;
            if (l.a.x == x && l.b.x == x) {
                // Upright in the column, without its end pixel.
                const int lo = l.a.y < l.b.y ? l.a.y : l.b.y + 1;
                const int hi = l.a.y < l.b.y ? l.b.y - 1 : l.a.y;
                if (pending && pendColour == l.colour &&
                    static_cast<long long>(lo) <= pendHi + 1LL &&
                    static_cast<long long>(hi) + 1 >= pendLo) {
                    pendLo = std::min(pendLo, lo);
                    pendHi = std::max(pendHi, hi);
                    continue;
                }
                paintPending();
                pending = true;
                pendLo = lo;
                pendHi = hi;
                pendColour = l.colour;
                continue;
            }
            paintPending();
            // A line coming in from the left: its pixels by upright runs (one per column it
            // crosses), the free stretches of each painted.
            bool open = false;
            int runX = 0, runLo = 0, runHi = 0;
            auto close = [&]() {
                if (!open) return;
                paintedrows::Paint(column(runX), runLo, runHi,
                                   [&](int y0, int y1) { run(l.colour, runX, y0, y1); });
                open = false;
            };
            ForEachLinePixel(l.a, l.b, false, [&](int px, int py) {
                if (open && px == runX && (py == runLo - 1 || py == runHi + 1)) {
                    runLo = std::min(runLo, py);
                    runHi = std::max(runHi, py);
                    return;
                }
                close();
                open = true;
                runX = px;
                runLo = runHi = py;
            });
            close();
        }
        paintPending();
        return true;
    }

    std::vector<Line> m_group;  // lines ending in one pixel column, in order
    std::vector<Path> m_paths;  // polylines going out next, in order
    std::vector<POINT> m_points;
    std::vector<paintedrows::Spans> m_columns;  // scratch: painted rows per column of the box
};
