/*
 * Draws one series of a column or bar chart as a single entity that covers every category,
 * recomputing each rectangle from the model with StackCategory and Corners whenever it is needed.
 * Siblings that share one list, set by Join, are painted together by the front visible one in that
 * list. When the pens and fills allow, the rectangles go in category order to CLineSweep, which
 * resolves each pixel line across the category axis into runs of the colour last painted there.
 * CRunWriter then merges neighbouring identical lines into FillRect calls. Otherwise DrawEach
 * draws each rectangle with Rectangle. Hit testing and the nearest-category search examine only
 * the categories near the pixel.
 */
#include "engine/charts/column/TableColumnEntity.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "engine/data/ChartModel.h"
#include "engine/entities/EntityDrawFrame.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/RectEntity.h"
#include "geodra/gebox2d.h"
#include "platform/dc.h"
#include "platform/pen_raster.h"

using chartseries::Segment;
using chartseries::Stack;

namespace {

// Width of a stacked column or bar, in categories (as the frame builds them).
constexpr double kStackWidth = 1.0 / 3.0;
// Pixels either way searched for the nearest rectangle.
constexpr int kNearPixels = 3;
// The longest pixel line the runs are resolved over; a larger device paints every rectangle.
constexpr int kMaxLine = 1 << 16;

// One paint along a pixel line: rows (bars: columns) v0 .. v1 in palette colour c.
struct Paint {
    // v0 and v1 are inclusive and clipped to the sweep's range by Push. c indexes the writer's
    // brushes: 2s is series s's pen and 2s + 1 is its fill.
    int v0, v1, c;
};

// A run of one colour left along a pixel line.
struct Run {
    // An inclusive pixel range in one brush index; Resolve merges adjacent pixels of equal c into
    // one run.
    int v0, v1, c;
    // Defaulted equality lets CRunWriter compare whole lines of runs when deciding whether to
    // merge neighbouring lines.
    bool operator==(const Run&) const = default;
};

// Sorts the rectangles, given in painting order, into the pixel lines across the category axis
// they cross, and resolves each line, once no later rectangle can reach it, into the runs of
// colour its last paints leave. Lines are keyed so that the rectangles come in key order.
class CLineSweep {
public:
    using Output = void (*)(void* p, int key, const std::vector<Run>& runs);

    // kLo..kHi and vLo..vHi are the clip box in key and value pixels, both inclusive. m_next and
    // m_colour get vHi - vLo + 2 slots because Resolve also resets hi + 1, which can be vHi + 1.
    // Example: vLo 0 and vHi 99 give 101 slots.
    CLineSweep(int kLo, int kHi, int vLo, int vHi, Output out, void* pOut)
        : m_kLo(kLo),
          m_kHi(kHi),
          m_vLo(vLo),
          m_vHi(vHi),
          m_out(out),
          m_pOut(pOut),
          m_next(static_cast<std::size_t>(vHi - vLo + 2)),
          m_colour(static_cast<std::size_t>(vHi - vLo + 2))
    {
    }

    // A rectangle over lines k0 .. k1 and v0 .. v1, edges included, as Rectangle paints it: its
    // outline in pen colour (pen < 0: none) and the inside in fill colour.
    void Rect(int k0, int k1, int v0, int v1, int pen, int fill)
    {
        // Rectangles must arrive with k0 not decreasing. Every line below k0 is then final, so it
        // is resolved and handed out now, which keeps the deque only as wide as the rectangles
        // still in flight.
        FlushBelow(k0);
        // Lines outside the clip keys are dropped. The edge test below still compares against the
        // unclipped k0 and k1, so a rectangle cut by the clip gets no outline on the cut side.
        const int from = std::max(k0, m_kLo), to = std::min(k1, m_kHi);
        for (int k = from; k <= to; ++k) {
            std::vector<Paint>& line = Line(k);
            // With no pen the whole span is fill. The first and last lines, and any span under
            // three pixels, are all outline, as a one-pixel pen leaves them. Example: v0 4 and v1
            // 5 give v1 - v0 = 1, so the span is all pen.
            if (pen < 0) {
                Push(line, v0, v1, fill);
            } else if (k == k0 || k == k1 || v1 - v0 < 2) {
                Push(line, v0, v1, pen);
            } else {
                // On an inner line there is one outline pixel at each end and fill between them.
                Push(line, v0, v0, pen);
                Push(line, v0 + 1, v1 - 1, fill);
                Push(line, v1, v1, pen);
            }
        }
    }

