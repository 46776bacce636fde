/*
 * Builds the elements of an XY scatter chart from the model's x-scale fields. The x range runs
 * from -m_nXNegUnits to m_nXPosUnits steps of m_dXUnit, and the value range comes from the base
 * frame. The plot area, gridlines and axes span that x range. Build first lets the base frame
 * decide whether to go on. It then adds each element whose show flag is set, in a fixed order. The
 * series always follow the axes and labels, and data labels come last.
 */
#include "engine/charts/scatter/ScatterFrame.h"

#include "engine/data/ChartModel.h"
#include "engine/entities/ChartEntity.h"
#include "engine/window/ChartWnd.h"

CScatterFrame::CScatterFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

// The + 0.0 turns -0.0 into +0.0 when there are no negative units, so a zero minimum never carries
// a negative sign.
double CScatterFrame::XMin() const { return -(Model().m_nXNegUnits * Model().m_dXUnit) + 0.0; }
double CScatterFrame::XMax() const { return Model().m_nXPosUnits * Model().m_dXUnit; }
double CScatterFrame::XUnit() const { return Model().m_dXUnit; }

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

void CScatterFrame::BuildValueAxisLabels(bool percent) { AddValueLabelsLeft(percent); }

void CScatterFrame::BuildCategoryAxisLabels(bool)
{
    // The category labels hang 10 pixels below the x axis at y = 0, one text height tall.
    const double top = -PixelsToWorldY(10);
    AddScaleLabels(CGePoint2d(XMin(), top), CGePoint2d(XMax(), top - PixelsToWorldY(TextHeight())),
                   XUnit(), 1, false, kKindCategoryAxisLabels);
}

bool CScatterFrame::Build()
{
    // If the base build fails, nothing scatter-specific is added.
    if (!CChartFrame::Build()) return false;
    if (Shown(kShowPlotArea)) BuildPlotArea();
    if (Shown(kShowChartTitle)) BuildChartTitle();
    if (Shown(kShowValueAxisTitle)) BuildValueAxisTitle();
    if (Shown(kShowCategoryAxisTitle)) BuildCategoryAxisTitle();
    if (Shown(kShowLegend)) BuildLegend();
    if (Shown(kShowValueGridlines)) BuildValueGridlines();
    if (Shown(kShowValueAxis)) BuildValueAxis();
    if (Shown(kShowCategoryAxis)) BuildCategoryAxis();
    if (Shown(kShowValueAxisLabels)) BuildValueAxisLabels(false);
    if (Shown(kShowCategoryAxisLabels)) BuildCategoryAxisLabels(false);
    // The series have no show flag and are built on every successful build.
    BuildSeries();
    if (Shown(kShowDataLabels)) BuildDataLabels();
    return true;
}
