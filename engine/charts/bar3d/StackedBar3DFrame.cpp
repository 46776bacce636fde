/*
 * Stacked 3-D bars: series and labels built with kSum stacking and the bar flags set.
 */
#include "engine/charts/bar3d/StackedBar3DFrame.h"

CStackedBar3DFrame::CStackedBar3DFrame(CChartWnd* pWnd) : CBar3DFrame(pWnd) {}

void CStackedBar3DFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kSum, true, true); }

void CStackedBar3DFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kSum, true); }
