/*
 * CTableAreaEntity stands for one whole series of an area chart whose table is too large for one
 * entity per value. At paint, hit test and bounding box time, it reads the values from the model
 * and reshapes one reusable piece per category, a segment or a band, exactly as the frame would
 * build it. The series of one chart share a sibling list set by Join. In normal drawing, the first
 * visible sibling paints all of them in one pass. That pass tries Painter first: each piece
 * becomes vertical runs per pixel column, and ColumnPainter holds two pending columns and paints
 * each row in the colour laid last. When a piece spans more than two columns, or the pen or raster
 * mode rules the runs out, DrawPieces draws each piece instead.
 */
#include "engine/charts/area/TableAreaEntity.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/ChartModel.h"
#include "engine/entities/PaintContext.h"
#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "geodra/gebox2d.h"
#include "platform/dc.h"
#include "platform/pen_raster.h"

using chartseries::Stack;

// ---- Runs of a line ---------------------------------------------------------------------------

int tablearea::LineColumnRuns(POINT a, POINT b, ColumnRun out[2])
{
    // The walk of ForEachLinePixel, counted instead of stepped: it keeps to a.x for the first
    // (D - 1) / 2 steps of a line D rows tall, then moves to b.x for the rest.
    if (!ClipSegmentToWalkLimit(a, b)) return 0;
    // A zero-length line paints nothing.
    if (a.x == b.x && a.y == b.y) return 0;
    const long long dy = static_cast<long long>(b.y) - a.y;
    const int sy = dy < 0 ? -1 : 1;
    const long long D = dy < 0 ? -dy : dy;
    const auto run = [](int x, long long r0, long long r1) {
        return ColumnRun{x, static_cast<int>(std::min(r0, r1)), static_cast<int>(std::max(r0, r1))};
    };
    // A vertical line is one run from a.y to the row before b.y, since the end pixel is left out.
    if (a.x == b.x) {
        out[0] = run(a.x, a.y, static_cast<long long>(b.y) - sy);
        return 1;
    }
    // When a and b are on the same row in neighbouring columns, only a's pixel is painted.
    if (D == 0) {
        out[0] = run(a.x, a.y, a.y);
        return 1;
    }
    // For example, a = (5,0) and b = (6,4) give D = 4 and n0 = 1. Column 5 gets rows 0 to 1, and
    // column 6 gets rows 2 to 3, with b's row 4 left out.
    const long long n0 = (D - 1) / 2;
    out[0] = run(a.x, a.y, a.y + n0 * sy);
    // When D = 1, n0 is 0 and there is nothing after a's pixel, so there is only one run.
    if (n0 + 1 > D - 1) return 1;
    out[1] = run(b.x, a.y + (n0 + 1) * sy, static_cast<long long>(b.y) - sy);
    return 2;
}

namespace {

// The rows painted last in each pixel column, from the runs of the pieces in drawing order: the
// runs of a column are laid from the last to the first, each over the rows still bare.
class ColumnPainter {
public:
    // Rows and columns come from the clip box. m_colour holds a colour index per row, with -1
    // meaning bare. m_next has one extra row, which Paint uses as a sentinel.
    ColumnPainter(CDeviceContext& dc, const std::vector<COLORREF>& colours) : m_dc(dc)
    {
        RECT clip{};
        dc.GetClipBox(&clip);
        m_left = clip.left;
        m_right = clip.right;
        m_top = clip.top;
        // Rows past the walk limit are never painted.
        m_bottom = static_cast<int>(
            std::clamp<long long>(clip.bottom, clip.top, clip.top + kPixelWalkLimit));
        const std::size_t h = static_cast<std::size_t>(m_bottom - m_top);
        m_colour.assign(h, -1);
        m_next.assign(h + 1, 0);
        m_pens.reserve(colours.size());
        // There is one pen per colour index. Painter passes fill colour 2s and line colour 2s + 1
        // for series s.
        for (COLORREF c : colours) m_pens.emplace_back(PS_SOLID, 1, c);
        // The current pen is saved here and selected back by the destructor, whatever was painted.
        m_pOldPen = dc.GetCurrentPen();
    }
    ~ColumnPainter() { m_dc.SelectObject(m_pOldPen); }

