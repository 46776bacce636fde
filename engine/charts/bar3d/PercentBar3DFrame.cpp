/*
 * 100% 3-D bars: series and labels stacked by kPercent, and the value-axis labels always built as
 * percent by passing true to the base.
 */
#include "engine/charts/bar3d/PercentBar3DFrame.h"

CPercentBar3DFrame::CPercentBar3DFrame(CChartWnd* pWnd) : CBar3DFrame(pWnd) {}

void CPercentBar3DFrame::BuildValueAxisLabels(bool) { CBar3DFrame::BuildValueAxisLabels(true); }

void CPercentBar3DFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kPercent, true, true); }

void CPercentBar3DFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kPercent, true); }
