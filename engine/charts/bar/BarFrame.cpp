/*
 * Builds the parts of a 2-D bar chart, whose axes are swapped so values run along x and categories
 * along y. Each Build step adds the bar form of a plot area, axis, gridline set, label set or
 * title. Build runs the base build first and then adds the parts in line-chart order.
 */
#include "engine/charts/bar/BarFrame.h"

#include "engine/entities/ChartEntity.h"

CBarFrame::CBarFrame(CChartWnd* pWnd) : CChartFrame(pWnd) {}

void CBarFrame::BuildPlotArea() { AddBarPlotArea(); }

void CBarFrame::BuildValueAxis() { AddBarValueAxis(); }

void CBarFrame::BuildCategoryAxis() { AddBarCategoryAxis(); }

void CBarFrame::BuildValueGridlines()
{
    // The value gridlines fill the box from (ValueMin, Categories) to (ValueMax, 0), spaced by
    // Unit() from the minimum to the maximum value.
    AddGridlines(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0), ValueMin(),
                 ValueMax(), Unit(), 1, kKindValueGridlines);
}

void CBarFrame::BuildCategoryGridlines()
{
    // The category gridlines fill the same box, stepping by 1 from category 0 to Categories(), so
    // there is one line per category edge.
    AddGridlines(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0), 0,
                 Categories(), 1, 2, kKindCategoryGridlines);
}

void CBarFrame::BuildValueAxisLabels(bool percent) { AddBarValueLabels(percent); }

void CBarFrame::BuildCategoryAxisLabels(bool) { AddBarCategoryLabels(); }

void CBarFrame::BuildValueAxisTitle() { AddBottomValueTitle(); }

void CBarFrame::BuildCategoryAxisTitle() { AddLeftCategoryTitle(); }

bool CBarFrame::Build()
{
    // When the base build fails, no part is added and the failure is passed back.
    if (!CChartFrame::Build()) return false;
    BuildInLineOrder(false);
    return true;
}
