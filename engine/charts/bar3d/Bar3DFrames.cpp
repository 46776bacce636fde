/*
 * Builds 3-D bar charts from a build context, each step handing off to a bar helper of
 * CChartFrame. m_stack is fixed by the leaf constructor and picks how the series and data labels
 * stack and whether the value labels are in percent. The gridlines and both walls span one box,
 * from (ValueMin, Categories) to (ValueMax, 0), with the depth WallDepth(true), so they line up
 * with one another. BuildOrder returns LineOrder rather than a table of its own, so the steps run
 * in that order.
 */
#include "engine/charts/bar3d/Bar3DFrames.h"

#include "engine/entities/ChartEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"

using chartseries::Stack;

namespace {
// One fill shared by the back wall and the side wall, so the two always match.
constexpr COLORREF kWallColor = 0x00C0C0C0u;
}  // namespace

CBar3DFrame::CBar3DFrame(const CBuildContext* pCtx, Stack stack) : CChartFrame(pCtx), m_stack(stack)
{
}

void CBar3DFrame::BuildPlotArea()
{
    AddBarPlotArea();
}

void CBar3DFrame::BuildSeries()
{
    BuildRectSeries(m_stack, true, true);
}

void CBar3DFrame::BuildDataLabels()
{
    BuildRectLabels(m_stack, true);
}

void CBar3DFrame::BuildValueAxis()
{
    AddBarValueAxis();
}

void CBar3DFrame::BuildCategoryAxis()
{
    AddBarCategoryAxis();
}

void CBar3DFrame::BuildValueGridlines()
{
    // Uses the same box and depth as the walls so the lines lie on them, and passes the value
    // range and Unit() where the category gridlines pass Categories(), 0 and 1.
    Append(new CGridLines3DEntity(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0),
                                  WallDepth(true), ValueMax(), ValueMin(), Unit(), 1),
           kKindValueGridlines);
}

void CBar3DFrame::BuildCategoryGridlines()
{
    // Same box and depth as the value gridlines; only the range, step and last argument differ.
    Append(new CGridLines3DEntity(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0),
                                  WallDepth(true), Categories(), 0, 1, 2),
           kKindCategoryGridlines);
}

void CBar3DFrame::BuildValueAxisLabels(bool percent)
{
    AddBarValueLabels(percent || m_stack == Stack::kPercent);
}

void CBar3DFrame::BuildCategoryAxisLabels(bool)
{
    AddBarCategoryLabels();
}

void CBar3DFrame::BuildValueAxisTitle()
{
    AddBottomValueTitle();
}

void CBar3DFrame::BuildCategoryAxisTitle()
{
    AddLeftCategoryTitle();
}

void CBar3DFrame::BuildBackWall()
{
    auto* p = new CWalls3DEntity(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0),
                                 WallDepth(true), 2);
    p->SetFillColor(kWallColor);
    Append(p, kKindBackWall);
}

void CBar3DFrame::BuildSideWall()
{
    auto* p = new CWalls3DEntity(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0),
                                 WallDepth(true), 4);
    p->SetFillColor(kWallColor);
    // The side wall is appended under the floor's kind, not a side-wall kind of its own.
    Append(p, kKindFloor);
}

std::span<const CBuildStep> CBar3DFrame::BuildOrder() const
{
    // 3-D bars reuse LineOrder's sequence of build steps, not the column table.
    return LineOrder();
}

// ---- Leaves -----------------------------------------------------------------------------------------

CClusteredBar3DFrame::CClusteredBar3DFrame(const CBuildContext* pCtx)
    : CBar3DFrame(pCtx, Stack::kNone)
{
}

CStackedBar3DFrame::CStackedBar3DFrame(const CBuildContext* pCtx) : CBar3DFrame(pCtx, Stack::kSum)
{
}

CPercentBar3DFrame::CPercentBar3DFrame(const CBuildContext* pCtx)
    : CBar3DFrame(pCtx, Stack::kPercent)
{
}