    // Resolves every line still held. It must come after the last Rect and before the writer's
    // Flush.
    void Finish() { FlushBelow(std::numeric_limits<int>::max()); }

private:
    // Clips the paint to the v range; a paint wholly outside adds nothing, so Resolve only ever
    // indexes inside m_next.
    void Push(std::vector<Paint>& line, int v0, int v1, int c)
    {
        v0 = std::max(v0, m_vLo);
        v1 = std::min(v1, m_vHi);
        if (v0 <= v1) line.push_back(Paint{v0, v1, c});
    }

    // Returns line k's paint list, growing the deque at either end; m_base is the key of the
    // front. After the deque empties, the next call rebases on k.
    std::vector<Paint>& Line(int k)
    {
        if (m_lines.empty()) m_base = k;
        while (k < m_base) {
            m_lines.push_front(Spare());
            --m_base;
        }
        while (k - m_base >= static_cast<int>(m_lines.size())) m_lines.push_back(Spare());
        return m_lines[static_cast<std::size_t>(k - m_base)];
    }

    // Reuses a cleared list from a retired line, so its capacity is kept rather than allocated
    // again.
    std::vector<Paint> Spare()
    {
        if (m_spare.empty()) return {};
        std::vector<Paint> v = std::move(m_spare.back());
        m_spare.pop_back();
        return v;
    }

    // Resolves and retires each line with a key below k, front first. Keys therefore reach the
    // output in increasing order, one call per key from the first touched line on, and lines that
    // no rectangle reached are included.
    void FlushBelow(int k)
    {
        while (!m_lines.empty() && m_base < k) {
            Resolve(m_base, m_lines.front());
            m_lines.front().clear();
            m_spare.push_back(std::move(m_lines.front()));
            m_lines.pop_front();
            ++m_base;
        }
    }

    // A coloured pixel points on toward v + 1, a free one to itself. The walk ends because Resolve
    // resets hi + 1 as free.
    int Find(int v)
    {
        // Path halving: the next row not yet taken by a later paint.
        while (m_next[static_cast<std::size_t>(v - m_vLo)] != v) {
            int& n = m_next[static_cast<std::size_t>(v - m_vLo)];
            n = m_next[static_cast<std::size_t>(n - m_vLo)];
            v = n;
        }
        return v;
    }

    // Works only over lo .. hi + 1, the span this line's paints cover, so the cost follows the
    // paints and not the clip width. Example: a fill over 2..6 and then a pen at 4..4. Walking
    // back, the pen takes 4 and the fill takes 2, 3, 5 and 6, which gives the runs 2..3 fill, 4..4
    // pen and 5..6 fill.
    void Resolve(int key, const std::vector<Paint>& paints)
    {
        m_runs.clear();
        if (!paints.empty()) {
            int lo = paints[0].v0, hi = paints[0].v1;
            for (const Paint& p : paints) {
                lo = std::min(lo, p.v0);
                hi = std::max(hi, p.v1);
            }
            // hi + 1 is reset too, to stop Find; it fits because m_next has one slot past vHi.
            for (int v = lo; v <= hi + 1; ++v) {
                m_next[static_cast<std::size_t>(v - m_vLo)] = v;
                // -1 marks a pixel that no paint covers; such pixels split the runs.
                m_colour[static_cast<std::size_t>(v - m_vLo)] = -1;
            }
            // The last paint of a pixel is the one that shows: latest first, each pixel once.
            for (auto it = paints.rbegin(); it != paints.rend(); ++it)
                for (int v = Find(it->v0); v <= it->v1; v = Find(v)) {
                    m_colour[static_cast<std::size_t>(v - m_vLo)] = it->c;
                    m_next[static_cast<std::size_t>(v - m_vLo)] = v + 1;
                }
            for (int v = lo; v <= hi; ++v) {
                const int c = m_colour[static_cast<std::size_t>(v - m_vLo)];
                if (c < 0) continue;
                // Extends the last run only for the same colour on the very next pixel; after an
                // uncovered gap a new run starts.
                if (!m_runs.empty() && m_runs.back().c == c && m_runs.back().v1 == v - 1)
                    m_runs.back().v1 = v;
                else
                    m_runs.push_back(Run{v, v, c});
            }
        }
        // Called for every line, with an empty list when nothing reached it, so the writer sees
        // the gap.
        m_out(m_pOut, key, m_runs);
    }

