/*
 * Type 5 builds series and data labels with summed stacking (Stack::kSum).
 */
#include "engine/charts/column3d/StackedColumn3DFrame.h"

CStackedColumn3DFrame::CStackedColumn3DFrame(CChartWnd* pWnd) : CColumn3DFrame(pWnd) {}

void CStackedColumn3DFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kSum, false, true); }

void CStackedColumn3DFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kSum, false); }
