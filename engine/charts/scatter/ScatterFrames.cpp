/*
 * Implements the XY scatter frames. Three leaves differ only in the smooth and markers flags
 * passed to the shared base. The x range, x unit and per-category x values come from the layout,
 * and the value range comes from the base frame. BuildOrder hands the base a fixed step table.
 * BuildSeries chooses between markers and curves. When the table has more values than the plot has
 * pixel columns, the markers become one table-drawn entity per series. These entities are joined
 * as siblings, plus a separate point entity for each point a stored format targets. Data labels
 * are then thinned on a coarse pixel grid so they do not pile up.
 */
#include "engine/charts/scatter/ScatterFrames.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/charts/scatter/TableScatterEntity.h"
#include "engine/data/ChartModel.h"
#include "engine/document/FormatStore.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/CurveEntity.h"
#include "engine/entities/shapes/SeriesLineEntity.h"

CScatterFrame::CScatterFrame(const CBuildContext* pCtx, bool bSmooth, bool bMarkers)
    : CChartFrame(pCtx),
      m_bSmooth(bSmooth),
      m_bMarkers(bMarkers)
{
}

double CScatterFrame::XMin() const
{
    // Adding 0.0 normalises -0.0 to +0.0 when the layout has no negative x units.
    return -(Layout().GetXNegUnits() * Layout().GetXUnit()) + 0.0;
}
double CScatterFrame::XMax() const
{
    return Layout().GetXPosUnits() * Layout().GetXUnit();
}
double CScatterFrame::XUnit() const
{
    return Layout().GetXUnit();
}
double CScatterFrame::XValue(int i) const
{
    return Layout().GetXValue(i);
}

void CScatterFrame::BuildPlotArea()
{
    AddPlotArea(CGePoint2d(XMin(), ValueMax()), CGePoint2d(XMax(), ValueMin()));
}

void CScatterFrame::BuildCategoryAxis()
{
    AddAxis(CGePoint2d(XMin(), 0), CGePoint2d(XMax(), 0), XMin(), XMax(), XUnit(), Categories(),
            kKindCategoryAxis);
}

void CScatterFrame::BuildValueGridlines()
{
    AddGridlines(CGePoint2d(XMin(), ValueMax()), CGePoint2d(XMax(), ValueMin()), ValueMin(),
                 ValueMax(), Unit(), 2, kKindValueGridlines);
}

void CScatterFrame::BuildValueAxisLabels(bool percent)
{
    AddValueLabelsLeft(percent);
}

void CScatterFrame::BuildCategoryAxisLabels(bool)
{
    // Under the plot, clear of the points below zero.
    const double top = chartlayout::CategoryLabelsEdge(Layout()) - PixelsToWorldY(10);
    // The label band is one text height tall, running from the edge computed above downwards.
    AddScaleLabels(CGePoint2d(XMin(), top), CGePoint2d(XMax(), top - PixelsToWorldY(TextHeight())),
                   XUnit(), 1, false, kKindCategoryAxisLabels);
}

namespace {

// The axes and their labels come after the titles and the legend, the points last.
constexpr CBuildStep kScatterOrder[] = {
    {EBuildStep::kPlotArea, kShowPlotArea},
    {EBuildStep::kChartTitle, kShowChartTitle},
    {EBuildStep::kValueAxisTitle, kShowValueAxisTitle},
    {EBuildStep::kCategoryAxisTitle, kShowCategoryAxisTitle},
    {EBuildStep::kLegend, kShowLegend},
    {EBuildStep::kValueGridlines, kShowValueGridlines},
    {EBuildStep::kValueAxis, kShowValueAxis},
    {EBuildStep::kCategoryAxis, kShowCategoryAxis},
    {EBuildStep::kValueAxisLabels, kShowValueAxisLabels},
    {EBuildStep::kCategoryAxisLabels, kShowCategoryAxisLabels},
    {EBuildStep::kSeries, 0},
    {EBuildStep::kDataLabels, kShowDataLabels},
};

}  // namespace

// The steps run in the order of kScatterOrder. kSeries carries no show flag of its own.
std::span<const CBuildStep> CScatterFrame::BuildOrder() const
{
    return kScatterOrder;
}

// ---- Series -----------------------------------------------------------------------------------------

void CScatterFrame::BuildSeries()
{
    // Only the smooth flag picks the path. The plain leaf's markers flag is not read here, because
    // the marker path always marks.
    if (m_bSmooth)
        BuildScatterCurves(m_bMarkers);
    else
        BuildScatterMarkers();
}

bool CScatterFrame::UsesTableSeries() const
{
    // The plot's width in world units is converted to pixels, and that pixel count is what the
    // base compares the table against.
    return CChartFrame::UsesTableSeries(WorldToPixelsX(XMax() - XMin()));
}

