/*
 * Turns a pen style into alternating on/off run lengths, then walks a polyline or a rectangle
 * outline pixel by pixel and marks each pixel on or off. Each walk uses one DashState, so the
 * pattern continues across segment joins instead of restarting.
 */
#include "platform/pen_raster.h"

#include <cstdlib>

std::vector<int> PenDashPattern(int nPenStyle)
{
    switch (nPenStyle) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

namespace {

class DashState {
public:
    explicit DashState(const std::vector<int>& pattern) : m_pattern(pattern)
    {
        for (int len : pattern) m_period += len;
    }
    bool Next()
    {
        // An empty pattern has period 0 and draws solid.
        if (m_period <= 0) return true;
        int pos = m_step % m_period;
        ++m_step;
        bool on = true;
        for (int len : m_pattern) {
            // For {3, 3} the period is 6: steps 0–2 are on, steps 3–5 are off, and then the
            // pattern repeats.
            if (pos < len) return on;
            pos -= len;
            on = !on;
        }
        return on;
    }

private:
    // Only a reference is kept, so the pattern must outlive the DashState; within each walk the
    // argument vector does.
    const std::vector<int>& m_pattern;
    int m_period = 0;
    int m_step = 0;
};

}  // namespace

std::vector<PenPixel> WalkPolyline(const POINT* pts, int nCount, bool closed, bool includeLast,
                                   const std::vector<int>& pattern)
{
    std::vector<PenPixel> out;
    DashState dash(pattern);
    ForEachPolylinePixel(pts, nCount, closed, includeLast, [&](int x, int y) {
        out.push_back(PenPixel{x, y, dash.Next()});
    });
    return out;
}

std::vector<PenPixel> WalkRectOutline(const RECT& rc, const std::vector<int>& pattern)
{
    std::vector<PenPixel> out;
    DashState dash(pattern);
    ForEachRectOutlinePixel(rc, [&](int x, int y) { out.push_back(PenPixel{x, y, dash.Next()}); });
    return out;
}
