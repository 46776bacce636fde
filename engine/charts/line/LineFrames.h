// The line charts (types 13 to 18), with the axes, gridlines and labels of the columns. The
// leaves differ only in how the values of a category stack and in the markers.
#pragma once

#include "engine/charts/ChartFrame.h"

class CLineFrame : public CChartFrame {
public:
    // One piece per value, category by category: from the previous point of the series to this
    // one (a zero-length piece at the first category), at x = i + 0.5. A table crowded beyond
    // the plot's pixel columns: one CTableSeriesEntity per series instead.
    void BuildSeries() override;
    // A label above every point with a non-negative plotted y, below the others. Series drawn
    // from the table label only the points whose label clears the one before it.
    void BuildDataLabels() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    std::span<const CBuildStep> BuildOrder() const override;

protected:
    CLineFrame(const CBuildContext* pCtx, chartseries::Stack stack, bool bMarkers);
    // True when the series are drawn from the table.
    bool UsesTableSeries() const;

    const chartseries::Stack m_stack;
    const bool m_bMarkers;
};

// Type 13: lines.
class CPlainLineFrame : public CLineFrame {
public:
    explicit CPlainLineFrame(const CBuildContext* pCtx);
};

// Type 14: stacked lines (running sums over the series).
class CStackedLineFrame : public CLineFrame {
public:
    explicit CStackedLineFrame(const CBuildContext* pCtx);
};

// Type 15: 100% stacked lines.
class CPercentLineFrame : public CLineFrame {
public:
    explicit CPercentLineFrame(const CBuildContext* pCtx);
};

// Type 16: lines with a marker at every point.
class CMarkedLineFrame : public CLineFrame {
public:
    explicit CMarkedLineFrame(const CBuildContext* pCtx);
};

// Type 17: stacked lines with markers.
class CStackedMarkedLineFrame : public CLineFrame {
public:
    explicit CStackedMarkedLineFrame(const CBuildContext* pCtx);
};

// Type 18: 100% stacked lines with markers.
class CPercentMarkedLineFrame : public CLineFrame {
public:
    explicit CPercentMarkedLineFrame(const CBuildContext* pCtx);
};
