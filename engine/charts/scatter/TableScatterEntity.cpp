/*
 * Implements one series of a crowded scatter table as a single entity that reads its points
 * straight from the model's table and the layout's x values. Sibling entities share a list, so in
 * normal drawing the first visible sibling paints every series in one pass. It walks the markers
 * backwards, so each pixel is painted once. Hit tests and category lookups use a cached pixel grid
 * that holds the last category at each pixel. The grid is rebuilt whenever the mapping, the count
 * or the row address changes, and copies share it. MakePoint builds a stand-alone marker for one
 * point, carrying this series' pen and colours. Join must run after all siblings exist.
 */
#include "engine/charts/scatter/TableScatterEntity.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"
#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/gebox2d.h"
#include "platform/dc.h"

namespace {

// A marker is the pixels within this many steps of its point (|dx| + |dy|).
constexpr int kMarkerReach = 3;
// A grid of more pixels than this is not made: points that far apart are searched one by one.
constexpr long long kMaxGridCells = 1LL << 24;
// The nearest point is looked for this far around a click in the grid before every point is.
constexpr int kGridSearch = 32;

}  // namespace

// A cache of point positions in pixels, together with the mapping, count and row address they were
// computed with.
struct CTableScatterEntity::Grid {
    // What the positions were computed with.
    double upx = 0, upy = 0, wx = 0, wy = 0;
    // Pixel origin and point count at the time of computing.
    int ox = 0, oy = 0, n = 0;
    // The table row is compared by address, not by its contents.
    const double* pRow = nullptr;
    // Bounding box of the points in pixels, [left, right) x [top, bottom).
    long long left = 0, top = 0, width = 0, height = 0;
    // Per pixel the last category there, or -1. Empty when the box is too large.
    std::vector<int> last;

    // Every mapping value must be exactly equal, with no tolerance, or the grid is rebuilt.
    bool Matches(const CPlotMapping& m, int count, const double* row) const
    {
        return upx == m.GetUnitsPerPixelX() && upy == m.GetUnitsPerPixelY() &&
               wx == m.GetWorldOriginX() && wy == m.GetWorldOriginY() &&
               ox == m.GetPixelOriginX() && oy == m.GetPixelOriginY() && n == count && pRow == row;
    }
    // Returns -1 outside the box, on an empty pixel, or when no grid was made.
    int At(long long x, long long y) const
    {
        if (last.empty() || x < left || y < top || x >= left + width || y >= top + height)
            return -1;
        // Pixels are stored row by row: index (y - top) * width + (x - left).
        return last[static_cast<std::size_t>((y - top) * width + (x - left))];
    }
};

CTableScatterEntity::CTableScatterEntity(const CChartModel* pModel, const CChartLayout* pLayout,
                                         int nSeries)
    : m_pModel(pModel),
      m_pLayout(pLayout)
{
    // Category -1 marks the entity as standing for the whole series, not a single point.
    SetIndices(nSeries, -1);
}

// The copy shares the cached grid. m_pSiblings is not copied here.
CTableScatterEntity::CTableScatterEntity(const CTableScatterEntity& other)
    : CTableDrawnSeries(other),
      m_pGrid(other.m_pGrid),
      m_pModel(other.m_pModel),
      m_pLayout(other.m_pLayout)
{
}

CTableScatterEntity::~CTableScatterEntity()
{
    // Nulling its own slot keeps Draw and Join, which both skip null entries, from reaching a
    // destroyed sibling.
    if (!m_pSiblings) return;
    for (CTableScatterEntity*& p : *m_pSiblings)
        if (p == this) p = nullptr;
}

// Each live member is given the same shared list.
void CTableScatterEntity::Join(const std::shared_ptr<Siblings>& pSiblings)
{
    for (CTableScatterEntity* p : *pSiblings)
        if (p) p->m_pSiblings = pSiblings;
}

std::unique_ptr<CChartEntity> CTableScatterEntity::Clone() const
{
    return std::make_unique<CTableScatterEntity>(*this);
}

const char* CTableScatterEntity::GetClassName() const
{
    return "CTableScatterEntity";
}

// The count is 0 when the model, layout or table is missing, or when the series index is out of
// range. It is also 0 when the layout's x values are not one per category. Every other method keys
// off this count, so in those cases the entity draws, hits and selects nothing.
int CTableScatterEntity::GetCount() const
{
    const int j = GetSeriesIndex();
    if (!m_pModel || !m_pLayout || !m_pModel->GetTable() || j < 0 ||
        j >= m_pModel->GetSeriesCount())
        return 0;
    const int n = m_pModel->GetCategoryCount();
    return m_pLayout->GetXCount() == n ? n : 0;
}

