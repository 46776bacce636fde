// The 3-D bar charts (types 10 to 12): the bars' swapped axes with a back wall and floor, a side
// wall, and gridlines on the walls. The leaves differ only in how the values of a category
// stack.
#pragma once

#include "engine/charts/ChartFrame.h"

class CBar3DFrame : public CChartFrame {
public:
    void BuildPlotArea() override;
    void BuildSeries() override;
    void BuildDataLabels() override;
    void BuildValueAxis() override;
    void BuildCategoryAxis() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    void BuildValueAxisTitle() override;
    void BuildCategoryAxisTitle() override;
    std::span<const CBuildStep> BuildOrder() const override;
    void BuildBackWall() override;
    void BuildSideWall() override;

protected:
    CBar3DFrame(const CBuildContext* pCtx, chartseries::Stack stack);

    const chartseries::Stack m_stack;
};

// Type 10: clustered 3-D bars.
class CClusteredBar3DFrame : public CBar3DFrame {
public:
    explicit CClusteredBar3DFrame(const CBuildContext* pCtx);
};

// Type 11: stacked 3-D bars.
class CStackedBar3DFrame : public CBar3DFrame {
public:
    explicit CStackedBar3DFrame(const CBuildContext* pCtx);
};

// Type 12: 100% stacked 3-D bars.
class CPercentBar3DFrame : public CBar3DFrame {
public:
    explicit CPercentBar3DFrame(const CBuildContext* pCtx);
};
