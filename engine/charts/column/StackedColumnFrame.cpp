/*
 * Stacked columns: series and labels built with kSum stacking, both flags false.
 */
#include "engine/charts/column/StackedColumnFrame.h"

CStackedColumnFrame::CStackedColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd) {}

void CStackedColumnFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kSum, false, false); }

void CStackedColumnFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kSum, false); }
