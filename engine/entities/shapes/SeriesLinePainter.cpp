#include "engine/entities/shapes/SeriesLinePainter.h"

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "platform/pen_raster.h"

namespace {

// Painted by the pixels it covers alone: a solid pen of one pixel and no markers.
bool IsPlain(const CSeriesLineEntity& e)
{
    const int style = e.GetPenStyle();
    return !e.GetShowMarkers() && (style == PS_SOLID || style == PS_INSIDEFRAME) &&
           e.GetPenWidth() <= 1;
}

// A crowded group whose box holds more pixels is drawn plainly (segments from far away).
constexpr long long kMaxMask = 1 << 20;

}  // namespace

CSeriesLinePainter::CSeriesLinePainter(CDeviceContext& dc, const CPaintContext& ctx)
    : m_dc(dc),
      m_ctx(ctx)
{
}

CSeriesLinePainter::~CSeriesLinePainter()
{
    Flush();
}

bool CSeriesLinePainter::Offer(CChartEntity* pEntity)
{
    // The exact class: a derived shape may draw differently.
    if (typeid(*pEntity) != typeid(CSeriesLineEntity)) return false;
    auto* e = static_cast<CSeriesLineEntity*>(pEntity);
    const CLineEntity::PixelEnds px = e->GetPixelEnds(m_ctx);
    if (!m_group.empty() && m_group.front().b.x != px.b.x) DrawGroup();
    m_group.push_back(Segment{e, px.a, px.b, e->GetSeriesIndex()});
    return true;
}

void CSeriesLinePainter::Flush()
{
    if (!m_group.empty()) DrawGroup();
}

void CSeriesLinePainter::DrawGroup()
{
    if (m_group.size() < 2 || !DrawCrowded())
        for (const Segment& s : m_group) s.pEntity->Draw(m_dc, m_ctx, kDrawNormal);
    m_group.clear();
}

bool CSeriesLinePainter::DrawCrowded()
{
    if (m_dc.GetROP2() != R2_COPYPEN) return false;
    m_series.clear();
    bool crowded = false;
    m_x = m_group.front().b.x;
    m_left = m_x;
    m_top = m_bottom = m_group.front().b.y;
    for (const Segment& s : m_group) {
        if (!IsPlain(*s.pEntity) || s.a.x > m_x) return false;
        if (!crowded) {
            crowded = std::find(m_series.begin(), m_series.end(), s.series) != m_series.end();
            m_series.push_back(s.series);
        }
        // Every pixel of a segment lies in the box of its ends.
        m_left = std::min(m_left, s.a.x);
        m_top = std::min({m_top, s.a.y, s.b.y});
        m_bottom = std::max({m_bottom, s.a.y, s.b.y});
    }
    if (!crowded) return false;
    const long long height = static_cast<long long>(m_bottom) - m_top + 1;
    const long long width = static_cast<long long>(m_x) - m_left;
    if (height * (width + 1) > kMaxMask) return false;

    // Column m_x: m_next[y - m_top] is y - m_top while row y is free, and links to the row
    // below once it is painted; one free row past the bottom ends every search.
    m_next.resize(static_cast<std::size_t>(height) + 1);
    for (std::size_t i = 0; i < m_next.size(); ++i) m_next[i] = static_cast<std::int32_t>(i);
    m_mask.assign(static_cast<std::size_t>(height * width), 0);

    // Last painted first: each segment keeps only the pixels no later one covers.
    for (auto it = m_group.rbegin(); it != m_group.rend(); ++it) {
        const Segment& s = *it;
        if (!s.pEntity->IsVisible() || (s.a.x == s.b.x && s.a.y == s.b.y)) continue;
        if (s.a.x == m_x) {
            // A vertical stroke in the column, without its end pixel: the free stretches.
            const int lo = s.a.y < s.b.y ? s.a.y : s.b.y + 1;
            const int hi = s.a.y < s.b.y ? s.b.y - 1 : s.a.y;
            for (int y = NextFree(lo); y <= hi; y = NextFree(y)) {
                int end = y;
                while (end < hi && IsFree(end + 1)) ++end;
                // Each row of the run links straight past it, so later searches skip it at once.
                for (int k = y; k <= end; ++k)
                    m_next[static_cast<std::size_t>(k - m_top)] = end + 1 - m_top;
                EmitRun(s, POINT{m_x, y}, POINT{m_x, end});
                y = end + 1;
            }
            continue;
        }
        // A segment coming in from the left: pixel by pixel, free pixels in a straight row or
        // column drawn as one run.
        bool open = false;
        POINT first{}, last{};
        ForEachLinePixel(s.a, s.b, false, [&](int x, int y) {
            const bool free = Claim(x, y);
            if (free && open &&
                ((x == last.x && x == first.x && std::abs(y - last.y) == 1) ||
                 (y == last.y && y == first.y && std::abs(x - last.x) == 1))) {
                last = POINT{x, y};
                return;
            }
            if (open) EmitRun(s, first, last);
            open = free;
            first = last = POINT{x, y};
        });
        if (open) EmitRun(s, first, last);
    }
    return true;
}

bool CSeriesLinePainter::IsFree(int y) const
{
    return m_next[static_cast<std::size_t>(y - m_top)] == y - m_top;
}

void CSeriesLinePainter::Take(int y)
{
    m_next[static_cast<std::size_t>(y - m_top)] = y + 1 - m_top;
}

int CSeriesLinePainter::NextFree(int y)
{
    // Path halving keeps the chains short.
    auto at = [this](int row) -> std::int32_t& {
        return m_next[static_cast<std::size_t>(row - m_top)];
    };
    int r = y;
    while (at(r) != r - m_top) {
        at(r) = at(m_top + at(r));
        r = m_top + at(r);
    }
    return r;
}

bool CSeriesLinePainter::Claim(int x, int y)
{
    if (y < m_top || y > m_bottom || x < m_left || x > m_x) return true;  // not in the box
    if (x == m_x) {
        if (!IsFree(y)) return false;
        Take(y);
        return true;
    }
    const std::size_t i =
        static_cast<std::size_t>(y - m_top) * static_cast<std::size_t>(m_x - m_left) +
        static_cast<std::size_t>(x - m_left);
    if (m_mask[i]) return false;
    m_mask[i] = 1;
    return true;
}

void CSeriesLinePainter::EmitRun(const Segment& s, POINT from, POINT to)
{
    CEntityDrawFrame frame(m_dc, *s.pEntity, kDrawNormal);
    frame.SelectPen();
    // Both ends painted: the line runs one pixel past the last one.
    const POINT end{to.x + (to.x > from.x) - (to.x < from.x) + (to.x == from.x && to.y == from.y),
                    to.y + (to.y > from.y) - (to.y < from.y)};
    m_dc.MoveTo(from);
    m_dc.LineTo(end);
}
