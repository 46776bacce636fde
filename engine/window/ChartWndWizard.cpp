// The chart wizard and the chart-options dialog of CChartWnd.
#include "engine/window/ChartWnd.h"

void CChartWnd::ChartType() {}

void CChartWnd::ChartOption() {}