void CScatterFrame::BuildScatterMarkers()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    // Crowded table: one entity per series draws every point from the table, instead of an entity
    // per point.
    if (UsesTableSeries()) {
        // The sibling list is shared, so each series entity can find the others when drawing. A
        // destroyed entity nulls its own slot.
        auto pSeries = std::make_shared<CTableScatterEntity::Siblings>();
        CTableScatterEntity::Siblings& series = *pSeries;
        for (int j = 0; j < S; ++j) {
            auto* p = new CTableScatterEntity(&m, &Layout(), j);
            p->SetLineColor(LegendColor(j));
            Append(p, kKindDataPoint);
            series.push_back(p);
        }
        // Join runs only once the list is complete, so every entity sees all of its siblings.
        CTableScatterEntity::Join(pSeries);
        // A point given a format of its own keeps it through the rebuild: its marker is made
        // for the formats to be replayed on.
        std::set<std::pair<int, int>> made;
        // Every target of every stored format is scanned. Only data-point keys whose category lies
        // in the table lead to a marker.
        for (const CFormatStore::Entry& e : m_pCtx->Document().GetFormats().GetEntries())
            for (const CElementKey& k : e.targets) {
                if (k.nKind != kKindDataPoint || k.nCategory < 0 || k.nCategory >= C) continue;
                for (int j = 0; j < S; ++j) {
                    // A negative series index targets the category in every series.
                    if (k.nSeries >= 0 && k.nSeries != j) continue;
                    // The set makes at most one marker per (series, category). With S = 2, a key
                    // {-1, 3} makes (0,3) and (1,3). A later key {1, 3} then adds nothing.
                    if (!made.insert({j, k.nCategory}).second) continue;
                    // MakePoint gives null when the category is outside the entity's count, for
                    // example when the layout's x values do not match the table.
                    std::unique_ptr<CChartEntity> p = series[j]->MakePoint(k.nCategory);
                    if (p) Append(p.release(), kKindDataPoint);
                }
            }
        return;
    }
    // Plain path: category by category, every series at each category. The append order is the
    // order the table entity's fallback drawing repeats.
    for (int i = 0; i < C; ++i) {
        const double x = XValue(i);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            // Start and end are the same point, so the piece has no length and only its marker
            // shows.
            auto* p = new CSeriesLineEntity(CGePoint2d(x, v), CGePoint2d(x, v), true);
            p->SetValue(v);
            p->SetIndices(j, i);
            p->SetLineColor(LegendColor(j));
            Append(p, kKindDataPoint);
        }
    }
}

void CScatterFrame::BuildScatterCurves(bool bMarkers)
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    for (int j = 0; j < S; ++j) {
        // A negative category count allocates an empty array rather than passing a negative size
        // to new[].
        auto* pts = new CGePoint2d[C > 0 ? C : 0];
        for (int i = 0; i < C; ++i) pts[i] = CGePoint2d(XValue(i), m.GetCell(j, i));
        auto* p = new CCurveEntity(pts, C, bMarkers);
        p->SetIndices(j, C);
        p->SetLineColor(LegendColor(j));
        Append(p, kKindDataPoint);
    }
}

void CScatterFrame::BuildDataLabels()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    // Thinning happens only when the markers are table-drawn and the base asks for thinned labels.
    // Otherwise every point gets a label.
    if (UsesTableSeries() && ThinsDataLabels()) {
        BuildSparseDataLabels();
        return;
    }
    for (int i = 0; i < C; ++i) {
        const double x = XValue(i);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            // The x axis bounds let AddPointLabel move a label inwards at the plot's left and
            // right edges.
            AddPointLabel(x, v, v, j, i, Layout().GetXAxisBottom(), Layout().GetXAxisTop());
        }
    }
}

