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
constexpr int kMaxCachedSeries = 4096;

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
    const int series = e->GetSeriesIndex();
    const CGePoint2d& p1 = e->GetPoint1();
    const CGePoint2d& p2 = e->GetPoint2();
    POINT a{};
    const POINT b = m_ctx.WorldToPixel(p2);
    if (series >= 0 && series < kMaxCachedSeries) {
        if (static_cast<std::size_t>(series) >= m_lastEnd.size())
            m_lastEnd.resize(static_cast<std::size_t>(series) + 1);
        End& last = m_lastEnd[static_cast<std::size_t>(series)];
        a = last.valid && last.world.x == p1.x && last.world.y == p1.y ? last.pixel
                                                                       : m_ctx.WorldToPixel(p1);
        last = End{p2, b, true};
    } else {
        a = m_ctx.WorldToPixel(p1);
    }
    if (!m_group.empty() && m_group.front().b.x != b.x) DrawGroup();
    m_group.push_back(Segment{e, a, b, series});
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

    m_columns.resize(static_cast<std::size_t>(width) + 1);
    for (paintedrows::Spans& c : m_columns) c.clear();

    // Last painted first: each segment keeps only the pixels no later one covers.
    for (auto it = m_group.rbegin(); it != m_group.rend(); ++it) {
        const Segment& s = *it;
        if (!s.pEntity->IsVisible() || (s.a.x == s.b.x && s.a.y == s.b.y)) continue;
        if (s.a.x == m_x) {
            // A vertical stroke in the column, without its end pixel: the free stretches.
            const int lo = s.a.y < s.b.y ? s.a.y : s.b.y + 1;
            const int hi = s.a.y < s.b.y ? s.b.y - 1 : s.a.y;
            paintedrows::Paint(m_columns[static_cast<std::size_t>(m_x - m_left)], lo, hi,
                               [&](int y0, int y1) {
                                   EmitRun(s, POINT{m_x, y0}, POINT{m_x, y1});
                               });
            continue;
        }
        // A segment coming in from the left: its pixels by vertical runs (one per column it
        // crosses, as the group's columns are few and steep), the free stretches of each drawn.
        bool open = false;
        int runX = 0, runLo = 0, runHi = 0;
        auto flush = [&]() {
            if (!open) return;
            paintedrows::Paint(m_columns[static_cast<std::size_t>(runX - m_left)], runLo, runHi,
                               [&](int y0, int y1) {
                                   EmitRun(s, POINT{runX, y0}, POINT{runX, y1});
                               });
            open = false;
        };
        ForEachLinePixel(s.a, s.b, false, [&](int x, int y) {
            if (y < m_top || y > m_bottom || x < m_left || x > m_x) {  // not in the box
                flush();
                EmitRun(s, POINT{x, y}, POINT{x, y});
                return;
            }
            if (open && x == runX && (y == runLo - 1 || y == runHi + 1)) {
                runLo = std::min(runLo, y);
                runHi = std::max(runHi, y);
                return;
            }
            flush();
            open = true;
            runX = x;
            runLo = runHi = y;
        });
        flush();
    }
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
