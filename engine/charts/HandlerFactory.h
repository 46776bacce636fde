// The handler class of each chart type.
#pragma once

#include <memory>

class CChartHandler;
class IChartSession;

// A new handler of the class the type table names for the chart type (its row's makers,
// ChartFamily.h). Numbers outside 1 to 35 get the base handler.
std::unique_ptr<CChartHandler> CreateHandlerForType(int nChartType, IChartSession* pWnd);
