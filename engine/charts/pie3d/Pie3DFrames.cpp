/*
 * Builds the 3-D pie: the 2-D sector layout on a circle of half the plot width, with y scaled to a
 * third so it lies on the top ellipse, each sector extruded downward. The plot area reaches below
 * the ellipse to hold the side. Labels use the 2-D arc middle, tilted the same way, with the
 * shared outward box. BuildSeries and BuildDataLabels each lay the sectors out again from the
 * model.
 */
#include "engine/charts/pie3d/Pie3DFrames.h"

#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/charts/pie/PieGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/Pie3DEntity.h"

namespace {
// The top ellipse is the circle seen at a slant: y shrinks to a third.
constexpr double kTilt = 1.0 / 3.0;
// Label box as shares of the plot width and height.
constexpr double kLabelWidthShare = 0.1;
constexpr double kLabelHeightShare = 0.11;

// Only y is scaled, so a point on the circle of radius W/2 lands on the ellipse with half-axes W/2
// and W/6.
CGePoint2d Tilted(const CGePoint2d& p)
{
    return CGePoint2d(p.x, p.y * kTilt);
}
}  // namespace

CPie3DFrame::CPie3DFrame(const CBuildContext* pCtx) : CChartFrame(pCtx) {}

// Reaches down to -h: the side of the pie hangs below the top ellipse.
void CPie3DFrame::BuildPlotArea()
{
    const double w = Layout().GetPlotWidth();
    const double h = Layout().GetPlotHeight();
    // From h/2 above the centre to h below it, which covers the top ellipse and the side hanging
    // under it.
    AddPlotArea(CGePoint2d(-w / 2, h / 2), CGePoint2d(w / 2, -h));
}

std::span<const CBuildStep> CPie3DFrame::BuildOrder() const
{
    return PieOrder();
}

// ---- Leaf -------------------------------------------------------------------------------------------

CPie3DChartFrame::CPie3DChartFrame(const CBuildContext* pCtx) : CPie3DFrame(pCtx) {}

void CPie3DChartFrame::BuildSeries()
{
    const CChartModel& m = Model();
    const double W = Layout().GetPlotWidth();
    const double Hp = Layout().GetPlotHeight();
    std::vector<CGePoint2d> bounds;
    std::vector<double> sweeps;
    // An all-zero row leaves the series empty, and BuildDataLabels returns early in the same case.
    if (!chartpie::LayOutSectors(m, m_nPieRow, W / 2.0, bounds, sweeps)) return;
    const CGePoint2d corner1(-W / 2.0, Hp / 2.0);
    const CGePoint2d corner2(W / 2.0, -Hp / 2.0);
    // Each sector is extruded downward by half the plot height.
    const CGeVector2d depth(0.0, -Hp / 2.0);
    for (int i = 0; i < static_cast<int>(sweeps.size()); ++i) {
        auto* p =
            new CPie3DEntity(corner1, corner2, Tilted(bounds[i]), Tilted(bounds[i + 1]), depth);
        p->SetValue(m.GetCell(m_nPieRow, i));
        p->SetIndices(m_nPieRow, i);
        // Colours go by category, one per sector.
        p->SetFillColor(LegendColor(i));
        Append(p, kKindDataPoint);
    }
}

void CPie3DChartFrame::BuildDataLabels()
{
    const CChartModel& m = Model();
    const double W = Layout().GetPlotWidth();
    const double Hp = Layout().GetPlotHeight();
    std::vector<CGePoint2d> bounds;
    std::vector<double> sweeps;
    if (!chartpie::LayOutSectors(m, m_nPieRow, W / 2.0, bounds, sweeps)) return;
    const CGePoint2d centre(0.0, 0.0);
    for (int i = 0; i < static_cast<int>(sweeps.size()); ++i) {
        // The middle is found on the circle first and then tilted, because ArcMiddle works on
        // circles.
        const CGePoint2d anchor = Tilted(chartpie::ArcMiddle(centre, bounds[i], sweeps[i]));
        const chartpie::Box b =
            chartpie::OutwardBox(anchor, kLabelWidthShare * W, kLabelHeightShare * Hp);
        AddDataLabel(b.left, b.top, b.right, b.bottom, m.GetCell(m_nPieRow, i), m_nPieRow, i);
    }
}
