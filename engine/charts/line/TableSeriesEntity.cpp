/*
 * Draws, hit-tests and selects one line series read straight from the model's table, and works out
 * a point's y only when it is needed. That y is the raw cell when unstacked, otherwise entry j of
 * chartseries::RunningSums at that category, and it is always placed at x = i + 0.5. The series of
 * one chart share a list of raw pointers: Join hands the list to each member, and the destructor
 * blanks the member's own slot. Draw lets the first visible member of equal length paint them all.
 * Clicks examine only categories near the mouse column, and MakePoint builds a standalone piece
 * for one category.
 */
#include "engine/charts/line/TableSeriesEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/ChartModel.h"
#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/SeriesLineEntity.h"
#include "engine/entities/shapes/ShapeDraw.h"
#include "geodra/gebox2d.h"
#include "platform/dc.h"
#include "platform/pen_raster.h"

namespace {

// A click this many pixels off a piece still hits the series.
constexpr double kHitSlack = 2.0;

// Distance from pixel p to the segment a-b, in pixels.
double SegmentDistance(const POINT& a, const POINT& b, double px, double py)
{
    const double ax = a.x, ay = a.y, dx = double(b.x) - ax, dy = double(b.y) - ay;
    const double len2 = dx * dx + dy * dy;
    // t is the projection of p onto a-b as a share of the segment's length, clamped to the
    // segment, and a zero-length segment measures to a. Example: a=(0,0), b=(10,0), p=(15,3) gives
    // t=1.5, clamped to 1, so the distance is measured from (10,0) and comes to about 5.83.
    double t = len2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = ax + t * dx - px, ey = ay + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

CTableSeriesEntity::CTableSeriesEntity(const CChartModel* pModel, int nSeries,
                                       chartseries::Stack stack, bool bMarkers)
    : m_pModel(pModel),
      m_stack(stack),
      m_bMarkers(bMarkers)
{
    SetIndices(nSeries, -1);
}

// m_pSiblings is left empty, so the copy always takes the DrawAlone path, and its destructor
// touches no sibling list.
CTableSeriesEntity::CTableSeriesEntity(const CTableSeriesEntity& other)
    : CTableDrawnSeries(other),
      m_pModel(other.m_pModel),
      m_stack(other.m_stack),
      m_bMarkers(other.m_bMarkers)
{
}

CTableSeriesEntity::~CTableSeriesEntity()
{
    // The destructor blanks only its own slot, so the surviving siblings skip it in Join and Draw
    // and never use the stale pointer.
    if (!m_pSiblings) return;
    for (CTableSeriesEntity*& p : *m_pSiblings)
        if (p == this) p = nullptr;
}

void CTableSeriesEntity::Join(const std::shared_ptr<Siblings>& pSiblings)
{
    // Only non-null members receive the list. A second Join replaces each member's earlier list.
    for (CTableSeriesEntity* p : *pSiblings)
        if (p) p->m_pSiblings = pSiblings;
}

std::unique_ptr<CChartEntity> CTableSeriesEntity::Clone() const
{
    return std::make_unique<CTableSeriesEntity>(*this);
}

const char* CTableSeriesEntity::GetClassName() const
{
    return "CTableSeriesEntity";
}

int CTableSeriesEntity::GetCount() const
{
    const int j = GetSeriesIndex();
    // Without a model or a table, or with a series index outside the model, the count is 0, and
    // every drawing and hit path then does nothing.
    if (!m_pModel || !m_pModel->GetTable() || j < 0 || j >= m_pModel->GetSeriesCount()) return 0;
    return m_pModel->GetCategoryCount();
}

double CTableSeriesEntity::PlottedY(int i) const
{
    const int j = GetSeriesIndex();
    // The category index i is not range-checked here, so callers keep it within 0 .. GetCount()-1.
    if (m_stack == chartseries::Stack::kNone) return m_pModel->GetCell(j, i);
    std::vector<double> sums;
    // The sums are computed for every series at category i and only entry j is kept, so each
    // stacked lookup costs a pass over the series.
    chartseries::RunningSums(*m_pModel, i, m_stack, sums);
    return sums[static_cast<std::size_t>(j)];
}

void CTableSeriesEntity::PixelPoints(int first, int last, const CPaintContext& ctx,
                                     std::vector<POINT>& out) const
{
    out.clear();
    const int n = GetCount();
    // Clamping keeps indices valid. For example, first = -1 and last = 5 with 3 categories yields
    // categories 0 .. 2, and an inverted range yields no points.
    first = std::max(first, 0);
    last = std::min(last, n - 1);
    if (first > last) return;
    out.reserve(static_cast<std::size_t>(last - first + 1));
    const int j = GetSeriesIndex();
    std::vector<double> sums;
    for (int i = first; i <= last; ++i) {
        double y;
        if (m_stack == chartseries::Stack::kNone) {
            y = m_pModel->GetCell(j, i);
        } else {
            // sums is reused across categories to avoid a fresh allocation for each point.
            chartseries::RunningSums(*m_pModel, i, m_stack, sums);
            y = sums[static_cast<std::size_t>(j)];
        }
        // As the frame places a piece's end: x = i + 0.5.
        out.push_back(ctx.WorldToPixel(i + 0.5, y));
    }
}

void CTableSeriesEntity::CategoriesNear(int x0, int x1, const CPaintContext& ctx, int& first,
                                        int& last) const
{
    const int n = GetCount();
    const CPlotMapping& mp = ctx.GetMapping();
    // x1 + 1 takes the right edge of column x1. Subtracting 0.5 turns a world x into a fractional
    // category index, since point i sits at i + 0.5. The swap covers a mapping where x decreases.
    double w0 = mp.ExactWorldX(x0) - 0.5, w1 = mp.ExactWorldX(x1 + 1) - 0.5;
    if (w0 > w1) std::swap(w0, w1);
    // One category either way for the pieces that reach into the columns.
    const double lo = std::floor(w0) - 1.0, hi = std::ceil(w1) + 1.0;
    // Example: w0 = 10.3 and w1 = 12.7 give lo = 9 and hi = 14, so with n = 12 the range is 9 ..
    // 11. A window wholly right of the series gives first = n and last = n - 1, which is empty.
    first = lo < 0.0 ? 0 : (lo >= n ? n : static_cast<int>(lo));
    last = hi < 0.0 ? -1 : (hi >= n ? n - 1 : static_cast<int>(hi));
}

void CTableSeriesEntity::GetBoundingBox(CGeBox2d& box) const
{
    const int n = GetCount();
    // An empty series leaves box untouched.
    if (n == 0) return;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (int i = 0; i < n; ++i) {
        const double y = PlottedY(i);
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    // x spans the first to last point, 0.5 to n - 0.5, and y spans the least to greatest plotted
    // value. For example, values 3, -1 and 7 give y from -1 to 7.
    box.Set(0.5f, static_cast<float>(lo), static_cast<float>(n - 0.5), static_cast<float>(hi));
}

bool CTableSeriesEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    if (!IsVisible()) return false;
    int first, last;
    // Only categories around the columns x - 3 .. x + 3 are measured, which keeps a click cheap
    // however long the series is.
    CategoriesNear(x - 3, x + 3, ctx, first, last);
    std::vector<POINT> pts;
    PixelPoints(first, last, ctx, pts);
    for (std::size_t k = 0; k < pts.size(); ++k) {
        // Each point is measured as the segment from the point before it in the window. The
        // window's first point is a zero-length segment, that is, a plain point test.
        const POINT& a = k == 0 ? pts[k] : pts[k - 1];
        if (SegmentDistance(a, pts[k], x, y) <= kHitSlack) return true;
    }
    return false;
}

int CTableSeriesEntity::CategoryAt(int x, int y, const CPaintContext& ctx) const
{
    int first, last;
    CategoriesNear(x - 3, x + 3, ctx, first, last);
    std::vector<POINT> pts;
    PixelPoints(first, last, ctx, pts);
    int best = -1;
    double bestDist = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const double dx = double(pts[k].x) - x, dy = double(pts[k].y) - y;
        // Squared distances rank the points just as true distances would. On a tie the earlier
        // category wins, because the test is a strict <.
        const double d = dx * dx + dy * dy;
        if (d < bestDist) {
            bestDist = d;
            // k counts from first, which CategoriesNear already keeps at 0 or more, so first + k
            // is the category index.
            best = first + static_cast<int>(k);
        }
    }
    return best;
}

std::unique_ptr<CChartEntity> CTableSeriesEntity::MakePoint(int i) const
{
    // Returns null for an index outside the series. The caller owns the piece that is returned.
    if (i < 0 || i >= GetCount()) return nullptr;
    const double x = i + 0.5;
    const CGePoint2d end(x, PlottedY(i));
    // The piece of category 0 starts and ends at its own point. Every other piece starts at the
    // previous point, one world unit to the left.
    const CGePoint2d start = i == 0 ? end : CGePoint2d(x - 1.0, PlottedY(i - 1));
    auto p = std::make_unique<CSeriesLineEntity>(start, end, m_bMarkers);
    // The piece carries the raw cell as its value, even where its ends are at stacked heights.
    p->SetValue(m_pModel->GetCell(GetSeriesIndex(), i));
    p->SetIndices(GetSeriesIndex(), i);
    p->SetLineColor(GetLineColorRef());
    p->SetFillColor(GetFillColorRef());
    p->SetPenStyle(GetPenStyle());
    p->SetPenWidth(GetPenWidth());
    p->SetElementKind(kKindDataPoint);
    return p;
}

void CTableSeriesEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible()) return;
    // Only normal-mode drawing is shared. Siblings that are hidden, or that have a different
    // count, are left to draw themselves alone.
    if (nMode == kDrawNormal && m_pSiblings) {
        std::vector<CTableSeriesEntity*> shown;
        for (CTableSeriesEntity* p : *m_pSiblings)
            if (p && p->IsVisible() && p->GetCount() == GetCount()) shown.push_back(p);
        if (shown.size() > 1) {
            // When several siblings qualify, only the first in list order paints them, and the
            // rest return, so each piece is drawn exactly once.
            if (shown.front() == this) DrawInterleaved(dc, ctx, shown);
            return;
        }
    }
    DrawAlone(dc, ctx, nMode);
}

