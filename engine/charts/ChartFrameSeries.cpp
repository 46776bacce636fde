// The series shapes and data labels that several leaves share: columns and bars (flat and 3-D)
// and the label helpers of every family.
#include <cmath>
#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/charts/ChartFrame.h"
#include "engine/charts/layout/TextMetrics.h"
#include "engine/charts/scale/ValueScale.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/entities/shapes/Box3DEntity.h"
#include "platform/recording_dc.h"

using chartseries::Segment;
using chartseries::Stack;

namespace {

// Gap between a clustered value end and its label, in pixels.
constexpr double kLabelGap = 5.0;

// Width of a stacked column or bar, in categories.
constexpr double kStackWidth = 1.0 / 3.0;

// Moves the span [lo, hi] along the category axis inside the plot's categories [0, C]; a span
// longer than the plot is centred on it.
void KeepAcrossCategories(double& lo, double& hi, int C)
{
    const double len = hi - lo;
    if (len >= C) {
        lo = (C - len) / 2;
    } else if (lo < 0.0) {
        lo = 0.0;
    } else if (hi > C) {
        lo = C - len;
    } else {
        return;
    }
    hi = lo + len;
}

}  // namespace

// ---- Reading ---------------------------------------------------------------------------------------

double CChartFrame::Value(int j, int i) const
{
    return Model().GetCell(j, i);
}

COLORREF CChartFrame::LegendColor(int n) const
{
    return m_pCtx->GetLegendColor(n);
}

std::string CChartFrame::DataLabelText(double value)
{
    return chartscale::format(value, false);
}

SIZE CChartFrame::LabelTextSize(const std::string& text) const
{
    return CRecordingDC::FixedTextExtent(text, chartlayout::MeasuringFont(TextHeight()));
}

void CChartFrame::AddDataLabel(double left, double top, double right, double bottom, double value,
                               int j, int i)
{
    auto* p =
        new CTextEntity(CGePoint2d(left, top), CGePoint2d(right, bottom), DataLabelText(value));
    p->SetValue(value);
    p->SetIndices(j, i);
    Append(p, kKindDataLabel);
    p->MatchFontToBox(m_pCtx->GetPaintContext());
}

void CChartFrame::AddPointLabel(double x, double y, double value, int j, int i, double xMin,
                                double xMax)
{
    const SIZE px = LabelTextSize(DataLabelText(value));
    const double w = PixelsToWorldX(px.cx);
    const double h = PixelsToWorldY(px.cy);
    // The first and last points of an area lie on the plot's edges: their labels move inwards
    // rather than straddle the edge.
    double left = x - w / 2;
    if (left + w > xMax) left = xMax - w;
    if (left < xMin) left = xMin;
    if (left + w > xMax) left = (xMin + xMax - w) / 2;  // wider than the plot: centred on it
    double top = y >= 0.0 ? y + h : y;
    // Below a point on the plot's bottom edge it would hang in the category labels' row.
    if (top - h < ValueMin() && Layout().GetMin() < 0.0) top = ValueMin() + h;
    AddDataLabel(left, top, left + w, top - h, value, j, i);
}

// ---- Columns and bars ------------------------------------------------------------------------------

void CChartFrame::BuildRectSeries(Stack mode, bool bBars, bool b3D)
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    const double cell = mode == Stack::kNone ? 1.0 / (S + 2) : kStackWidth;

    // Boxes reach back half their width, diagonally.
    CGeVector2d depth;
    if (b3D) depth = DiagonalPixels(bBars ? WorldToPixelsY(cell / 2) : WorldToPixelsX(cell / 2));

    std::vector<Segment> seg;
    for (int i = 0; i < C; ++i) {
        chartseries::StackCategory(m, i, mode, seg);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            const double lo = mode == Stack::kNone ? i + (j + 1.0) / (S + 2) : i + kStackWidth;
            const double hi = mode == Stack::kNone ? i + (j + 2.0) / (S + 2) : i + 2 * kStackWidth;
            // Value end first: value dragging moves the first corner.
            const CGePoint2d c1 = bBars ? CGePoint2d(seg[j].top, hi) : CGePoint2d(lo, seg[j].top);
            const CGePoint2d c2 = bBars ? CGePoint2d(seg[j].base, lo) : CGePoint2d(hi, seg[j].base);
            CRectEntity* p;
            if (b3D) {
                // A negative segment of a stack is covered above (columns) or to its right (bars)
                // by the segment before it, except the first series'.
                const bool bOpen = mode == Stack::kNone || v >= 0.0 || j == 0;
                const bool bTop = bBars || bOpen;
                const bool bSide = !bBars || bOpen;
                p = new CBox3DEntity(c1, c2, depth, bTop, bSide);
            } else {
                p = new CRectEntity(c1, c2);
            }
            p->SetValue(v);
            p->SetIndices(j, i);
            p->SetFillColor(LegendColor(j));
            Append(p, kKindDataPoint);
        }
    }
}

void CChartFrame::BuildRectLabels(Stack mode, bool bBars)
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    const double gapX = PixelsToWorldX(kLabelGap);
    const double gapY = PixelsToWorldY(kLabelGap);
    const bool bNegatives = Layout().GetMin() < 0.0;

    std::vector<Segment> seg;
    for (int i = 0; i < C; ++i) {
        chartseries::StackCategory(m, i, mode, seg);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            const SIZE px = LabelTextSize(DataLabelText(v));
            const double w = PixelsToWorldX(px.cx);
            const double h = PixelsToWorldY(px.cy);
            double left, top, right, bottom;
            if (mode == Stack::kNone) {
                const double mid = i + (j + 1.5) / (S + 2);
                if (bBars) {
                    top = mid + h / 2;
                    bottom = mid - h / 2;
                    left = v >= 0.0 ? v + gapX : v - gapX - w;
                    right = left + w;
                } else {
                    left = mid - w / 2;
                    right = mid + w / 2;
                    bottom = v >= 0.0 ? v + gapY : v - gapY - h;
                    top = bottom + h;
                }
            } else {
                // Centred on the segment.
                const double along = (seg[j].top + seg[j].base) / 2;
                const double across = i + 0.5;
                const double cx = bBars ? along : across;
                const double cy = bBars ? across : along;
                left = cx - w / 2;
                right = cx + w / 2;
                top = cy + h / 2;
                bottom = cy - h / 2;
            }
            // A label wider than its column stays over the plot rather than run into the tick
            // labels beside it.
            if (bBars)
                KeepAcrossCategories(bottom, top, C);
            else
                KeepAcrossCategories(left, right, C);
            // With negative values the category labels stand just outside the plot's negative
            // edge: a label that would leave the plot there stops at its edge instead.
            if (bNegatives) {
                const double out = ValueMin() - (bBars ? left : bottom);
                if (out > 0.0) {
                    (bBars ? left : bottom) += out;
                    (bBars ? right : top) += out;
                }
            }
            AddDataLabel(left, top, right, bottom, v, j, i);
        }
    }
}

void CChartFrame::BuildRunningSumLabels(chartseries::Stack mode, double dOffset, double dSpan)
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    std::vector<double> y;
    for (int i = 0; i < C; ++i) {
        chartseries::RunningSums(m, i, mode, y);
        for (int j = 0; j < S; ++j)
            AddPointLabel(i + dOffset, y[j], m.GetCell(j, i), j, i, 0.0, dSpan);
    }
}
