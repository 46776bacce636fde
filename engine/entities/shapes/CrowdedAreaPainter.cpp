/*
 * Batches area-chart pieces that fall in a single pixel column and paints them as vertical runs.
 * Offer takes a CAreaSegmentEntity or CAreaBandEntity with a one-pixel solid pen under R2_COPYPEN,
 * and AddStroke turns each outline and line the piece would draw into row spans. The batch is
 * flushed when a piece lands in another column. Flush, which the destructor also runs, walks the
 * strokes from last to first so each row is drawn once in the colour of the last stroke covering
 * it. It then restores the pen and current position. A false return means the piece was not taken.
 */
#include "engine/entities/shapes/CrowdedAreaPainter.h"

#include <algorithm>
#include <typeinfo>

#include "engine/entities/shapes/AreaBandEntity.h"
#include "engine/entities/shapes/AreaSegmentEntity.h"
#include "platform/pen_raster.h"

namespace {

// Painted by the pixels it covers alone: a solid pen of one pixel.
bool IsPlainPen(int style, int width)
{
    // A styled or wider pen paints beyond the walked pixels, so its result cannot be reduced to
    // row spans.
    return (style == PS_SOLID || style == PS_INSIDEFRAME) && width <= 1;
}

// Every point in column x, well inside the range the pen walks without cutting.
bool InColumn(const POINT* pts, int n, int& x)
{
    // The column comes from the first point. Every point must share it and lie within plus or
    // minus kPixelWalkLimit.
    x = pts[0].x;
    for (int i = 0; i < n; ++i) {
        if (pts[i].x != x || pts[i].y < -kPixelWalkLimit || pts[i].y > kPixelWalkLimit ||
            pts[i].x < -kPixelWalkLimit || pts[i].x > kPixelWalkLimit)
            return false;
    }
    return true;
}

}  // namespace

CCrowdedAreaPainter::CCrowdedAreaPainter(CDeviceContext& dc, const CPaintContext& ctx)
    : m_dc(dc),
      m_ctx(ctx)
{
}

CCrowdedAreaPainter::~CCrowdedAreaPainter()
{
    Flush();
}

void CCrowdedAreaPainter::AddStroke(const int* ys, int n, bool closed, COLORREF colour, int style,
                                    int width)
{
    // The pen's walk: consecutive repeats dropped, the way back to the first point added.
    int pts[6];
    // Offer passes at most four ys, so the walk plus the closing point uses at most five slots.
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (m == 0 || pts[m - 1] != ys[i]) pts[m++] = ys[i];
    if (closed && m > 1 && pts[m - 1] != pts[0]) pts[m++] = pts[0];
    m_scratch.clear();
    auto ignore = [](int, int) {};
    // A vertical segment a -> b covers a .. b without b.
    for (int i = 0; i + 1 < m; ++i) {
        const int a = pts[i];
        const int b = pts[i + 1];
        // For example, the walk 10 -> 14 -> 10 covers rows 10..13 and then 11..14, together
        // 10..14. The callback's ranges are discarded, and only the spans gathered in m_scratch
        // are kept.
        if (a < b)
            paintedrows::Paint(m_scratch, a, b - 1, ignore);
        else
            paintedrows::Paint(m_scratch, b + 1, a, ignore);
    }
    // A walk that never leaves one row covers nothing and adds no stroke.
    if (m_scratch.empty()) return;
    // Each stroke records its offset and count into the shared flat m_rows array.
    m_strokes.push_back(Stroke{m_rows.size(), m_scratch.size(), colour, style, width});
    m_rows.insert(m_rows.end(), m_scratch.begin(), m_scratch.end());
}

