/*
 * Builds the scatter chart that draws one smooth curve per series with markers.
 */
#include "engine/charts/scatter/SmoothScatterFrame.h"

CSmoothScatterFrame::CSmoothScatterFrame(CChartWnd* pWnd) : CScatterFrame(pWnd) {}

void CSmoothScatterFrame::BuildSeries() { BuildScatterCurves(true); }
