// The 3-D pie (types 20, 31 by layout; the frame serves 20): the top ellipse in a 3 : 1 box,
// extruded downward.
#pragma once

#include "engine/charts/ChartFrame.h"

class CPie3DFrame : public CChartFrame {
public:
    explicit CPie3DFrame(const CBuildContext* pCtx);

    void BuildPlotArea() override;
    std::span<const CBuildStep> BuildOrder() const override;

protected:
    // The series row the pie shows; always the first.
    const int m_nPieRow = 0;
};

// Type 20: the 3-D pie.
class CPie3DChartFrame : public CPie3DFrame {
public:
    explicit CPie3DChartFrame(const CBuildContext* pCtx);

    // The 2-D sectors squeezed onto the top ellipse (half-axes W/2 and W/6), extruded downward
    // by half the plot height; nothing when every value is 0.
    void BuildSeries() override;
    // A label per sector, outward from the middle of its arc on the ellipse.
    void BuildDataLabels() override;
};
