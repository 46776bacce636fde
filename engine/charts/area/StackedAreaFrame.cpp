/*
 * A stacked area frame. Both bands and labels use kSum, the signed running sums across the series.
 */
#include "engine/charts/area/StackedAreaFrame.h"

CStackedAreaFrame::CStackedAreaFrame(CChartWnd* pWnd) : CAreaFrame(pWnd) {}

void CStackedAreaFrame::BuildSeries() { BuildAreaBands(chartseries::Stack::kSum); }

void CStackedAreaFrame::BuildDataLabels() { BuildAreaLabels(chartseries::Stack::kSum); }
