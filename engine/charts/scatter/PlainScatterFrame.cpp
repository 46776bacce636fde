/*
 * Builds the scatter chart that draws a marker at every point.
 */
#include "engine/charts/scatter/PlainScatterFrame.h"

CPlainScatterFrame::CPlainScatterFrame(CChartWnd* pWnd) : CScatterFrame(pWnd) {}

void CPlainScatterFrame::BuildSeries() { BuildScatterMarkers(); }