    // Pieces come with their first column never left of the last piece's: the columns left of
    // x are done. False when x lies left of them.
    bool StartAt(int x)
    {
        if (!m_bStarted) {
            m_x = x;
            m_bStarted = true;
            return true;
        }
        if (x < m_x) return false;
        while (m_x < x && !(m_ops[0].empty() && m_ops[1].empty())) Advance();
        m_x = x;
        return true;
    }

    // The pixels of the line a -> b (end left out) in colour c; b lies within a column of a,
    // and both within the two columns from StartAt.
    void AddLine(POINT a, POINT b, int c)
    {
        tablearea::ColumnRun runs[2];
        const int n = tablearea::LineColumnRuns(a, b, runs);
        for (int k = 0; k < n; ++k) Add(runs[k], c);
    }

    // The outline a closed polygon is given: its sides without their end pixels, consecutive
    // repeated points once.
    void AddOutline(const POINT* pts, int nCount, int c)
    {
        POINT p[5];
        int n = 0;
        // Consecutive repeated points are dropped, and the first point is added again at the end
        // to close the polygon. p holds five points, which is enough for callers passing 3 or 4.
        for (int i = 0; i < nCount; ++i)
            if (n == 0 || p[n - 1].x != pts[i].x || p[n - 1].y != pts[i].y) p[n++] = pts[i];
        if (n > 1 && (p[n - 1].x != p[0].x || p[n - 1].y != p[0].y)) p[n++] = p[0];
        // Each side leaves out its end pixel, but that pixel is the start of the next side, so the
        // outline still closes.
        for (int i = 0; i + 1 < n; ++i) AddLine(p[i], p[i + 1], c);
    }

    void Finish()
    {
        // Two advances paint both pending columns, m_x and m_x + 1.
        Advance();
        Advance();
    }

private:
    struct Op {
        int lo;
        int hi;
        int colour;
    };

    void Add(const tablearea::ColumnRun& r, int c)
    {
        const int k = r.x - m_x;
        // A run outside the two pending columns or the clip box is dropped.
        if (k < 0 || k > 1 || r.x < m_left || r.x >= m_right) return;
        const int lo = std::max(r.lo, m_top), hi = std::min(r.hi, m_bottom - 1);
        if (lo > hi) return;
        std::vector<Op>& ops = m_ops[k];
        // Consecutive runs of one colour that meet paint their union.
        if (!ops.empty()) {
            Op& last = ops.back();
            // Only the last op can be merged, so the order between colours is kept. For example,
            // rows 3 to 5 followed by rows 6 to 8 in the same colour become rows 3 to 8.
            if (last.colour == c && lo <= last.hi + 1 && hi + 1 >= last.lo) {
                last.lo = std::min(last.lo, lo);
                last.hi = std::max(last.hi, hi);
                return;
            }
        }
        ops.push_back(Op{lo, hi, c});
    }

    // Returns the first row at or after r that this column has not painted yet. Painted rows point
    // further down, and each step halves the path it walks.
    int Find(int r)
    {
        while (m_next[static_cast<std::size_t>(r)] != r) {
            const int up = m_next[static_cast<std::size_t>(r)];
            m_next[static_cast<std::size_t>(r)] = m_next[static_cast<std::size_t>(up)];
            r = up;
        }
        return r;
    }

    // Paints column m_x and moves on to the next one.
    void Advance()
    {
        std::vector<Op>& ops = m_ops[0];
        if (!ops.empty()) Paint(ops);
        ops.clear();
        // Column m_x + 1's pending ops move into slot 0, and an empty list takes slot 1.
        std::swap(m_ops[0], m_ops[1]);
        ++m_x;
    }

    void Paint(const std::vector<Op>& ops)
    {
        int lo = ops[0].lo, hi = ops[0].hi;
        for (const Op& op : ops) {
            lo = std::min(lo, op.lo);
            hi = std::max(hi, op.hi);
        }
        const int r0 = lo - m_top, r1 = hi - m_top;
        // Every row in the span, plus sentinel row r1 + 1, starts bare again. This lets Find stop
        // just past the span.
        for (int r = r0; r <= r1 + 1; ++r) m_next[static_cast<std::size_t>(r)] = r;
        // The last run over a row is the one that shows: lay them from the last.
        for (auto it = ops.rbegin(); it != ops.rend(); ++it) {
            const int top = it->hi - m_top;
            for (int r = Find(it->lo - m_top); r <= top; r = Find(r + 1)) {
                m_colour[static_cast<std::size_t>(r)] = it->colour;
                // Linking a painted row to r + 1 makes the next Find skip it.
                m_next[static_cast<std::size_t>(r)] = r + 1;
            }
        }
        for (int r = r0; r <= r1;) {
            const int c = m_colour[static_cast<std::size_t>(r)];
            int e = r;
            while (e + 1 <= r1 && m_colour[static_cast<std::size_t>(e + 1)] == c) ++e;
            if (c >= 0) {
                if (c != m_nPen) {
                    m_dc.SelectObject(&m_pens[static_cast<std::size_t>(c)]);
                    m_nPen = c;
                }
                m_dc.MoveTo(m_x, m_top + r);
                m_dc.LineTo(m_x, m_top + e + 1);
            }
            // These rows are reset to bare for the next column.
            for (int k = r; k <= e; ++k) m_colour[static_cast<std::size_t>(k)] = -1;
            r = e + 1;
        }
    }

