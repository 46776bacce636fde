// The 3-D column charts (types 4 to 6). The plot gets a back and side wall and a floor;
// gridlines run on the walls; the layout reserves the depth. The leaves differ only in how the
// values of a category stack.
#pragma once

#include "engine/charts/ChartFrame.h"

class CColumn3DFrame : public CChartFrame {
public:
    void BuildSeries() override;
    void BuildDataLabels() override;
    void BuildValueGridlines() override;
    void BuildCategoryGridlines() override;
    // Percent labels on a 100% chart whatever the caller asks.
    void BuildValueAxisLabels(bool percent) override;
    void BuildCategoryAxisLabels(bool percent) override;
    std::span<const CBuildStep> BuildOrder() const override;
    void BuildBackWall() override;
    void BuildSideWall() override;

protected:
    CColumn3DFrame(const CBuildContext* pCtx, chartseries::Stack stack);

    const chartseries::Stack m_stack;
};

// Type 4: clustered 3-D columns.
class CClusteredColumn3DFrame : public CColumn3DFrame {
public:
    explicit CClusteredColumn3DFrame(const CBuildContext* pCtx);
};

// Type 5: stacked 3-D columns.
class CStackedColumn3DFrame : public CColumn3DFrame {
public:
    explicit CStackedColumn3DFrame(const CBuildContext* pCtx);
};

// Type 6: 100% stacked 3-D columns.
class CPercentColumn3DFrame : public CColumn3DFrame {
public:
    explicit CPercentColumn3DFrame(const CBuildContext* pCtx);
};