void CTableSeriesEntity::DrawInterleaved(CDeviceContext& dc, const CPaintContext& ctx,
                                         const std::vector<CTableSeriesEntity*>& series) const
{
    // One count serves every series, which is sound because Draw passes only siblings whose count
    // equals this one.
    const int n = GetCount();
    const std::size_t S = series.size();
    std::vector<CPen> pens;
    pens.reserve(S);
    for (const CTableSeriesEntity* p : series)
        pens.emplace_back(p->GetPenStyle(), p->GetPenWidth(), p->GetLineColorRef());
    // The caller's pen is saved here and restored after all blocks are drawn.
    const CPen* pOld = dc.SelectObject(&pens[0]);
    // A block of categories at a time, with the point before the block.
    constexpr int kBlock = 4096;
    std::vector<std::vector<POINT>> pts(S);
    for (int first = 0; first < n; first += kBlock) {
        const int last = std::min(n - 1, first + kBlock - 1);
        // Each block also fetches the point before it, so its first piece can start there. For
        // example, the block starting at 4096 fetches from 4095, and category 4096 then sits at k
        // = 1.
        const int from = first == 0 ? 0 : first - 1;
        for (std::size_t s = 0; s < S; ++s) series[s]->PixelPoints(from, last, ctx, pts[s]);
        for (int i = first; i <= last; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - from);
            for (std::size_t s = 0; s < S; ++s) {
                // Category 0's piece has both ends at its own point, as in MakePoint.
                const POINT ends[2] = {i == 0 ? pts[s][k] : pts[s][k - 1], pts[s][k]};
                if (S > 1) dc.SelectObject(&pens[s]);
                if (series[s]->m_bMarkers)
                    shapedraw::DrawDiamonds(dc, ends, 2, series[s]->GetLineColorRef());
                dc.MoveTo(ends[0]);
                dc.LineTo(ends[1]);
            }
        }
    }
    dc.SelectObject(pOld);
}

