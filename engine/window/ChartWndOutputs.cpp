// Print preview, printing and picture export of CChartWnd.
#include "engine/window/ChartWnd.h"

void CChartWnd::PrintPreview() {}

void CChartWnd::PrintChart() {}

void CChartWnd::SaveAsPicture() {}