    const int m_kLo, m_kHi, m_vLo, m_vHi;
    const Output m_out;
    void* const m_pOut;
    // Paint lists for the keys from m_base on, one for each line not yet resolved.
    std::deque<std::vector<Paint>> m_lines;
    // Cleared lists kept for Spare to hand out again.
    std::vector<std::vector<Paint>> m_spare;
    // Key of the deque's front line.
    int m_base = 0;
    // Indexed from m_vLo; one past m_vHi for the end of a line.
    std::vector<int> m_next;
    // Palette index left on each pixel during Resolve, or -1 for none.
    std::vector<int> m_colour;
    // Buffer for the current line's runs, reused from line to line.
    std::vector<Run> m_runs;
};

// Paints the resolved lines, neighbouring lines with the same runs as one rectangle per run.
class CRunWriter {
public:
    // Keeps references to the device and the brushes, so both must outlive the writer; brush
    // indices come from the sweep's paints.
    CRunWriter(CDeviceContext& dc, const std::vector<CBrush>& brushes, bool bBars)
        : m_dc(dc),
          m_brushes(brushes),
          m_bBars(bBars)
    {
    }

    // Matches CLineSweep::Output; p is the writer that was passed along with it.
    static void Take(void* p, int key, const std::vector<Run>& runs)
    {
        static_cast<CRunWriter*>(p)->Line(key, runs);
    }

    // A line joins the pending block only when it is the next key and its runs are equal and
    // non-empty. Otherwise the block is painted and this line starts a new one, so an empty line
    // leaves nothing pending.
    void Line(int key, const std::vector<Run>& runs)
    {
        if (!runs.empty() && !m_runs.empty() && key == m_k1 + 1 && runs == m_runs) {
            m_k1 = key;
            return;
        }
        Flush();
        m_runs = runs;
        m_k0 = m_k1 = key;
    }

