// The 2-D column charts (types 1 to 3): categories along x, values along y. The leaves differ
// only in how the values of a category stack.
#pragma once

#include <vector>

#include "engine/charts/ChartFrame.h"

// The series and data labels of the 2-D columns and bars: a rectangle per value or, when the
// categories outnumber the pixels the plot gives them along the category axis, one
// CTableColumnEntity per series, with labels only where they do not overlap.
class CFlatRectFrame : public CChartFrame {
public:
    void BuildSeries() override;
    void BuildDataLabels() override;

protected:
    CFlatRectFrame(const CBuildContext* pCtx, chartseries::Stack stack, bool bBars);
    bool UsesTableSeries() const;

    const chartseries::Stack m_stack;
    const bool m_bBars;

private:
    // The label of series j at category i placed as for a smaller table: its box in world units.
    void RectLabelBox(int i, int j, double v, const std::vector<chartseries::Segment>& seg,
                      double& left, double& top, double& right, double& bottom) const;
};

class CColumnFrame : public CFlatRectFrame {
public:
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    std::span<const CBuildStep> BuildOrder() const override;

protected:
    CColumnFrame(const CBuildContext* pCtx, chartseries::Stack stack);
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
