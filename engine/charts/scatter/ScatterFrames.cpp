#include "engine/charts/scatter/ScatterFrames.h"

#include "engine/charts/BuildContext.h"
#include "engine/charts/layout/ModelLayout.h"
#include "engine/data/ChartModel.h"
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

std::span<const CBuildStep> CScatterFrame::BuildOrder() const
{
    return kScatterOrder;
}

// ---- Series -----------------------------------------------------------------------------------------

void CScatterFrame::BuildSeries()
{
    if (m_bSmooth)
        BuildScatterCurves(m_bMarkers);
    else
        BuildScatterMarkers();
}

void CScatterFrame::BuildScatterMarkers()
{
    const CChartModel& m = Model();
    const int S = m.GetSeriesCount();
    const int C = m.GetCategoryCount();
    for (int i = 0; i < C; ++i) {
        const double x = XValue(i);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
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
    for (int i = 0; i < C; ++i) {
        const double x = XValue(i);
        for (int j = 0; j < S; ++j) {
            const double v = m.GetCell(j, i);
            AddPointLabel(x, v, v, j, i, Layout().GetXAxisBottom(), Layout().GetXAxisTop());
        }
    }
}

// ---- Leaves -----------------------------------------------------------------------------------------

CPlainScatterFrame::CPlainScatterFrame(const CBuildContext* pCtx) : CScatterFrame(pCtx, false, true)
{
}

CSmoothScatterFrame::CSmoothScatterFrame(const CBuildContext* pCtx)
    : CScatterFrame(pCtx, true, true)
{
}

CSmoothNoMarkerScatterFrame::CSmoothNoMarkerScatterFrame(const CBuildContext* pCtx)
    : CScatterFrame(pCtx, true, false)
{
}
