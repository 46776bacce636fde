// The 2-D bar charts (types 7 to 9). The axes are swapped: values along x, categories along y
// (category i occupies [i, i + 1]). The leaves differ only in how the values of a category stack.
#pragma once

#include "engine/charts/column/ColumnFrames.h"

class CBarFrame : public CFlatRectFrame {
public:
    void BuildPlotArea() override;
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

protected:
    CBarFrame(const CBuildContext* pCtx, chartseries::Stack stack);
};

// Type 7: clustered bars.
class CClusteredBarFrame : public CBarFrame {
public:
    explicit CClusteredBarFrame(const CBuildContext* pCtx);
};

// Type 8: stacked bars.
class CStackedBarFrame : public CBarFrame {
public:
    explicit CStackedBarFrame(const CBuildContext* pCtx);
};

// Type 9: 100% stacked bars.
class CPercentBarFrame : public CBarFrame {
public:
    explicit CPercentBarFrame(const CBuildContext* pCtx);
};
