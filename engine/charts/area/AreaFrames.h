// The area charts (types 21 to 23, 33 to 35). Categories sit on the integer positions 0 to
// C - 1, so the first and the last lie on the plot edges. The leaves differ only in how the
// values of a category stack.
#pragma once

#include "engine/charts/ChartFrame.h"

class CAreaFrame : public CChartFrame {
public:
    // Segments for plain areas, bands for the stacked and 100% ones; for a crowded table, one
    // entity per series that draws them from the table.
    void BuildSeries() override;
    // A label centred on every point, above a non-negative plotted y, below the others.
    void BuildDataLabels() override;
    void BuildPlotArea() override;
    void BuildCategoryAxis() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    std::span<const CBuildStep> BuildOrder() const override;

protected:
    CAreaFrame(const CBuildContext* pCtx, chartseries::Stack stack);

    // More categories than the plot has pixel columns: a series is one CTableAreaEntity.
    bool UsesTableSeries() const;
    void BuildTableSeries();
    // Labels only where they do not run into the last one of their series.
    void BuildSparseLabels();

    // The width of the plot in categories: C - 1.
    double Span() const { return Categories() - 1; }

    // Plain areas: one segment per value from the category's point to the next one's, down to
    // the zero line (zero-width at the last category); later series over earlier ones.
    void BuildAreaSegments();
    // Stacked and 100% areas: one band per value between the running sums below and including
    // the series, from the previous category to this one (none at category 0).
    void BuildAreaBands();

    const chartseries::Stack m_stack;
};

// Types 21 and 33: areas down to the zero line.
class CPlainAreaFrame : public CAreaFrame {
public:
    explicit CPlainAreaFrame(const CBuildContext* pCtx);
};

// Types 22 and 34: stacked areas.
class CStackedAreaFrame : public CAreaFrame {
public:
    explicit CStackedAreaFrame(const CBuildContext* pCtx);
};

// Types 23 and 35: 100% stacked areas.
class CPercentAreaFrame : public CAreaFrame {
public:
    explicit CPercentAreaFrame(const CBuildContext* pCtx);
};
