/*
 * Bar frames built on the flat rectangular frame, passing true as its third argument. The base
 * frame keeps the stack mode, and the value labels read it. The three leaves differ only in the
 * mode they pass up.
 */
#include "engine/charts/bar/BarFrames.h"

#include "engine/entities/ChartEntity.h"

using chartseries::Stack;

CBarFrame::CBarFrame(const CBuildContext* pCtx, Stack stack) : CFlatRectFrame(pCtx, stack, true) {}

void CBarFrame::BuildPlotArea()
{
    AddBarPlotArea();
}

void CBarFrame::BuildValueAxis()
{
    AddBarValueAxis();
}

void CBarFrame::BuildCategoryAxis()
{
    AddBarCategoryAxis();
}

void CBarFrame::BuildValueGridlines()
{
    // The value gridlines span the box from (ValueMin, Categories) to (ValueMax, 0) and step by
    // Unit() from the minimum to the maximum value.
    AddGridlines(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0), ValueMin(),
                 ValueMax(), Unit(), 1, kKindValueGridlines);
}

void CBarFrame::BuildCategoryGridlines()
{
    // The category gridlines use the same box and step by 1 from category 0 to Categories().
    AddGridlines(CGePoint2d(ValueMin(), Categories()), CGePoint2d(ValueMax(), 0), 0, Categories(),
                 1, 2, kKindCategoryGridlines);
}

void CBarFrame::BuildValueAxisLabels(bool percent)
{
    // A percent frame asked for plain labels still gets percent ones, because m_stack is kPercent.
    AddBarValueLabels(percent || m_stack == Stack::kPercent);
}

void CBarFrame::BuildCategoryAxisLabels(bool)
{
    AddBarCategoryLabels();
}

void CBarFrame::BuildValueAxisTitle()
{
    AddBottomValueTitle();
}

void CBarFrame::BuildCategoryAxisTitle()
{
    AddLeftCategoryTitle();
}

std::span<const CBuildStep> CBarFrame::BuildOrder() const
{
    // The parts are added in the same order as the line charts use.
    return LineOrder();
}

// ---- Leaves -----------------------------------------------------------------------------------------

CClusteredBarFrame::CClusteredBarFrame(const CBuildContext* pCtx) : CBarFrame(pCtx, Stack::kNone) {}

CStackedBarFrame::CStackedBarFrame(const CBuildContext* pCtx) : CBarFrame(pCtx, Stack::kSum) {}

CPercentBarFrame::CPercentBarFrame(const CBuildContext* pCtx) : CBarFrame(pCtx, Stack::kPercent) {}