    CDeviceContext& m_dc;
    const CPen* m_pOldPen = nullptr;
    std::vector<CPen> m_pens;
    int m_nPen = -1;
    int m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    bool m_bStarted = false;
    int m_x = 0;
    std::vector<Op> m_ops[2];  // columns m_x and m_x + 1
    std::vector<int> m_colour;
    std::vector<int> m_next;
};

// The running sum of series j at category i and the one below it (0 for the first series), as
// chartseries::RunningSums adds them.
void SumsAt(const CChartModel& m, int i, Stack stack, int j, double& below, double& top)
{
    // For example, with values 2, -1, 3, j = 2 and kSum, below is 1 and top is 4. These match
    // entries j - 1 and j of RunningSums. Each call recomputes the sums from series 0.
    const double total = stack == Stack::kPercent ? chartseries::AbsTotal(m, i) : 0.0;
    double run = 0.0;
    below = 0.0;
    for (int k = 0; k <= j; ++k) {
        below = run;
        const double v = m.GetCell(k, i);
        run += stack == Stack::kPercent ? chartseries::Share(v, total) : v;
    }
    top = run;
}

}  // namespace

// ---- The entity -------------------------------------------------------------------------------

CTableAreaEntity::CTableAreaEntity(const CChartModel* pModel, int nSeries, Stack stack)
    : m_pModel(pModel),
      m_stack(stack)
{
    // A category index of -1 marks this entity as the whole series and not one of its points.
    SetIndices(nSeries, -1);
}

// The sibling list is not copied, so a clone starts with no list and draws only itself.
CTableAreaEntity::CTableAreaEntity(const CTableAreaEntity& other)
    : CTableDrawnSeries(other),
      m_pModel(other.m_pModel),
      m_stack(other.m_stack)
{
}

CTableAreaEntity::~CTableAreaEntity()
{
    if (!m_pSiblings) return;
    // The list is shared and outlives this entity. Clearing this slot makes the other series skip
    // it.
    for (CTableAreaEntity*& p : *m_pSiblings)
        if (p == this) p = nullptr;
}

void CTableAreaEntity::Join(const std::shared_ptr<Siblings>& pSiblings)
{
    for (CTableAreaEntity* p : *pSiblings)
        if (p) p->m_pSiblings = pSiblings;
}

std::unique_ptr<CChartEntity> CTableAreaEntity::Clone() const
{
    return std::make_unique<CTableAreaEntity>(*this);
}

const char* CTableAreaEntity::GetClassName() const
{
    return "CTableAreaEntity";
}

int CTableAreaEntity::GetCount() const
{
    const int j = GetSeriesIndex();
    // When the model, its table or this series is gone, every method treats the series as empty.
    if (!m_pModel || !m_pModel->GetTable() || j < 0 || j >= m_pModel->GetSeriesCount()) return 0;
    return m_pModel->GetCategoryCount();
}

int CTableAreaEntity::FirstPiece() const
{
    // A band runs from the previous category to its own: none at category 0.
    return m_stack == Stack::kNone ? 0 : 1;
}

double CTableAreaEntity::TopY(int i) const
{
    // This is the plotted top of the point, where DrawSelection puts a handle.
    if (m_stack == Stack::kNone) return m_pModel->GetCell(GetSeriesIndex(), i);
    double below, top;
    SumsAt(*m_pModel, i, m_stack, GetSeriesIndex(), below, top);
    return top;
}

