/*
 * Builds the 2-D pie's entities from a build context. It makes a plot area centred on the world
 * origin, one sector per category of row m_nPieRow, and a data label outward from the middle of
 * each sector's arc. Both builders call chartpie::LayOutSectors with the same radius, half the
 * plot width, so labels line up with their sectors. When the layout fails, nothing is added.
 */
#include "engine/charts/pie/PieFrames.h"

#include <vector>

#include "engine/charts/BuildContext.h"
#include "engine/charts/pie/PieGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/shapes/PieEntity.h"

namespace {
// Label width as a share of the plot width.
constexpr double kLabelWidthShare = 0.15;
}  // namespace

CPieFrame::CPieFrame(const CBuildContext* pCtx) : CChartFrame(pCtx) {}

void CPieFrame::BuildPlotArea()
{
    const double w = Layout().GetPlotWidth();
    const double h = Layout().GetPlotHeight();
    AddPlotArea(CGePoint2d(-w / 2, h / 2), CGePoint2d(w / 2, -h / 2));
}

std::span<const CBuildStep> CPieFrame::BuildOrder() const
{
    return PieOrder();
}

// ---- Leaf -------------------------------------------------------------------------------------------

CPieChartFrame::CPieChartFrame(const CBuildContext* pCtx) : CPieFrame(pCtx) {}

void CPieChartFrame::BuildSeries()
{
    const CChartModel& m = Model();
    std::vector<CGePoint2d> bounds;
    std::vector<double> sweeps;
    if (!chartpie::LayOutSectors(m, m_nPieRow, Layout().GetPlotWidth() / 2.0, bounds, sweeps))
        return;
    const CGePoint2d centre(0.0, 0.0);
    for (int i = 0; i < static_cast<int>(sweeps.size()); ++i) {
        // bounds must hold one more entry than sweeps, since sector i spans bounds[i] to bounds[i
        // + 1].
        auto* p = new CPieEntity(centre, bounds[i], bounds[i + 1]);
        p->SetValue(m.GetCell(m_nPieRow, i));
        p->SetIndices(m_nPieRow, i);
        p->SetFillColor(LegendColor(i));
        Append(p, kKindDataPoint);
    }
}

void CPieChartFrame::BuildDataLabels()
{
    const CChartModel& m = Model();
    std::vector<CGePoint2d> bounds;
    std::vector<double> sweeps;
    if (!chartpie::LayOutSectors(m, m_nPieRow, Layout().GetPlotWidth() / 2.0, bounds, sweeps))
        return;
    const CGePoint2d centre(0.0, 0.0);
    // A label is 15% of the plot width wide (60 units for a 400-unit plot) and one text line high,
    // converted to world units.
    const double w = kLabelWidthShare * Layout().GetPlotWidth();
    const double h = PixelsToWorldY(TextHeight());
    for (int i = 0; i < static_cast<int>(sweeps.size()); ++i) {
        const CGePoint2d anchor = chartpie::ArcMiddle(centre, bounds[i], sweeps[i]);
        const chartpie::Box b = chartpie::OutwardBox(anchor, w, h);
        AddDataLabel(b.left, b.top, b.right, b.bottom, m.GetCell(m_nPieRow, i), m_nPieRow, i);
    }
}
