// The frame class of each chart type.
#pragma once

class CChartFrame;
class CChartWnd;

// A new frame of the class the type table names for the chart type (charttype::Info().frame);
// the base CChartFrame (chart area only) for numbers outside 1 to 35. The caller owns it.
CChartFrame* CreateFrameForType(int nChartType, CChartWnd* pWnd);