// The piece has zero-sized points and this series' line, fill and pen settings. ShapePiece sets
// its points for each category.
std::unique_ptr<CChartEntity> CTableAreaEntity::NewPiece() const
{
    const CGePoint2d o(0.0, 0.0);
    std::unique_ptr<CChartEntity> p;
    if (m_stack == Stack::kNone)
        p = std::make_unique<CAreaSegmentEntity>(o, o);
    else
        p = std::make_unique<CAreaBandEntity>(o, o, o, o);
    p->SetLineColor(GetLineColorRef());
    p->SetFillColor(GetFillColorRef());
    p->SetPenStyle(GetPenStyle());
    p->SetPenWidth(GetPenWidth());
    p->SetElementKind(kKindDataPoint);
    return p;
}

bool CTableAreaEntity::ShapePiece(int i, CChartEntity& p) const
{
    const int C = GetCount();
    // Outside [FirstPiece, C) the piece is left as it was.
    if (i < FirstPiece() || i >= C) return false;
    const CChartModel& m = *m_pModel;
    const int j = GetSeriesIndex();
    if (m_stack == Stack::kNone) {
        // As CAreaFrame::BuildAreaSegments: to the next category's point, none after the last.
        auto& s = static_cast<CAreaSegmentEntity&>(p);
        const double v = m.GetCell(j, i);
        const CGePoint2d p1(i, v);
        s.SetPoint1(p1);
        s.SetPoint2(i + 1 >= C ? p1 : CGePoint2d(i + 1, m.GetCell(j, i + 1)));
    } else {
        // As CAreaFrame::BuildAreaBands.
        auto& b = static_cast<CAreaBandEntity&>(p);
        double lowPrev, prev, lowCur, cur;
        // A band reaches from category i - 1 to category i. The sums below the series form its
        // lower edge.
        SumsAt(m, i - 1, m_stack, j, lowPrev, prev);
        SumsAt(m, i, m_stack, j, lowCur, cur);
        b.SetPoint1(CGePoint2d(i - 1, lowPrev));
        b.SetPoint2(CGePoint2d(i, lowCur));
        b.SetPoint3(CGePoint2d(i - 1, prev));
        b.SetPoint4(CGePoint2d(i, cur));
    }
    p.SetValue(m.GetCell(j, i));
    p.SetIndices(j, i);
    return true;
}

std::unique_ptr<CChartEntity> CTableAreaEntity::MakePoint(int i) const
{
    std::unique_ptr<CChartEntity> p = NewPiece();
    if (!ShapePiece(i, *p)) return nullptr;
    return p;
}

void CTableAreaEntity::GetBoundingBox(CGeBox2d& box) const
{
    const int C = GetCount();
    // An empty series leaves the box unchanged.
    if (C == 0) return;
    // lo and hi start at 0, so the box always includes the zero line. Plain values from 2 to 5
    // give y from 0 to 5.
    double lo = 0.0, hi = 0.0;
    const int j = GetSeriesIndex();
    for (int i = 0; i < C; ++i) {
        double below = 0.0, top;
        if (m_stack == Stack::kNone)
            top = m_pModel->GetCell(j, i);
        else
            SumsAt(*m_pModel, i, m_stack, j, below, top);
        lo = std::min({lo, below, top});
        hi = std::max({hi, below, top});
    }
    box.Set(0.0f, static_cast<float>(lo), static_cast<float>(C - 1), static_cast<float>(hi));
}

int CTableAreaEntity::CategoryAt(int x, int y, const CPaintContext& ctx) const
{
    const int C = GetCount();
    const int first = FirstPiece();
    if (C <= first) return -1;
    const double wx = ctx.PixelToWorld(POINT{x, y}).x;
    if (!std::isfinite(wx)) return -1;
    // The nearest category is clamped to the drawn range. It is returned when no piece is hit, so
    // a point near the series still yields a category.
    const double near = std::clamp(std::round(wx), static_cast<double>(first), C - 1.0);
    // A piece spans one category interval: those that may hold x, in drawing order.
    const int f = static_cast<int>(std::clamp(std::floor(wx), -2.0, static_cast<double>(C)));
    std::unique_ptr<CChartEntity> p = NewPiece();
    for (int i = std::max(first, f - 1); i <= std::min(C - 1, f + 2); ++i)
        if (ShapePiece(i, *p) && p->HitTest(x, y, ctx)) return i;
    return static_cast<int>(near);
}

