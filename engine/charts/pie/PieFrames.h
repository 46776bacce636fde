// The 2-D pie (types 19, 29, 30, 32 by layout; the frame also serves 27, 28 and 31). One world
// unit is one pixel, the world origin is the pie's centre. No plot area, axes or axis titles in
// the build order.
#pragma once

#include "engine/charts/ChartFrame.h"

class CPieFrame : public CChartFrame {
public:
    explicit CPieFrame(const CBuildContext* pCtx);

    void BuildPlotArea() override;
    std::span<const CBuildStep> BuildOrder() const override;

protected:
    // The series row the pie shows; always the first.
    const int m_nPieRow = 0;
};

// Types 19 and 27 to 32: the 2-D pie.
class CPieChartFrame : public CPieFrame {
public:
    explicit CPieChartFrame(const CBuildContext* pCtx);

    // One sector per category, from twelve o'clock counter-clockwise, on the circle of half the
    // plot width; nothing when every value is 0.
    void BuildSeries() override;
    // A label per sector, outward from the middle of its arc.
    void BuildDataLabels() override;
};
