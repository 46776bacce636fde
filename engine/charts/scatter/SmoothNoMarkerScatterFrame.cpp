/*
 * Builds the scatter chart that draws one smooth curve per series with no markers.
 */
#include "engine/charts/scatter/SmoothNoMarkerScatterFrame.h"

CSmoothNoMarkerScatterFrame::CSmoothNoMarkerScatterFrame(CChartWnd* pWnd) : CScatterFrame(pWnd) {}

void CSmoothNoMarkerScatterFrame::BuildSeries() { BuildScatterCurves(false); }