double CTableScatterEntity::XAt(int i) const
{
    return m_pLayout->GetXValue(i);
}

double CTableScatterEntity::YAt(int i) const
{
    return m_pModel->GetCell(GetSeriesIndex(), i);
}

void CTableScatterEntity::GetBoundingBox(CGeBox2d& box) const
{
    const int n = GetCount();
    // With no points, the box is left as the caller passed it.
    if (n == 0) return;
    constexpr double inf = std::numeric_limits<double>::infinity();
    double x0 = inf, x1 = -inf, y0 = inf, y1 = -inf;
    for (int i = 0; i < n; ++i) {
        x0 = std::min(x0, XAt(i));
        x1 = std::max(x1, XAt(i));
        y0 = std::min(y0, YAt(i));
        y1 = std::max(y1, YAt(i));
    }
    // The box holds floats, so the double extremes are narrowed.
    box.Set(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1),
            static_cast<float>(y1));
}

// ---- Finding points -----------------------------------------------------------------------------

const CTableScatterEntity::Grid& CTableScatterEntity::PixelGrid(const CPaintContext& ctx) const
{
    // The row address is part of the cache key. It is read only when GetCount has shown the table
    // and series are valid.
    const CPlotMapping& mp = ctx.GetMapping();
    const int n = GetCount();
    const double* row = n > 0 ? m_pModel->GetTable()[GetSeriesIndex()] : nullptr;
    // The cached grid is reused when nothing it depends on has changed.
    if (m_pGrid && m_pGrid->Matches(mp, n, row)) return *m_pGrid;
    auto g = std::make_shared<Grid>();
    g->upx = mp.GetUnitsPerPixelX();
    g->upy = mp.GetUnitsPerPixelY();
    g->wx = mp.GetWorldOriginX();
    g->wy = mp.GetWorldOriginY();
    g->ox = mp.GetPixelOriginX();
    g->oy = mp.GetPixelOriginY();
    g->n = n;
    g->pRow = row;
    if (n > 0) {
        // First pass: the pixel bounding box of all points.
        long long x0 = std::numeric_limits<long long>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (int i = 0; i < n; ++i) {
            const POINT p = ctx.WorldToPixel(XAt(i), YAt(i));
            x0 = std::min<long long>(x0, p.x);
            x1 = std::max<long long>(x1, p.x);
            y0 = std::min<long long>(y0, p.y);
            y1 = std::max<long long>(y1, p.y);
        }
        // Both sides are at least 1, even when every point falls on one pixel.
        const long long w = x1 - x0 + 1, h = y1 - y0 + 1;
        // Comparing against kMaxGridCells / h avoids computing a w * h that could overflow. For
        // example, 5000 by 4000 pixels is 20 million cells, more than 2^24, so no grid is made.
        if (w <= kMaxGridCells / h) {
            g->left = x0;
            g->top = y0;
            g->width = w;
            g->height = h;
            g->last.assign(static_cast<std::size_t>(w * h), -1);
            for (int i = 0; i < n; ++i) {
                const POINT p = ctx.WorldToPixel(XAt(i), YAt(i));
                // Later categories overwrite earlier ones, so each pixel keeps the last category
                // there, the marker drawn on top.
                g->last[static_cast<std::size_t>((p.y - y0) * w + (p.x - x0))] = i;
            }
        }
    }
    // The new grid replaces the cache. Copies made earlier keep the grid they already hold.
    m_pGrid = g;
    return *g;
}

// Returns the category whose pixel is nearest by squared distance, looking within maxDist along
// each axis. Returns -1 when there is none. Ties keep the first one found.
int CTableScatterEntity::Nearest(int x, int y, int maxDist, const CPaintContext& ctx) const
{
    const Grid& g = PixelGrid(ctx);
    long long best = std::numeric_limits<long long>::max();
    int found = -1;
    const auto consider = [&](long long px, long long py, int i) {
        const long long dx = px - x, dy = py - y, d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            found = i;
        }
    };
    // Without a grid, every point is checked against the square around the click.
    if (g.last.empty()) {
        // Too far spread for a grid: every point.
        for (int i = 0; i < g.n; ++i) {
            const POINT p = ctx.WorldToPixel(XAt(i), YAt(i));
            const long long dx = std::abs(static_cast<long long>(p.x) - x);
            const long long dy = std::abs(static_cast<long long>(p.y) - y);
            if (dx <= maxDist && dy <= maxDist) consider(p.x, p.y, i);
        }
        return found;
    }
    // Square rings outwards; a point on ring r is at least r away.
    for (long long r = 0; r <= maxDist; ++r) {
        // Every point on ring r is at least r away, so once r squared exceeds the best squared
        // distance, no later ring can beat it.
        if (found >= 0 && r * r > best) break;
        for (long long py = y - r; py <= y + r; ++py) {
            const bool edge = py == y - r || py == y + r;
            // Top and bottom rows visit every pixel. The rows between visit only x - r and x + r,
            // a step of 2r.
            for (long long px = x - r; px <= x + r; px += edge ? 1 : 2 * r) {
                const int i = g.At(px, py);
                if (i >= 0) consider(px, py, i);
                // At r == 0 the step would be 0, so the single pixel is visited and the loop
                // stops.
                if (r == 0) break;
            }
        }
    }
    return found;
}

