// The XY scatter charts (types 24 to 26). The category axis is a second value axis, the x axis,
// with its own scale; no category gridlines. The leaves differ only in the curves and markers.
#pragma once

#include "engine/charts/ChartFrame.h"

class CScatterFrame : public CChartFrame {
public:
    // A marker at every point, or a curve per series (with or without markers).
    void BuildSeries() override;
    void BuildPlotArea() override;
    void BuildCategoryAxis() override;
    void BuildValueGridlines() override;
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    std::span<const CBuildStep> BuildOrder() const override;
    // A label over every point (all three scatter types), above for v >= 0, below otherwise.
    void BuildDataLabels() override;

protected:
    CScatterFrame(const CBuildContext* pCtx, bool bSmooth, bool bMarkers);

    double XMin() const;
    double XMax() const;
    double XUnit() const;
    // x value of category i (from the category names, or i + 1).
    double XValue(int i) const;

    // More values than the plot has pixel columns: a series drawn from the table.
    bool UsesTableSeries() const;
    // A zero-length marked piece at every point, category by category; for a crowded table an
    // entity per series drawn from the table.
    void BuildScatterMarkers();
    // Labels for a crowded table: those that would overlap an earlier one are left out.
    void BuildSparseDataLabels();
    // One curve through every point of a series, in category order.
    void BuildScatterCurves(bool bMarkers);

    const bool m_bSmooth;
    const bool m_bMarkers;
};

// Type 24: scatter markers.
class CPlainScatterFrame : public CScatterFrame {
public:
    explicit CPlainScatterFrame(const CBuildContext* pCtx);
};

// Type 25: a smooth curve per series, with markers.
class CSmoothScatterFrame : public CScatterFrame {
public:
    explicit CSmoothScatterFrame(const CBuildContext* pCtx);
};

// Type 26: a smooth curve per series, without markers.
class CSmoothNoMarkerScatterFrame : public CScatterFrame {
public:
    explicit CSmoothNoMarkerScatterFrame(const CBuildContext* pCtx);
};