void CTableSeriesEntity::DrawAlone(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    const int n = GetCount();
    if (n == 0) return;
    std::vector<POINT> pts;
    PixelPoints(0, n - 1, ctx, pts);

    CEntityDrawFrame frame(dc, *this, nMode);
    frame.SelectPen();
    const COLORREF rgb = GetLineColorRef();
    // Markers are drawn only in normal mode.
    const bool bMarkers = m_bMarkers && nMode == kDrawNormal;
    const PenAttr& pen = dc.GetPenAttr();
    // The column-run path is used only for a solid one-pixel pen with the copy raster op. With any
    // other pen or raster op, every piece is drawn in order.
    if (!IsSolidPenStyle(pen.nStyle) || pen.nWidth > 1 || dc.GetROP2() != R2_COPYPEN) {
        // A pattern or a wide pen: the pieces themselves, in order.
        for (int i = 0; i < n; ++i) {
            const POINT ends[2] = {i == 0 ? pts[0] : pts[i - 1], pts[i]};
            if (bMarkers) shapedraw::DrawDiamonds(dc, ends, 2, rgb);
            dc.MoveTo(ends[0]);
            dc.LineTo(ends[1]);
        }
        return;
    }

    // Each piece paints its pixels from its start up to, not including, its end. Within one
    // pixel column the pieces are vertical and join end to start, so together they paint one
    // run of rows: from the least to the greatest row any of them reaches.
    std::vector<POINT> marks;
    // Marks are sorted by column, then row, and duplicates are dropped, so each pixel position
    // gets one diamond. For example, (5,10), (5,10), (5,12) draws two.
    const auto flushMarks = [&]() {
        if (marks.empty()) return;
        std::sort(marks.begin(), marks.end(), [](const POINT& a, const POINT& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        marks.erase(
            std::unique(marks.begin(), marks.end(),
                        [](const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }),
            marks.end());
        shapedraw::DrawDiamonds(dc, marks.data(), static_cast<int>(marks.size()), rgb);
        marks.clear();
    };
    bool bRun = false;
    long long lo = 0, hi = 0;
    const auto flushRun = [&](int x) {
        if (!bRun) return;
        dc.MoveTo(POINT{x, static_cast<LONG>(lo)});
        // Rows lo .. hi are painted inclusively. LineTo leaves out its end, hence the hi + 1.
        dc.LineTo(POINT{x, static_cast<LONG>(hi + 1)});
        bRun = false;
    };
    for (int i = 0; i < n; ++i) {
        const POINT b = pts[i];
        if (bMarkers) marks.push_back(b);
        if (i == 0) continue;
        const POINT a = pts[i - 1];
        // The path moves to a new column, so the run of the column just left is drawn before the
        // joining piece.
        if (a.x != b.x) {
            flushRun(a.x);
            // The newest mark belongs to the new column, so it is held back while the marks of the
            // finished column are drawn.
            if (bMarkers && marks.size() > 1) {
                // The column before is done: its markers before the joining piece.
                const POINT keep = marks.back();
                marks.pop_back();
                flushMarks();
                marks.push_back(keep);
            }
            dc.MoveTo(a);
            dc.LineTo(b);
            continue;
        }
        // Two points on the same pixel add nothing to the run.
        if (a.y == b.y) continue;
        // A vertical piece: rows from a.y towards b.y, b.y left out.
        const long long r0 = a.y < b.y ? a.y : static_cast<long long>(b.y) + 1;
        const long long r1 = a.y < b.y ? static_cast<long long>(b.y) - 1 : a.y;
        if (!bRun) {
            lo = r0;
            hi = r1;
            bRun = true;
        } else {
            lo = std::min(lo, r0);
            hi = std::max(hi, r1);
        }
    }
    // The last column's run and markers are drawn here. With n = 1 there is no run, and only the
    // marker is drawn.
    flushRun(pts[static_cast<std::size_t>(n - 1)].x);
    flushMarks();
}

void CTableSeriesEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    if (GetSelectionState() == kSelNone) return;
    const int n = GetCount();
    if (n == 0) return;
    const int nHandles = std::min(n, kMaxHandles);
    for (int k = 0; k < nHandles; ++k) {
        // Handles are spread evenly over the series, always including the first and last point.
        // For example, n = 100 gives categories 0, 6, 12, ..., 99. The long long product avoids
        // overflowing int.
        const int i = nHandles == 1
                          ? 0
                          : static_cast<int>(static_cast<long long>(n - 1) * k / (nHandles - 1));
        const POINT p = ctx.WorldToPixel(i + 0.5, PlottedY(i));
        DrawHandle(dc, p.x, p.y);
    }
}
