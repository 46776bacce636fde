/*
 * Builds the three 3-D column chart types from one frame that differs only in the stored stacking.
 * Series and data labels go to the shared rectangle builders with that stacking. Gridlines and
 * walls are 3-D entities spanning categories 0 to Categories() and values ValueMax() to
 * ValueMin(), pushed back by WallDepth(false) and filled grey. The steps run in the order
 * LineOrder() gives.
 */
#include "engine/charts/column3d/Column3DFrames.h"

#include "engine/entities/ChartEntity.h"
#include "engine/entities/axes/GridLines3DEntity.h"
#include "engine/entities/axes/Walls3DEntity.h"

using chartseries::Stack;

namespace {
// Walls are grey whatever the plot-area colour.
constexpr COLORREF kWallColor = 0x00C0C0C0u;
}  // namespace

CColumn3DFrame::CColumn3DFrame(const CBuildContext* pCtx, Stack stack)
    : CChartFrame(pCtx),
      m_stack(stack)
{
}

void CColumn3DFrame::BuildSeries()
{
    BuildRectSeries(m_stack, false, true);
}

void CColumn3DFrame::BuildDataLabels()
{
    BuildRectLabels(m_stack, false);
}

void CColumn3DFrame::BuildValueGridlines()
{
    // One gridline every Unit() between the top and bottom of the value range.
    Append(new CGridLines3DEntity(CGePoint2d(0, ValueMax()), CGePoint2d(Categories(), ValueMin()),
                                  WallDepth(false), ValueMax(), ValueMin(), Unit(), 2),
           kKindValueGridlines);
}

void CColumn3DFrame::BuildCategoryGridlines()
{
    // One gridline per category boundary, from Categories() down to 0 in steps of 1.
    Append(new CGridLines3DEntity(CGePoint2d(0, ValueMax()), CGePoint2d(Categories(), ValueMin()),
                                  WallDepth(false), Categories(), 0, 1, 1),
           kKindCategoryGridlines);
}

void CColumn3DFrame::BuildValueAxisLabels(bool percent)
{
    // A 100% chart gets percent labels even when the caller passes false.
    AddValueLabelsLeft(percent || m_stack == Stack::kPercent);
}

// In the row the layout keeps for them under the front edge, as the 2-D columns' labels: a band
// measured by the value extent grew with the plot's height past that row into the category
// title's.
void CColumn3DFrame::BuildCategoryAxisLabels(bool)
{
    // The percent flag is ignored; labels are laid out per category.
    AddCategoryLabelsBelow(Categories());
}

void CColumn3DFrame::BuildBackWall()
{
    auto* p = new CWalls3DEntity(CGePoint2d(0, ValueMax()), CGePoint2d(Categories(), ValueMin()),
                                 WallDepth(false), 1);
    // Each wall's colour is set right after it is created and before it is appended.
    p->SetFillColor(kWallColor);
    Append(p, kKindBackWall);
}

void CColumn3DFrame::BuildSideWall()
{
    auto* p = new CWalls3DEntity(CGePoint2d(0, ValueMax()), CGePoint2d(Categories(), ValueMin()),
                                 WallDepth(false), 3);
    p->SetFillColor(kWallColor);
    Append(p, kKindFloor);
}

std::span<const CBuildStep> CColumn3DFrame::BuildOrder() const
{
    return LineOrder();
}

// ---- Leaves -----------------------------------------------------------------------------------------

CClusteredColumn3DFrame::CClusteredColumn3DFrame(const CBuildContext* pCtx)
    : CColumn3DFrame(pCtx, Stack::kNone)
{
}

CStackedColumn3DFrame::CStackedColumn3DFrame(const CBuildContext* pCtx)
    : CColumn3DFrame(pCtx, Stack::kSum)
{
}

CPercentColumn3DFrame::CPercentColumn3DFrame(const CBuildContext* pCtx)
    : CColumn3DFrame(pCtx, Stack::kPercent)
{
}