    // Must be called once after the sweep's Finish, or the last block is never painted.
    void Flush()
    {
        // Keys run along x for columns, against y for bars.
        const int a0 = m_bBars ? -m_k1 : m_k0, a1 = m_bBars ? -m_k0 : m_k1;
        // Keys turn back into pixels: for bars k = -y, so keys k0..k1 become rows -k1..-k0.
        // Example: keys -20..-18 give y 18..20. FillRect leaves out the right and bottom edges,
        // hence the + 1 on the inclusive ends.
        for (const Run& r : m_runs) {
            const RECT rc =
                m_bBars ? RECT{r.v0, a0, r.v1 + 1, a1 + 1} : RECT{a0, r.v0, a1 + 1, r.v1 + 1};
            m_dc.FillRect(rc, &m_brushes[static_cast<std::size_t>(r.c)]);
        }
        // Clearing means a second Flush paints nothing twice.
        m_runs.clear();
    }

private:
    CDeviceContext& m_dc;
    const std::vector<CBrush>& m_brushes;
    const bool m_bBars;
    // Runs of the pending block, shared by every line from m_k0 to m_k1.
    std::vector<Run> m_runs;
    // Inclusive key range of the pending block.
    int m_k0 = 0, m_k1 = 0;
};

// Sorts the corners so that left ≤ right and top ≤ bottom, whatever order the mapping gives;
// callers treat both ends as inclusive pixels.
RECT Normalised(const POINT& a, const POINT& b)
{
    return RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

CTableColumnEntity::CTableColumnEntity(const CChartModel* pModel, int nSeries, Stack stack,
                                       bool bBars)
    : m_pModel(pModel),
      m_stack(stack),
      m_bBars(bBars)
{
    // Category -1: the one entity stands for every category of the series.
    SetIndices(nSeries, -1);
}

// m_pSiblings is not in the list, so the copy joins no sibling list and is painted on its own.
CTableColumnEntity::CTableColumnEntity(const CTableColumnEntity& other)
    : CTableDrawnSeries(other),
      m_pModel(other.m_pModel),
      m_stack(other.m_stack),
      m_bBars(other.m_bBars)
{
}

// Nulls this entity's slot in the shared list, so siblings never reach a destroyed entity; the
// list itself lives on while any sibling holds it.
CTableColumnEntity::~CTableColumnEntity()
{
    if (!m_pSiblings) return;
    for (CTableColumnEntity*& p : *m_pSiblings)
        if (p == this) p = nullptr;
}

// Gives every non-null member the same list. The list's order is the painting order, and its front
// visible member draws them all.
void CTableColumnEntity::Join(const std::shared_ptr<Siblings>& pSiblings)
{
    for (CTableColumnEntity* p : *pSiblings)
        if (p) p->m_pSiblings = pSiblings;
}

std::unique_ptr<CChartEntity> CTableColumnEntity::Clone() const
{
    return std::make_unique<CTableColumnEntity>(*this);
}

const char* CTableColumnEntity::GetClassName() const
{
    return "CTableColumnEntity";
}

// Zero when there is no model or table or the series index is out of range, which makes the
// drawing and hit paths return early; otherwise one rectangle per category.
int CTableColumnEntity::GetCount() const
{
    const int j = GetSeriesIndex();
    if (!m_pModel || !m_pModel->GetTable() || j < 0 || j >= m_pModel->GetSeriesCount()) return 0;
    return m_pModel->GetCategoryCount();
}

// ---- Geometry ---------------------------------------------------------------------------------

void CTableColumnEntity::Corners(int i, int j, int S, Stack stack, bool bBars,
                                 const std::vector<Segment>& seg, CGePoint2d& c1, CGePoint2d& c2)
{
    // The same arithmetic as the frame's, so the pixels are the same.
    const double lo = stack == Stack::kNone ? i + (j + 1.0) / (S + 2) : i + kStackWidth;
    // Clustered: series j takes slot j + 1 of S + 2 in its category, leaving an empty slot either
    // side. Example: with S 3, series 0 at category 2 spans 2.2 to 2.4. Stacked rectangles all
    // take the middle third.
    const double hi = stack == Stack::kNone ? i + (j + 2.0) / (S + 2) : i + 2 * kStackWidth;
    const Segment& s = seg[static_cast<std::size_t>(j)];
    // Bars swap the axes, value along x and category along y; the corners can come in either
    // order, and Normalised sorts them.
    c1 = bBars ? CGePoint2d(s.top, hi) : CGePoint2d(lo, s.top);
    c2 = bBars ? CGePoint2d(s.base, lo) : CGePoint2d(hi, s.base);
}

// Stacks category i afresh on each call; loops over categories use the static form with one shared
// segment vector instead.
void CTableColumnEntity::Corners(int i, CGePoint2d& c1, CGePoint2d& c2) const
{
    std::vector<Segment> seg;
    chartseries::StackCategory(*m_pModel, i, m_stack, seg);
    Corners(i, GetSeriesIndex(), m_pModel->GetSeriesCount(), m_stack, m_bBars, seg, c1, c2);
}

// Pixel box of category i's rectangle, used to place selection handles.
RECT CTableColumnEntity::PixelRect(int i, const CPaintContext& ctx) const
{
    CGePoint2d c1, c2;
    Corners(i, c1, c2);
    return Normalised(ctx.WorldToPixel(c1), ctx.WorldToPixel(c2));
}

// The value extent comes from every category's segment. The category extent comes from the first
// and last rectangles, whose category edges need no real values. The box is left untouched when
// the series is empty.
void CTableColumnEntity::GetBoundingBox(CGeBox2d& box) const
{
    const int n = GetCount();
    if (n == 0) return;
    const int S = m_pModel->GetSeriesCount();
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    std::vector<Segment> seg;
    for (int i = 0; i < n; ++i) {
        chartseries::StackCategory(*m_pModel, i, m_stack, seg);
        const Segment& s = seg[static_cast<std::size_t>(GetSeriesIndex())];
        lo = std::min({lo, s.top, s.base});
        hi = std::max({hi, s.top, s.base});
    }
    CGePoint2d a1, a2, b1, b2;
    // Zeroed segments: only the category coordinates of these corners are read.
    seg.assign(static_cast<std::size_t>(S), Segment{0.0, 0.0});
    Corners(0, GetSeriesIndex(), S, m_stack, m_bBars, seg, a1, a2);
    Corners(n - 1, GetSeriesIndex(), S, m_stack, m_bBars, seg, b1, b2);
    // The low category edge of category 0 and the high one of category n - 1: a2.y and b1.y for
    // bars, a1.x and b2.x for columns.
    const double c0 = m_bBars ? a2.y : a1.x, c1 = m_bBars ? b1.y : b2.x;
    if (m_bBars)
        box.Set(static_cast<float>(lo), static_cast<float>(c0), static_cast<float>(hi),
                static_cast<float>(c1));
    else
        box.Set(static_cast<float>(c0), static_cast<float>(lo), static_cast<float>(c1),
                static_cast<float>(hi));
}

// Returns the visible siblings whose count matches this one's, in list order. The front of the
// result is the one that draws.
std::vector<const CTableColumnEntity*> CTableColumnEntity::Painted() const
{
    std::vector<const CTableColumnEntity*> shown;
    if (m_pSiblings)
        for (const CTableColumnEntity* p : *m_pSiblings)
            if (p && p->IsVisible() && p->GetCount() == GetCount()) shown.push_back(p);
    // When this entity is not among them, because it is hidden, unjoined or of another count, it
    // is painted alone.
    if (std::find(shown.begin(), shown.end(), this) == shown.end()) shown.assign(1, this);
    return shown;
}

// Turns pixels a0..a1 along the category axis into the categories whose rectangles can reach them,
// clamped to 0..n - 1; first > last when none can. Example: world 4.3 to 4.8 gives 3 to 6.
void CTableColumnEntity::CategoriesNear(int a0, int a1, const CPaintContext& ctx, int& first,
                                        int& last) const
{
    const int n = GetCount();
    const CPlotMapping& mp = ctx.GetMapping();
    double w0 = m_bBars ? mp.ExactWorldY(a0) : mp.ExactWorldX(a0);
    // a1 + 1, so the whole last pixel is covered.
    double w1 = m_bBars ? mp.ExactWorldY(a1 + 1) : mp.ExactWorldX(a1 + 1);
    // The mapping can return the ends in either order.
    if (w0 > w1) std::swap(w0, w1);
    // A category either way for the rectangles' truncated edges.
    const double lo = std::floor(w0) - 1.0, hi = std::ceil(w1) + 1.0;
    first = lo < 0.0 ? 0 : (lo >= n ? n : static_cast<int>(lo));
    last = hi < 0.0 ? -1 : (hi >= n ? n - 1 : static_cast<int>(hi));
}

// Tests every painted sibling in the categories near the pixel, not only this one. The first
// rectangle that contains the pixel decides, and the hit counts only if that rectangle is this
// entity's. Siblings testing the same pixel therefore settle on one owner.
bool CTableColumnEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    if (!IsVisible() || GetCount() == 0) return false;
    const std::vector<const CTableColumnEntity*> series = Painted();
    const int a = m_bBars ? y : x;
    int first, last;
    CategoriesNear(a, a, ctx, first, last);
    const int S = m_pModel->GetSeriesCount();
    std::vector<Segment> seg;
    CGePoint2d c1, c2;
    for (int i = first; i <= last; ++i) {
        chartseries::StackCategory(*m_pModel, i, m_stack, seg);
        for (const CTableColumnEntity* p : series) {
            Corners(i, p->GetSeriesIndex(), S, m_stack, m_bBars, seg, c1, c2);
            const RECT rc = Normalised(ctx.WorldToPixel(c1), ctx.WorldToPixel(c2));
            if (x >= rc.left && x <= rc.right && y >= rc.top && y <= rc.bottom) return p == this;
        }
    }
    return false;
}

// Finds this series' nearest category within kNearPixels along the category axis, by squared pixel
// distance to its rectangle. A pixel inside a rectangle returns at once, ties keep the lower
// category, and the result is -1 when none is near.
int CTableColumnEntity::CategoryAt(int x, int y, const CPaintContext& ctx) const
{
    const int a = m_bBars ? y : x;
    int first, last;
    CategoriesNear(a - kNearPixels, a + kNearPixels, ctx, first, last);
    const int S = m_pModel ? m_pModel->GetSeriesCount() : 0;
    std::vector<Segment> seg;
    CGePoint2d c1, c2;
    int best = -1;
    double bestDist = std::numeric_limits<double>::infinity();
    for (int i = first; i <= last; ++i) {
        chartseries::StackCategory(*m_pModel, i, m_stack, seg);
        Corners(i, GetSeriesIndex(), S, m_stack, m_bBars, seg, c1, c2);
        const RECT rc = Normalised(ctx.WorldToPixel(c1), ctx.WorldToPixel(c2));
        const double dx = x < rc.left ? rc.left - x : (x > rc.right ? x - rc.right : 0);
        const double dy = y < rc.top ? rc.top - y : (y > rc.bottom ? y - rc.bottom : 0);
        const double d = dx * dx + dy * dy;
        if (d == 0.0) return i;
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

// Builds a CRectEntity for category i with this series' colours and pen, so a format keyed to that
// point has an entity to act on. Returns null outside 0..count - 1.
std::unique_ptr<CChartEntity> CTableColumnEntity::MakePoint(int i) const
{
    if (i < 0 || i >= GetCount()) return nullptr;
    CGePoint2d c1, c2;
    Corners(i, c1, c2);
    auto p = std::make_unique<CRectEntity>(c1, c2);
    p->SetValue(m_pModel->GetCell(GetSeriesIndex(), i));
    p->SetIndices(GetSeriesIndex(), i);
    p->SetLineColor(GetLineColorRef());
    p->SetFillColor(GetFillColorRef());
    p->SetPenStyle(GetPenStyle());
    p->SetPenWidth(GetPenWidth());
    p->SetBorderShown(IsBorderShown());
    p->SetNoFill(IsNoFill());
    p->SetElementKind(kKindDataPoint);
    return p;
}

// ---- Drawing ----------------------------------------------------------------------------------

void CTableColumnEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    // Nothing is drawn for a hidden or empty series.
    if (!IsVisible() || GetCount() == 0) return;
    std::vector<const CTableColumnEntity*> series;
    // In normal mode only the front of Painted draws, for all of them, and the others return, so
    // each rectangle is painted once; other modes draw just this series.
    if (nMode == kDrawNormal) {
        series = Painted();
        if (series.front() != this) return;
    } else {
        series.assign(1, this);
    }

    // Runs of colour need opaque paints of one colour each (a fill, and a solid pen of one
    // pixel or none) on a device of whole pixels: a scaled one may draw a thin pen thinner
    // than a unit.
    bool bRuns = nMode == kDrawNormal && dc.GetROP2() == R2_COPYPEN && dc.DrawsWholePixels();
    std::vector<CBrush> brushes;
    std::vector<bool> pens;
    // Two brushes per series, pen colour then fill, matching the paint indices 2s and 2s + 1.
    for (const CTableColumnEntity* p : series) {
        const PenAttr pen = CEntityDrawFrame::ModePen(dc, *p, kDrawNormal);
        const bool bPen = p->IsBorderShown() && pen.nStyle != PS_NULL;
        // Any series with no fill, a pen that is not solid, or a pen wider than one pixel sends
        // every series to DrawEach.
        if (p->IsNoFill() || (bPen && (!IsSolidPenStyle(pen.nStyle) || pen.nWidth > 1)))
            bRuns = false;
        pens.push_back(bPen);
        brushes.emplace_back(pen.crColor);
        brushes.emplace_back(p->GetFillColorRef());
    }
    RECT clip;
    dc.GetClipBox(&clip);
    // v is the value axis in pixels and a is the category axis; the clip's right and bottom are
    // exclusive, hence - 1.
    const int vLo = m_bBars ? clip.left : clip.top, vHi = (m_bBars ? clip.right : clip.bottom) - 1;
    const int aLo = m_bBars ? clip.top : clip.left, aHi = (m_bBars ? clip.bottom : clip.right) - 1;
    // An empty clip draws nothing.
    if (vHi < vLo || aHi < aLo) return;
    // kMaxLine bounds m_next and m_colour, which are sized by the v range.
    if (!bRuns || vHi - vLo > kMaxLine) {
        DrawEach(dc, ctx, nMode, series);
        return;
    }

    // Keys grow with the category: x for columns, -y for bars (their categories go up).
    const int dir = m_bBars ? -1 : 1;
    // Bars' keys are -y, so they grow with the category, and the clip's range flips with them.
    // Example: clip rows 10..49 give keys -49..-10.
    const int kLo = m_bBars ? -aHi : aLo, kHi = m_bBars ? -aLo : aHi;
    CRunWriter writer(dc, brushes, m_bBars);
    // The writer receives each resolved line through Take.
    CLineSweep sweep(kLo, kHi, vLo, vHi, &CRunWriter::Take, &writer);
    const int n = GetCount();
    const int S = m_pModel->GetSeriesCount();
    std::vector<Segment> seg;
    CGePoint2d c1, c2;
    // Rectangles go in by category, the order that the sweep's flushing relies on. Within a
    // category, later series paint over earlier ones.
    for (int i = 0; i < n; ++i) {
        chartseries::StackCategory(*m_pModel, i, m_stack, seg);
        for (std::size_t s = 0; s < series.size(); ++s) {
            Corners(i, series[s]->GetSeriesIndex(), S, m_stack, m_bBars, seg, c1, c2);
            const RECT rc = Normalised(ctx.WorldToPixel(c1), ctx.WorldToPixel(c2));
            const int a0 = m_bBars ? rc.top : rc.left, a1 = m_bBars ? rc.bottom : rc.right;
            const int v0 = m_bBars ? rc.left : rc.top, v1 = m_bBars ? rc.right : rc.bottom;
            // Keeps k0 ≤ k1 whichever way dir points.
            const int k0 = std::min(dir * a0, dir * a1), k1 = std::max(dir * a0, dir * a1);
            const int fill = static_cast<int>(2 * s + 1);
            // A pen of -1 makes Rect paint the whole span in fill.
            sweep.Rect(k0, k1, v0, v1, pens[s] ? fill - 1 : -1, fill);
        }
    }
    // Finish and then Flush: the sweep hands over its last lines before the writer paints its
    // pending block.
    sweep.Finish();
    writer.Flush();
}

// Draws each rectangle with Rectangle under its series' own pen and brush. The + 1 on right and
// bottom makes it cover the same inclusive pixel box as the run path.
void CTableColumnEntity::DrawEach(CDeviceContext& dc, const CPaintContext& ctx, int nMode,
                                  const std::vector<const CTableColumnEntity*>& series) const
{
    const int n = GetCount();
    const int S = m_pModel->GetSeriesCount();
    std::vector<Segment> seg;
    CGePoint2d c1, c2;
    const auto paint = [&](const CTableColumnEntity& p, int i) {
        Corners(i, p.GetSeriesIndex(), S, m_stack, m_bBars, seg, c1, c2);
        const RECT rc = Normalised(ctx.WorldToPixel(c1), ctx.WorldToPixel(c2));
        dc.Rectangle(rc.left, rc.top, rc.right + 1, rc.bottom + 1);
    };
    // With one series the draw frame is set up once for every category. With several, each
    // rectangle gets a frame for its own series, category by category, keeping the run path's
    // painting order.
    if (series.size() == 1) {
        // As CRectEntity draws itself, the pen and brush chosen once.
        CEntityDrawFrame frame(dc, *series[0], nMode, CEntityDrawFrame::kFilled);
        frame.SelectForFilledShape();
        for (int i = 0; i < n; ++i) {
            chartseries::StackCategory(*m_pModel, i, m_stack, seg);
            paint(*series[0], i);
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        chartseries::StackCategory(*m_pModel, i, m_stack, seg);
        for (const CTableColumnEntity* p : series) {
            CEntityDrawFrame frame(dc, *p, nMode, CEntityDrawFrame::kFilled);
            frame.SelectForFilledShape();
            paint(*p, i);
        }
    }
}

// Places handles at up to kMaxHandles rectangle centres, spread evenly from the first category to
// the last. Example: n 101 with 5 handles picks categories 0, 25, 50, 75 and 100. The long long
// product keeps (n - 1) * k from overflowing int.
void CTableColumnEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    if (GetSelectionState() == kSelNone) return;
    const int n = GetCount();
    if (n == 0) return;
    const int nHandles = std::min(n, kMaxHandles);
    for (int k = 0; k < nHandles; ++k) {
        const int i = nHandles == 1
                          ? 0
                          : static_cast<int>(static_cast<long long>(n - 1) * k / (nHandles - 1));
        const RECT rc = PixelRect(i, ctx);
        DrawHandle(dc, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
}
