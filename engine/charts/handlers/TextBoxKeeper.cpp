/*
 * Keeps axis labels, axis titles and data labels in place when the plot's mapping changes, without
 * rebuilding them. Capture runs under the old mapping and plot pixels from PlotOf. For each
 * requested rectangle it stores one rule per axis, tying a point of the box to a plot line, to a
 * share of the plot's length or to a world point. Restore runs under the new mapping. It finds
 * each entity's record by kind and ordinal, gets the new anchor from NewAnchor and shifts the box
 * there at its pixel size. Records last from one Capture to the next Restore.
 */
#include "engine/charts/handlers/TextBoxKeeper.h"

#include <algorithm>
#include <cmath>

#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/axes/ScaleLabelsEntity.h"

namespace {

// A plot this short (in pixels) has no length to take a share of.
constexpr double kNoLength = 1e-9;

// Only these kinds get rules; Capture skips any other kind even when it is requested.
bool Understood(int nKind)
{
    return nKind == kKindValueAxisLabels || nKind == kKindCategoryAxisLabels ||
           nKind == kKindValueAxisTitle || nKind == kKindCategoryAxisTitle ||
           nKind == kKindDataLabel;
}

}  // namespace

// World y2 becomes the pixel top and y1 the bottom, because the mapping turns world y upside down.
CTextBoxKeeper::PlotPixels CTextBoxKeeper::PlotOf(const CChartModel& t, const CChartLayout& m,
                                                  int nType, const CPlotMapping& mp)
{
    const CFamilyGeometry& geo = charttype::Geometry(nType);
    const chartlayout::PlotWorld w = geo.world(t, m);
    PlotPixels p;
    p.left = mp.ExactPixelX(w.x1);
    p.right = mp.ExactPixelX(w.x2);
    p.top = mp.ExactPixelY(w.y2);
    p.bottom = mp.ExactPixelY(w.y1);
    // The frames' own rule, so that the kept labels stand where a rebuild would put them.
    const double edge = chartlayout::CategoryLabelsEdge(m);
    // Families whose values run across have their category labels against an x line; the others
    // have them against a y line.
    p.categoryEdge = geo.ValuesAcross() ? mp.ExactPixelX(edge) : mp.ExactPixelY(edge);
    return p;
}

double CTextBoxKeeper::LinePixel(Line line, const CPlotMapping& mp, const PlotPixels& plot)
{
    switch (line) {
    case Line::kPlotLeft:
        return plot.left;
    case Line::kPlotBottom:
        return plot.bottom;
    case Line::kZeroY:
        // Read from the mapping at each call, so the zero line follows a rescaled value axis.
        return mp.ExactPixelY(0.0);
    case Line::kCategoryEdge:
        return plot.categoryEdge;
    }
    // Reached only for a value outside the four lines; gives pixel 0.
    return 0.0;
}

double CTextBoxKeeper::NewAnchor(const AxisRule& r, bool bAlongX, const CPlotMapping& mp,
                                 const PlotPixels& plot)
{
    switch (r.anchor) {
    case Anchor::kFromLine:
        // Keeps the pixel distance from the line: with the old line at 100, the old anchor at 92
        // and the new line at 130, the anchor moves to 122.
        return LinePixel(r.line, mp, plot) + (r.oldAnchor - r.oldLine);
    case Anchor::kShareOfPlot: {
        const double start = bAlongX ? plot.left : plot.top;
        const double length = bAlongX ? plot.right - plot.left : plot.bottom - plot.top;
        // Scales the offset with the plot: with an old start of 50, a length of 200 and an anchor
        // of 150, a new start of 60 and a length of 300 give 60 + 100 × 1.5 = 210. A plot with no
        // length keeps the offset unscaled instead of dividing by it.
        const double scale = std::fabs(r.oldLength) > kNoLength ? length / r.oldLength : 1.0;
        return start + (r.oldAnchor - r.oldLine) * scale;
    }
    case Anchor::kWorldPoint:
        return bAlongX ? mp.ExactPixelX(r.worldAnchor) : mp.ExactPixelY(r.worldAnchor);
    case Anchor::kWorld:
        break;
    }
    // kWorld keeps the old pixel anchor; Restore never asks for a kWorld axis.
    return r.oldAnchor;
}