bool CCrowdedAreaPainter::Offer(CChartEntity* pEntity)
{
    const std::type_info& type = typeid(*pEntity);
    const bool bSegment = type == typeid(CAreaSegmentEntity);
    // typeid requires the exact class, so derived types are refused.
    if (!bSegment && type != typeid(CAreaBandEntity)) return false;
    // Under other raster modes each row's result depends on how often it is painted, but the batch
    // paints each row only once.
    if (m_dc.GetROP2() != R2_COPYPEN) return false;
    const int style = pEntity->GetPenStyle();
    const int width = pEntity->GetPenWidth();
    if (!IsPlainPen(style, width)) return false;
    // Pieces that are not visible are taken and dropped.
    if (!pEntity->IsVisible()) return true;  // draws nothing

    // The outline polygons and the lines, in the order the piece draws them.
    int x = 0;
    const COLORREF fill = pEntity->GetFillColorRef();
    const COLORREF line = pEntity->GetLineColorRef();
    if (bSegment) {
        const auto px = static_cast<CAreaSegmentEntity*>(pEntity)->GetPixelPiece(m_ctx);
        // Without a crossing the fifth slot repeats q1, so the check always covers five points.
        const POINT all[5] = {px.q1, px.q2, px.z1, px.z2, px.bCrossesZero ? px.z0 : px.q1};
        if (!InColumn(all, 5, x)) return false;
        // A piece in a new column flushes the previous batch before joining.
        if (m_bHave && x != m_x) Flush();
        m_bHave = true;
        m_x = x;
        // The strokes follow the piece's own Draw: fill outline first, then the line.
        if (px.bCrossesZero) {
            const int left[3] = {px.q1.y, px.z1.y, px.z0.y};
            const int right[3] = {px.q2.y, px.z2.y, px.z0.y};
            AddStroke(left, 3, true, fill, style, width);
            AddStroke(right, 3, true, fill, style, width);
        } else {
            const int quad[4] = {px.q1.y, px.q2.y, px.z2.y, px.z1.y};
            AddStroke(quad, 4, true, fill, style, width);
        }
        const int top[2] = {px.q1.y, px.q2.y};
        AddStroke(top, 2, false, line, style, width);
        // The last LineTo end is kept so Flush can leave the current position where Draw would.
        m_end = px.q2;
        return true;
    }
    const auto px = static_cast<CAreaBandEntity*>(pEntity)->GetPixelBand(m_ctx);
    const POINT all[5] = {px.q[0], px.q[1], px.q[2], px.q[3],
                          px.bTriangles ? px.crossing : px.q[0]};
    if (!InColumn(all, 5, x)) return false;
    if (m_bHave && x != m_x) Flush();
    m_bHave = true;
    m_x = x;
    if (px.bTriangles) {
        const int left[3] = {px.q[0].y, px.crossing.y, px.q[2].y};
        const int right[3] = {px.q[1].y, px.crossing.y, px.q[3].y};
        AddStroke(left, 3, true, fill, style, width);
        AddStroke(right, 3, true, fill, style, width);
    } else {
        // This is the same q1, q2, q4, q3 order that the band's Draw fills.
        const int quad[4] = {px.q[0].y, px.q[1].y, px.q[3].y, px.q[2].y};
        AddStroke(quad, 4, true, fill, style, width);
    }
    const int top[2] = {px.q[0].y, px.q[1].y};
    const int bottom[2] = {px.q[2].y, px.q[3].y};
    AddStroke(top, 2, false, line, style, width);
    AddStroke(bottom, 2, false, line, style, width);
    // The band's Draw ends its second line at P4.
    m_end = px.q[3];
    return true;
}

void CCrowdedAreaPainter::Flush()
{
    if (!m_bHave) return;
    m_bHave = false;
    // The attributes are saved for the case where no pen object was selected before.
    const PenAttr oldAttr = m_dc.GetPenAttr();
    const CPen* pOld = nullptr;
    bool bSelected = false;
    CPen pen;
    m_painted.clear();
    // Last painted first: each stroke keeps only the rows no later one covers.
    for (auto s = m_strokes.rbegin(); s != m_strokes.rend(); ++s) {
        for (std::size_t k = 0; k < s->count; ++k) {
            const paintedrows::Span rows = m_rows[s->first + k];
            // Paint reports only the parts not yet in m_painted. For example, if a later stroke
            // covered rows 5..9, an earlier span 3..12 draws only 3..4 and 10..12.
            paintedrows::Paint(m_painted, rows.lo, rows.hi, [&](int a, int b) {
                const PenAttr& cur = pen.GetAttr();
                // A new pen is made only when colour, style or width change. The first selection
                // keeps the previous pen in pOld.
                if (!bSelected || cur.crColor != s->colour || cur.nStyle != s->style ||
                    cur.nWidth != s->width) {
                    pen.CreatePen(s->style, s->width, s->colour);
                    const CPen* prev = m_dc.SelectObject(&pen);
                    if (!bSelected) pOld = prev;
                    bSelected = true;
                }
                // Both ends painted: the line runs one row past the last one.
                m_dc.MoveTo(POINT{m_x, a});
                m_dc.LineTo(POINT{m_x, b + 1});
            });
        }
    }
    if (bSelected) {
        if (pOld) {
            m_dc.SelectObject(pOld);
        } else {
            // No pen object was selected before: put back its attributes.
            static thread_local CPen restored;
            restored.CreatePen(oldAttr.nStyle, oldAttr.nWidth, oldAttr.crColor);
            m_dc.SelectObject(&restored);
        }
    }
    // This leaves the current position where the last piece's own drawing would.
    m_dc.MoveTo(m_end);
    m_strokes.clear();
    m_rows.clear();
}
