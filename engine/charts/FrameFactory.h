// The frame class of each chart type.
#pragma once

class CChartFrame;
class CChartWnd;

// A new frame for the chart type; the base CChartFrame (chart area only) for numbers outside
// 1 to 35. The caller owns it.
CChartFrame* CreateFrameForType(int nChartType, CChartWnd* pWnd);
