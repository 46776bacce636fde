// The 2-D column charts (types 1 to 3): categories along x, values along y. The leaves differ
// only in how the values of a category stack.
#pragma once

#include "engine/charts/ChartFrame.h"

class CColumnFrame : public CChartFrame {
public:
    void BuildSeries() override;
    void BuildDataLabels() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    std::span<const CBuildStep> BuildOrder() const override;

protected:
    CColumnFrame(const CBuildContext* pCtx, chartseries::Stack stack);

    const chartseries::Stack m_stack;
};

// Type 1: clustered columns, series side by side in each category.
class CClusteredColumnFrame : public CColumnFrame {
public:
    explicit CClusteredColumnFrame(const CBuildContext* pCtx);
};

// Type 2: stacked columns.
class CStackedColumnFrame : public CColumnFrame {
public:
    explicit CStackedColumnFrame(const CBuildContext* pCtx);
};

// Type 3: 100% stacked columns.
class CPercentColumnFrame : public CColumnFrame {
public:
    explicit CPercentColumnFrame(const CBuildContext* pCtx);
};