bool CTableScatterEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    if (!IsVisible() || GetCount() == 0) return false;
    // The square search finds a candidate, and the test below then keeps only the marker's
    // diamond. A click 2 pixels off along both x and y is found, but its distance of 4 exceeds 3,
    // so it misses.
    const int i = Nearest(x, y, kMarkerReach, ctx);
    if (i < 0) return false;
    const POINT p = ctx.WorldToPixel(XAt(i), YAt(i));
    return std::abs(static_cast<long long>(p.x) - x) + std::abs(static_cast<long long>(p.y) - y) <=
           kMarkerReach;
}

int CTableScatterEntity::CategoryAt(int x, int y, const CPaintContext& ctx) const
{
    // First the nearby square is searched. If that finds nothing, the reach is widened to
    // effectively the whole plane. So any series with points gives some category.
    if (GetCount() == 0) return -1;
    const int i = Nearest(x, y, kGridSearch, ctx);
    if (i >= 0) return i;
    return Nearest(x, y, std::numeric_limits<int>::max() / 2, ctx);
}

std::unique_ptr<CChartEntity> CTableScatterEntity::MakePoint(int i) const
{
    // Returns null for categories outside the current count.
    if (i < 0 || i >= GetCount()) return nullptr;
    const CGePoint2d at(XAt(i), YAt(i));
    // This is the same zero-length marked piece the plain marker path builds. It takes this
    // series' pen, colours and indices, so a stored format can be replayed on it.
    auto p = std::make_unique<CSeriesLineEntity>(at, at, true);
    p->SetValue(YAt(i));
    p->SetIndices(GetSeriesIndex(), i);
    p->SetLineColor(GetLineColorRef());
    p->SetFillColor(GetFillColorRef());
    p->SetPenStyle(GetPenStyle());
    p->SetPenWidth(GetPenWidth());
    p->SetElementKind(kKindDataPoint);
    return p;
}

// ---- Drawing ------------------------------------------------------------------------------------

void CTableScatterEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    // An entity that is not visible draws nothing, not even for its siblings.
    if (!IsVisible()) return;
    // In normal mode, only the first visible sibling with the same count draws. It paints the
    // whole group, and the others return. If this entity is the only one shown, it draws itself
    // alone. Other modes always draw just this series.
    if (nMode == kDrawNormal && m_pSiblings) {
        std::vector<CTableScatterEntity*> shown;
        for (CTableScatterEntity* p : *m_pSiblings)
            if (p && p->IsVisible() && p->GetCount() == GetCount()) shown.push_back(p);
        if (shown.size() > 1) {
            if (shown.front() == this) DrawSeries(dc, ctx, nMode, shown);
            return;
        }
    }
    DrawSeries(dc, ctx, nMode, {this});
}

