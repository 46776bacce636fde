// The frame class of each chart type.
#pragma once

#include <memory>

class CChartFrame;
class CBuildContext;

// A new frame of the class the type table names for the chart type (its row's makers,
// ChartFamily.h); the base CChartFrame (chart area only) for numbers outside 1 to 35.
std::unique_ptr<CChartFrame> CreateFrameForType(int nChartType, const CBuildContext* pCtx);