bool CTableAreaEntity::HitTest(int x, int y, const CPaintContext& ctx) const
{
    if (!IsVisible()) return false;
    const int C = GetCount();
    if (C <= FirstPiece()) return false;
    const double wx = ctx.PixelToWorld(POINT{x, y}).x;
    if (!std::isfinite(wx)) return false;
    const int f = static_cast<int>(std::clamp(std::floor(wx), -2.0, static_cast<double>(C)));
    std::unique_ptr<CChartEntity> p = NewPiece();
    for (int i = std::max(FirstPiece(), f - 1); i <= std::min(C - 1, f + 2); ++i)
        if (ShapePiece(i, *p) && p->HitTest(x, y, ctx)) return true;
    return false;
}

// ---- Drawing ----------------------------------------------------------------------------------

class CTableAreaEntity::Painter {
public:
    // The pieces of the series, category by category, into runs per pixel column; false when a
    // piece reaches over more than two columns or the columns go backwards.
    static bool Paint(CDeviceContext& dc, const CPaintContext& ctx,
                      const std::vector<CTableAreaEntity*>& series)
    {
        // The first entity supplies the model, the count and the stack mode for all the series
        // passed in.
        const CTableAreaEntity& head = *series.front();
        const CChartModel& m = *head.m_pModel;
        const int C = head.GetCount();
        const std::size_t S = series.size();
        std::vector<COLORREF> colours;
        for (const CTableAreaEntity* p : series) {
            colours.push_back(p->GetFillColorRef());
            colours.push_back(p->GetLineColorRef());
        }
        ColumnPainter out(dc, colours);
        if (head.m_stack == Stack::kNone) {
            CAreaSegmentEntity seg(CGePoint2d(0, 0), CGePoint2d(0, 0));
            for (int i = 0; i < C; ++i)
                for (std::size_t s = 0; s < S; ++s) {
                    const int j = series[s]->GetSeriesIndex();
                    const CGePoint2d p1(i, m.GetCell(j, i));
                    seg.SetPoint1(p1);
                    seg.SetPoint2(i + 1 >= C ? p1 : CGePoint2d(i + 1, m.GetCell(j, i + 1)));
                    const CAreaSegmentEntity::PixelPiece px = seg.GetPixelPiece(ctx);
                    int lo = std::min(px.q1.x, px.q2.x), hi = std::max(px.q1.x, px.q2.x);
                    if (px.bCrossesZero) {
                        lo = std::min(lo, px.z0.x);
                        hi = std::max(hi, px.z0.x);
                    }
                    // A piece whose pixels spread over more than two columns, or that starts left
                    // of the painted columns, ends the run path. The caller then draws the pieces.
                    if (hi - lo > 1 || !out.StartAt(lo)) return false;
                    const int c = 2 * static_cast<int>(s);
                    if (px.bCrossesZero) {
                        // A segment that crosses zero is filled as two triangles that meet at the
                        // zero crossing z0.
                        const POINT left[3] = {px.q1, px.z1, px.z0};
                        const POINT right[3] = {px.q2, px.z2, px.z0};
                        out.AddOutline(left, 3, c);
                        out.AddOutline(right, 3, c);
                    } else {
                        const POINT quad[4] = {px.q1, px.q2, px.z2, px.z1};
                        out.AddOutline(quad, 4, c);
                    }
                    // The top edge is added after the fill, so on a row where both fall it shows
                    // in the line colour.
                    out.AddLine(px.q1, px.q2, c + 1);
                }
        } else {
            CAreaBandEntity band(CGePoint2d(0, 0), CGePoint2d(0, 0), CGePoint2d(0, 0),
                                 CGePoint2d(0, 0));
            std::vector<double> prev, cur;
            if (C > 0) chartseries::RunningSums(m, 0, head.m_stack, prev);
            for (int i = 1; i < C; ++i) {
                chartseries::RunningSums(m, i, head.m_stack, cur);
                for (std::size_t s = 0; s < S; ++s) {
                    const std::size_t k = static_cast<std::size_t>(series[s]->GetSeriesIndex());
                    // Edges are indexed by the entity's series index, as in BuildAreaBands. A
                    // sibling list with gaps still reads the right sums.
                    band.SetPoint1(CGePoint2d(i - 1, k > 0 ? prev[k - 1] : 0.0));
                    band.SetPoint2(CGePoint2d(i, k > 0 ? cur[k - 1] : 0.0));
                    band.SetPoint3(CGePoint2d(i - 1, prev[k]));
                    band.SetPoint4(CGePoint2d(i, cur[k]));
                    const CAreaBandEntity::PixelBand px = band.GetPixelBand(ctx);
                    int lo = px.q[0].x, hi = px.q[0].x;
                    for (const POINT& q : px.q) {
                        lo = std::min(lo, static_cast<int>(q.x));
                        hi = std::max(hi, static_cast<int>(q.x));
                    }
                    if (px.bTriangles) {
                        lo = std::min(lo, static_cast<int>(px.crossing.x));
                        hi = std::max(hi, static_cast<int>(px.crossing.x));
                    }
                    if (hi - lo > 1 || !out.StartAt(lo)) return false;
                    const int c = 2 * static_cast<int>(s);
                    if (px.bTriangles) {
                        const POINT left[3] = {px.q[0], px.crossing, px.q[2]};
                        const POINT right[3] = {px.q[1], px.crossing, px.q[3]};
                        out.AddOutline(left, 3, c);
                        out.AddOutline(right, 3, c);
                    } else {
                        // The corners are walked as 0, 1, 3, 2, so the quad goes around the band
                        // instead of across it.
                        const POINT quad[4] = {px.q[0], px.q[1], px.q[3], px.q[2]};
                        out.AddOutline(quad, 4, c);
                    }
                    out.AddLine(px.q[0], px.q[1], c + 1);
                    // A band outlines both its upper and lower edges in the line colour.
                    out.AddLine(px.q[2], px.q[3], c + 1);
                }
                prev.swap(cur);
            }
        }
        out.Finish();
        return true;
    }
};