void CTableScatterEntity::DrawSeries(CDeviceContext& dc, const CPaintContext& ctx, int nMode,
                                     const std::vector<CTableScatterEntity*>& series) const
{
    // The count is taken from this entity. Siblings were admitted only when their count matches
    // it.
    const int n = GetCount();
    if (n == 0) return;
    const std::size_t S = series.size();

    // A marker entity draws its diamond (twice) and a line of no length; in any mode but the
    // plain one, or with a pen that does not paint whole rows of pixels, exactly that.
    bool bRows = nMode == kDrawNormal && dc.DrawsWholePixels() && dc.GetROP2() == R2_COPYPEN;
    for (const CTableScatterEntity* p : series)
        bRows = bRows && (p->GetPenStyle() == PS_SOLID || p->GetPenStyle() == PS_INSIDEFRAME) &&
                p->GetPenWidth() <= 1;
    if (!bRows) {
        // Fallback: category by category, every series at each category, the same order the plain
        // marker path appends entities. Overlapping markers therefore stack the same way.
        for (int i = 0; i < n; ++i)
            for (const CTableScatterEntity* s : series) {
                const POINT p = ctx.WorldToPixel(s->XAt(i), s->YAt(i));
                const POINT ends[2] = {p, p};
                CEntityDrawFrame frame(dc, *s, nMode);
                frame.SelectPen();
                if (nMode == kDrawNormal)
                    shapedraw::DrawDiamonds(dc, ends, 2, s->GetLineColorRef());
                dc.MoveTo(ends[0]);
                dc.LineTo(ends[1]);
            }
        return;
    }

    // Opaque markers of one shape: a pixel shows the last marker over it. Walking the markers
    // backwards and painting only pixels no later marker took gives the same picture, every
    // pixel once.
    RECT clip;
    // Only pixels inside the clip box are painted or tracked.
    dc.GetClipBox(&clip);
    const long long L = clip.left, T = clip.top, W = clip.right - L, H = clip.bottom - T;
    if (W <= 0 || H <= 0) return;
    // One bit per clip pixel, rounded up to whole 64-bit words. For example, a 10 by 10 clip needs
    // 2 words.
    std::vector<std::uint64_t> taken(static_cast<std::size_t>((W * H + 63) / 64), 0);
    const auto isTaken = [&](long long k) { return (taken[k >> 6] >> (k & 63)) & 1u; };
    std::vector<CPen> pens;
    pens.reserve(S);
    for (const CTableScatterEntity* p : series)
        pens.emplace_back(p->GetPenStyle(), p->GetPenWidth(), p->GetLineColorRef());
    // The old pen is kept for restoring. The first series' pen starts selected.
    const CPen* pOld = dc.SelectObject(&pens[0]);
    std::size_t selected = 0;
    // Walking last category and last series first means the first marker to claim a pixel is the
    // one that would be on top.
    for (int i = n - 1; i >= 0; --i)
        for (std::size_t s = S; s-- > 0;) {
            const POINT p = ctx.WorldToPixel(series[s]->XAt(i), series[s]->YAt(i));
            for (int dy = -kMarkerReach; dy <= kMarkerReach; ++dy) {
                const long long y = static_cast<long long>(p.y) + dy;
                if (y < T || y >= T + H) continue;
                // The row's half-width narrows by one per step from the centre. The centre row
                // spans 7 pixels and the rows at ±3 span 1, giving the |dx| + |dy| <= 3 diamond.
                const int half = kMarkerReach - (dy < 0 ? -dy : dy);
                const long long x0 = std::max(static_cast<long long>(p.x) - half, L);
                const long long x1 = std::min(static_cast<long long>(p.x) + half, L + W - 1);
                // Adding x to base gives the bit index of pixel (x, y) in the clip: (y - T) * W +
                // (x - L).
                const long long base = (y - T) * W - L;
                // Each run of untaken pixels is claimed and painted with one line.
                for (long long x = x0; x <= x1;) {
                    if (isTaken(base + x)) {
                        ++x;
                        continue;
                    }
                    long long e = x;
                    while (e <= x1 && !isTaken(base + e)) {
                        taken[(base + e) >> 6] |= std::uint64_t{1} << ((base + e) & 63);
                        ++e;
                    }
                    // Pens are switched only when the series changes between runs.
                    if (selected != s) {
                        dc.SelectObject(&pens[s]);
                        selected = s;
                    }
                    // LineTo stops short of its end point, so this line covers pixels x to e - 1,
                    // exactly the run just claimed.
                    dc.MoveTo(POINT{static_cast<LONG>(x), static_cast<LONG>(y)});
                    dc.LineTo(POINT{static_cast<LONG>(e), static_cast<LONG>(y)});
                    x = e;
                }
            }
        }
    // The caller's pen is restored.
    dc.SelectObject(pOld);
    // Where the last marker entity leaves it.
    dc.MoveTo(ctx.WorldToPixel(series[S - 1]->XAt(n - 1), series[S - 1]->YAt(n - 1)));
}

void CTableScatterEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    // Handles are drawn only while the entity is selected.
    if (GetSelectionState() == kSelNone) return;
    const int n = GetCount();
    if (n == 0) return;
    // At most kMaxHandles handles, spread evenly over the categories. For example, n = 101 with 5
    // handles marks categories 0, 25, 50, 75 and 100.
    const int nHandles = std::min(n, kMaxHandles);
    for (int k = 0; k < nHandles; ++k) {
        const int i = nHandles == 1
                          ? 0
                          : static_cast<int>(static_cast<long long>(n - 1) * k / (nHandles - 1));
        const POINT p = ctx.WorldToPixel(XAt(i), YAt(i));
        DrawHandle(dc, p.x, p.y);
    }
}
