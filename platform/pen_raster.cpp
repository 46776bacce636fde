#include "platform/pen_raster.h"

#include <cstdlib>

std::vector<int> PenDashPattern(int nPenStyle) {
  switch (nPenStyle) {
    case PS_DASH: return {18, 6};
    case PS_DOT: return {3, 3};
    case PS_DASHDOT: return {9, 6, 3, 6};
    case PS_DASHDOTDOT: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

namespace {

class DashState {
public:
  explicit DashState(const std::vector<int>& pattern) : m_pattern(pattern) {
    for (int len : pattern) m_period += len;
  }
  bool Next() {
    if (m_period <= 0) return true;
    int pos = m_step % m_period;
    ++m_step;
    bool on = true;
    for (int len : m_pattern) {
      if (pos < len) return on;
      pos -= len;
      on = !on;
    }
    return on;
  }

private:
  const std::vector<int>& m_pattern;
  int m_period = 0;
  int m_step = 0;
};

void WalkSegment(POINT a, POINT b, bool includeEnd, DashState& dash, std::vector<PenPixel>& out) {
  int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
  int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
  int err = dx + dy;
  int x = a.x, y = a.y;
  for (;;) {
    bool atEnd = x == b.x && y == b.y;
    if (atEnd && !includeEnd) break;
    out.push_back(PenPixel{x, y, dash.Next()});
    if (atEnd) break;
    int e2 = 2 * err;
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

}  // namespace

std::vector<PenPixel> WalkPolyline(const POINT* pts, int nCount, bool closed, bool includeLast,
                                   const std::vector<int>& pattern) {
  std::vector<PenPixel> out;
  if (pts == nullptr || nCount <= 0) return out;
  std::vector<POINT> p;
  p.reserve(static_cast<size_t>(nCount) + 1);
  for (int i = 0; i < nCount; ++i) {
    if (p.empty() || p.back().x != pts[i].x || p.back().y != pts[i].y) p.push_back(pts[i]);
  }
  if (closed && p.size() > 1 && (p.back().x != p.front().x || p.back().y != p.front().y))
    p.push_back(p.front());
  DashState dash(pattern);
  if (p.size() == 1) {
    if (includeLast) out.push_back(PenPixel{p[0].x, p[0].y, dash.Next()});
    return out;
  }
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    bool last = i + 2 == p.size();
    WalkSegment(p[i], p[i + 1], last && includeLast && !closed, dash, out);
  }
  return out;
}

std::vector<PenPixel> WalkRectOutline(const RECT& rc, const std::vector<int>& pattern) {
  int l = rc.left, t = rc.top, r = rc.right - 1, b = rc.bottom - 1;
  if (l == r || t == b) {
    // One pixel wide or high: the outline is a straight run, each pixel once.
    POINT line[2] = {POINT{l, t}, POINT{r, b}};
    return WalkPolyline(line, 2, false, true, pattern);
  }
  POINT ring[4] = {POINT{l, t}, POINT{r, t}, POINT{r, b}, POINT{l, b}};
  return WalkPolyline(ring, 4, true, false, pattern);
}