void CScatterFrame::BuildSparseDataLabels()
{
    // A label per value would cover the plot many times over: a point is labelled only where
    // its label covers no cell of a coarse grid that an earlier label took.
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    const CPaintContext ctx = m_pCtx->GetPaintContext();
    // The plot's corners in pixels. Either may be the upper or lower one, hence the min and max
    // below.
    const POINT a = ctx.WorldToPixel(XMin(), ValueMax());
    const POINT b = ctx.WorldToPixel(XMax(), ValueMin());
    // The grid has cells 8 pixels square. A plot 400 pixels wide, for example, gives 400 / 8 + 1 =
    // 51 columns.
    constexpr int kCell = 8;
    const long long left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const long long cols = (std::max(a.x, b.x) - left) / kCell + 1;
    const long long rows = (std::max(a.y, b.y) - top) / kCell + 1;
    if (cols <= 0 || rows <= 0) return;
    const double xMin = Layout().GetXAxisBottom(), xMax = Layout().GetXAxisTop();
    // One flag per cell, set once a label has covered it.
    std::vector<bool> t(static_cast<std::size_t>(cols * rows), false);
    // The cells a pixel box covers, clamped to the plot; false when it lies outside.
    const auto cells = [&](long long x0, long long y0, long long x1, long long y1, long long& c0,
                           long long& r0, long long& c1, long long& r1) {
        // Integer division truncates towards zero, so a box starting up to 7 pixels left of the
        // plot still lands in column 0. The max then clamps any further overhang.
        c0 = std::max(0LL, (x0 - left) / kCell);
        r0 = std::max(0LL, (y0 - top) / kCell);
        c1 = std::min(cols - 1, (x1 - left) / kCell);
        r1 = std::min(rows - 1, (y1 - top) / kCell);
        // The box is false when it ends before the plot starts, or when clamping leaves no cell.
        return x1 >= left && y1 >= top && c0 <= c1 && r0 <= r1;
    };
    for (int i = 0; i < C; ++i) {
        const double x = XValue(i);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            // Non-finite values get no label and take no cells.
            if (!std::isfinite(v)) continue;
            const POINT p = ctx.WorldToPixel(x, v);
            long long c0, r0, c1, r1;
            // A point in a taken cell is passed over before its label is measured.
            if (cells(p.x, p.y, p.x, p.y, c0, r0, c1, r1) &&
                t[static_cast<std::size_t>(r0 * cols + c0)])
                continue;
            // Where AddPointLabel puts it: centred over the point and moved inwards at the
            // plot's edges, above the point for v >= 0.
            const SIZE sz = LabelTextSize(DataLabelText(v));
            // This mirrors AddPointLabel's placement. For example, with xMin 0, xMax 10, w 4 and x
            // 9: lw starts at 7. Since 7 + 4 > 10, lw becomes 6. A label wider than the whole
            // range is centred in it.
            const double w = PixelsToWorldX(sz.cx), h = PixelsToWorldY(sz.cy);
            double lw = x - w / 2;
            if (lw + w > xMax) lw = xMax - w;
            if (lw < xMin) lw = xMin;
            if (lw + w > xMax) lw = (xMin + xMax - w) / 2;
            // tw is the label's top. It sits one height above a value that is not negative, and at
            // the value itself below it.
            double tw = v >= 0.0 ? v + h : v;
            // When the axis goes below zero and the label would drop under the plot, it is lifted
            // to sit on the plot's bottom edge.
            if (tw - h < ValueMin() && Layout().GetMin() < 0.0) tw = ValueMin() + h;
            const POINT a0 = ctx.WorldToPixel(lw, tw), a1 = ctx.WorldToPixel(lw + w, tw - h);
            // The label box is widened by one pixel on each side, so labels that would merely
            // touch also count as overlapping.
            const long long x0 = std::min(a0.x, a1.x) - 1LL, x1 = std::max(a0.x, a1.x) + 1LL;
            const long long y0 = std::min(a0.y, a1.y) - 1LL, y1 = std::max(a0.y, a1.y) + 1LL;
            bool bFree = true;
            // A label whose box meets any taken cell is dropped. A box lying wholly outside the
            // plot counts as free.
            if (cells(x0, y0, x1, y1, c0, r0, c1, r1))
                for (long long r = r0; r <= r1 && bFree; ++r)
                    for (long long c = c0; c <= c1 && bFree; ++c)
                        bFree = !t[static_cast<std::size_t>(r * cols + c)];
            if (!bFree) continue;
            // Labels are accepted first come, first served, in the same category-then-series order
            // used for placement.
            AddPointLabel(x, v, v, j, i, xMin, xMax);
            // Every cell under the accepted label's box is marked as taken for the labels that
            // follow.
            if (cells(x0, y0, x1, y1, c0, r0, c1, r1))
                for (long long r = r0; r <= r1; ++r)
                    for (long long c = c0; c <= c1; ++c)
                        t[static_cast<std::size_t>(r * cols + c)] = true;
        }
    }
}

// ---- Leaves -----------------------------------------------------------------------------------------

CPlainScatterFrame::CPlainScatterFrame(const CBuildContext* pCtx) : CScatterFrame(pCtx, false, true)
{
}

// The smooth flag is set with markers on, so this leaf draws curves with markers.
CSmoothScatterFrame::CSmoothScatterFrame(const CBuildContext* pCtx)
    : CScatterFrame(pCtx, true, true)
{
}

// The smooth flag is set with markers off, so this leaf draws bare curves.
CSmoothNoMarkerScatterFrame::CSmoothNoMarkerScatterFrame(const CBuildContext* pCtx)
    : CScatterFrame(pCtx, true, false)
{
}
