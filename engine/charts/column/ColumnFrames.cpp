#include "engine/charts/column/ColumnFrames.h"

#include "engine/charts/BuildContext.h"

using chartseries::Stack;

CColumnFrame::CColumnFrame(const CBuildContext* pCtx, Stack stack)
    : CChartFrame(pCtx),
      m_stack(stack)
{
}

void CColumnFrame::BuildSeries()
{
    BuildRectSeries(m_stack, false, false);
}

void CColumnFrame::BuildDataLabels()
{
    BuildRectLabels(m_stack, false);
}

void CColumnFrame::BuildValueGridlines()
{
    AddColumnValueGridlines(Categories());
}

void CColumnFrame::BuildCategoryGridlines()
{
    AddColumnCategoryGridlines(Categories());
}

void CColumnFrame::BuildValueAxisLabels(bool percent)
{
    AddValueLabelsLeft(percent || m_stack == Stack::kPercent);
}

void CColumnFrame::BuildCategoryAxisLabels(bool)
{
    AddCategoryLabelsBelow(Categories());
}

namespace {

// Columns put the value-axis title first; the other families build it with the titles.
constexpr CBuildStep kColumnOrder[] = {
    {EBuildStep::kValueAxisTitle, kShowValueAxisTitle},
    {EBuildStep::kPlotArea, kShowPlotArea},
    {EBuildStep::kValueGridlines, kShowValueGridlines},
    {EBuildStep::kCategoryGridlines, kShowCategoryGridlines},
    {EBuildStep::kSeries, 0},
    {EBuildStep::kDataLabels, kShowDataLabels},
    {EBuildStep::kValueAxis, kShowValueAxis},
    {EBuildStep::kCategoryAxis, kShowCategoryAxis},
    {EBuildStep::kValueAxisLabels, kShowValueAxisLabels},
    {EBuildStep::kCategoryAxisLabels, kShowCategoryAxisLabels},
    {EBuildStep::kChartTitle, kShowChartTitle},
    {EBuildStep::kCategoryAxisTitle, kShowCategoryAxisTitle},
    {EBuildStep::kLegend, kShowLegend},
};

}  // namespace

std::span<const CBuildStep> CColumnFrame::BuildOrder() const
{
    return kColumnOrder;
}

// ---- Leaves -----------------------------------------------------------------------------------------

CClusteredColumnFrame::CClusteredColumnFrame(const CBuildContext* pCtx)
    : CColumnFrame(pCtx, Stack::kNone)
{
}

CStackedColumnFrame::CStackedColumnFrame(const CBuildContext* pCtx)
    : CColumnFrame(pCtx, Stack::kSum)
{
}

CPercentColumnFrame::CPercentColumnFrame(const CBuildContext* pCtx)
    : CColumnFrame(pCtx, Stack::kPercent)
{
}