void CTableAreaEntity::Draw(CDeviceContext& dc, const CPaintContext& ctx, int nMode)
{
    if (!IsVisible() || GetCount() == 0) return;
    std::vector<CTableAreaEntity*> shown{this};
    if (nMode == kDrawNormal && m_pSiblings) {
        shown.clear();
        for (CTableAreaEntity* p : *m_pSiblings)
            if (p && p->IsVisible() && p->GetCount() == GetCount()) shown.push_back(p);
        if (shown.empty()) shown.push_back(this);
        // Only the first visible sibling with the same count paints, so no series is painted
        // twice. The others return here.
        if (shown.front() != this) return;
    }
    // Mode 0 paints each piece with its fill colour, then its lines with a pen of the series'
    // style: a solid one-pixel pen paints whole pixels, which the runs can stand for. A piece
    // never wider than one pixel column fills no pixel its outline does not paint.
    bool bRuns = nMode == kDrawNormal && dc.GetROP2() == R2_COPYPEN;
    for (const CTableAreaEntity* p : shown)
        bRuns = bRuns && p->GetPenWidth() <= 1 &&
                (p->GetPenStyle() == PS_SOLID || p->GetPenStyle() == PS_INSIDEFRAME);
    if (bRuns && Painter::Paint(dc, ctx, shown)) return;
    // Whatever the runs painted, every piece paints over it again in turn.
    DrawPieces(dc, ctx, nMode, shown);
}

void CTableAreaEntity::DrawPieces(CDeviceContext& dc, const CPaintContext& ctx, int nMode,
                                  const std::vector<CTableAreaEntity*>& series) const
{
    std::vector<std::unique_ptr<CChartEntity>> pieces;
    for (const CTableAreaEntity* p : series) pieces.push_back(p->NewPiece());
    const int C = GetCount();
    // Pieces are drawn category by category and series by series within each, in the same order
    // the frames append them.
    for (int i = FirstPiece(); i < C; ++i)
        for (std::size_t s = 0; s < series.size(); ++s)
            if (series[s]->ShapePiece(i, *pieces[s])) pieces[s]->Draw(dc, ctx, nMode);
}

void CTableAreaEntity::DrawSelection(CDeviceContext& dc, const CPaintContext& ctx)
{
    if (GetSelectionState() == kSelNone) return;
    const int n = GetCount();
    if (n == 0) return;
    const int nHandles = std::min(n, kMaxHandles);
    for (int k = 0; k < nHandles; ++k) {
        const int i = nHandles == 1
                          ? 0
                          : static_cast<int>(static_cast<long long>(n - 1) * k / (nHandles - 1));
        const POINT p = ctx.WorldToPixel(i, TopY(i));
        DrawHandle(dc, p.x, p.y);
    }
}
