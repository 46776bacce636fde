// The handler class of each chart type.
#pragma once

class CChartHandler;
class CChartWnd;

// A new handler of the class the type table names for the chart type (charttype::Info().handler);
// the caller owns it. Numbers outside 1 to 35 get the base handler.
CChartHandler* CreateHandlerForType(int nChartType, CChartWnd* pWnd);
