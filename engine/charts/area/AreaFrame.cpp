/*
 * Builds the fixed parts of an area chart in plot coordinates where categories sit at x = 0 to C -
 * 1. The plot area, the category axis and the gridlines all span Span(). Build runs the base build
 * first and, only if that succeeds, adds the parts in the line charts' order.
 */
#include "engine/charts/area/AreaFrame.h"

#include "engine/entities/ChartEntity.h"

CAreaFrame::CAreaFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

void CAreaFrame::BuildPlotArea()
{
    AddPlotArea(CGePoint2d(0, ValueMax()), CGePoint2d(Span(), ValueMin()));
}

void CAreaFrame::BuildCategoryAxis()
{
    // The category axis lies along y = 0 from x = 0 to the last category.
    AddAxis(CGePoint2d(0, 0), CGePoint2d(Span(), 0), 0, Span(), 1, ValueMax() - ValueMin(),
            kKindCategoryAxis);
}

void CAreaFrame::BuildValueGridlines() { AddColumnValueGridlines(Span()); }

void CAreaFrame::BuildCategoryGridlines() { AddColumnCategoryGridlines(Span()); }

void CAreaFrame::BuildValueAxisLabels(bool percent) { AddValueLabelsLeft(percent); }

// The name cells keep the column width of C categories.
void CAreaFrame::BuildCategoryAxisLabels(bool) { AddCategoryLabelsBelow(Categories()); }

bool CAreaFrame::Build()
{
    // If the base build fails, no part is built.
    if (!CChartFrame::Build()) return false;
    BuildInLineOrder(false);
    return true;
}