void CTextBoxKeeper::Capture(const CLayeredEntityGroup& layers, int nType, const CPlotMapping& mp,
                             const PlotPixels& plot, const std::vector<int>& kinds)
{
    m_records.clear();
    const bool bBars = charttype::Geometry(nType).ValuesAcross();
    // Counts every entity of each kind in layer order, requested or not, so Restore, counting the
    // same way, gives the same ordinal to the same slot.
    int ordinal[kKindCount] = {};
    for (const CChartEntity* p : layers) {
        const int nKind = p->GetElementKind();
        if (nKind < 0 || nKind >= kKindCount) continue;
        const int n = ordinal[nKind]++;
        if (!Understood(nKind) || std::find(kinds.begin(), kinds.end(), nKind) == kinds.end())
            continue;
        const auto* box = dynamic_cast<const CRectEntity*>(p);
        if (!box) continue;

        Record rec;
        rec.id = p->GetId();
        rec.kind = nKind;
        rec.ordinal = n;
        // Pixel y grows downwards: "low" is the top edge.
        auto fromLine = [&](AxisRule& r, Line line, double at) {
            r.anchor = Anchor::kFromLine;
            r.line = line;
            r.at = at;
            r.oldLine = LinePixel(line, mp, plot);
        };
        // Keeps the box centre at the same fraction of the plot's width or height.
        auto shareOf = [&](AxisRule& r, bool bAlongX) {
            r.anchor = Anchor::kShareOfPlot;
            r.at = 0.5;
            r.oldLine = bAlongX ? plot.left : plot.top;
            r.oldLength = bAlongX ? plot.right - plot.left : plot.bottom - plot.top;
        };
        if (const auto* labels = dynamic_cast<const CScaleLabelsEntity*>(p)) {
            switch (labels->GetLayout()) {
            case kLabelsValuesY:  // beside the plot's left edge, right-aligned towards it
                fromLine(rec.x, Line::kPlotLeft, 1.0);
                break;
            case kLabelsCategoriesY:  // the bars' category labels, left of their line
                fromLine(rec.x, Line::kCategoryEdge, 1.0);
                break;
            default:  // hanging from their line: the bars' value labels from the zero line
                fromLine(rec.y,
                         nKind == kKindCategoryAxisLabels ? Line::kCategoryEdge : Line::kZeroY,
                         0.0);
                break;
            }
        } else if (nKind == kKindDataLabel) {
            // Both axes follow a world point, so a label moves with its data point when the scale
            // changes.
            rec.x.anchor = rec.y.anchor = Anchor::kWorldPoint;
            // Along the values the label keeps the edge that faces its point (the edge towards
            // the zero line), unless it is centred on a stacked segment.
            AxisRule& along = bBars ? rec.x : rec.y;
            if (!charttype::IsStackedColumnOrBar(nType) &&
                !charttype::IsPercentColumnOrBar(nType)) {
                const double a = bBars ? box->GetCorner1().x : box->GetCorner1().y;
                const double b = bBars ? box->GetCorner2().x : box->GetCorner2().y;
                const double edge = std::fabs(a) <= std::fabs(b) ? a : b;
                const double other = edge == a ? b : a;
                // Pixel x grows with world x, pixel y against world y.
                along.at = (edge < other) == bBars ? 0.0 : 1.0;
            }
        } else {
            // The value title of the bars and the category title of the others lie under the
            // plot; the other title beside its left edge.
            const bool bBelow = (nKind == kKindValueAxisTitle) == bBars;
            if (bBelow) {
                fromLine(rec.y, Line::kPlotBottom, 0.0);
                shareOf(rec.x, true);
            } else {
                fromLine(rec.x, Line::kPlotLeft, 1.0);
                shareOf(rec.y, false);
            }
        }
        const double x1 = mp.ExactPixelX(box->GetCorner1().x);
        const double x2 = mp.ExactPixelX(box->GetCorner2().x);
        const double y1 = mp.ExactPixelY(box->GetCorner1().y);
        const double y2 = mp.ExactPixelY(box->GetCorner2().y);
        // The anchor is the point at fraction at across the box in pixels. worldAnchor stores the
        // same point in world units for kWorldPoint.
        rec.x.oldAnchor = std::min(x1, x2) + rec.x.at * std::fabs(x2 - x1);
        rec.y.oldAnchor = std::min(y1, y2) + rec.y.at * std::fabs(y2 - y1);
        rec.x.worldAnchor = mp.ExactWorldX(rec.x.oldAnchor);
        rec.y.worldAnchor = mp.ExactWorldY(rec.y.oldAnchor);
        // The old pixel corners let Restore rebuild the recorded box at its old pixel size.
        rec.old = Corners{x1, y1, x2, y2};
        m_records.push_back(rec);
    }
}

// Matches by kind and ordinal, not by id, so the nth entity of a kind takes the nth record even
// after a rebuild gives it a new id.
void CTextBoxKeeper::Restore(CLayeredEntityGroup& layers, const CPlotMapping& mp,
                             const PlotPixels& plot)
{
    int ordinal[kKindCount] = {};
    for (CChartEntity* p : layers) {
        const int nKind = p->GetElementKind();
        if (nKind < 0 || nKind >= kKindCount) continue;
        const int n = ordinal[nKind]++;
        auto it = std::find_if(m_records.begin(), m_records.end(),
                               [&](const Record& r) { return r.kind == nKind && r.ordinal == n; });
        auto* box = dynamic_cast<CRectEntity*>(p);
        // An entity with no record, or one that is not a rectangle, is left as it is; a record
        // with no matching entity is dropped.
        if (it == m_records.end() || !box) continue;

        // The recorded box keeps its old pixel size; a replacement keeps the size it was built
        // with under the new mapping.
        Corners c = it->old;
        if (p->GetId() != it->id)
            c = Corners{mp.ExactPixelX(box->GetCorner1().x), mp.ExactPixelY(box->GetCorner1().y),
                        mp.ExactPixelX(box->GetCorner2().x), mp.ExactPixelY(box->GetCorner2().y)};
        CGePoint2d c1 = box->GetCorner1();
        CGePoint2d c2 = box->GetCorner2();
        // Both corners move by the same pixel shift, so the width holds. For a box from 40 to 80
        // with at 1.0, the anchor is 80; a new anchor of 95 shifts the box by 15, to 55 to 95.
        if (it->x.anchor != Anchor::kWorld) {
            const double anchor = std::min(c.x1, c.x2) + it->x.at * std::fabs(c.x2 - c.x1);
            const double shift = NewAnchor(it->x, true, mp, plot) - anchor;
            c1.x = mp.ExactWorldX(c.x1 + shift);
            c2.x = mp.ExactWorldX(c.x2 + shift);
        }
        if (it->y.anchor != Anchor::kWorld) {
            const double anchor = std::min(c.y1, c.y2) + it->y.at * std::fabs(c.y2 - c.y1);
            const double shift = NewAnchor(it->y, false, mp, plot) - anchor;
            c1.y = mp.ExactWorldY(c.y1 + shift);
            c2.y = mp.ExactWorldY(c.y2 + shift);
        }
        box->SetCorner1(c1);
        box->SetCorner2(c2);
    }
    // Clears the records, so each Capture serves a single Restore.
    m_records.clear();
}
