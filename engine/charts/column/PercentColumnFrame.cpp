/*
 * 100% columns: series and labels stacked by kPercent, and the value-axis labels built as percent
 * whatever argument arrives.
 */
#include "engine/charts/column/PercentColumnFrame.h"

CPercentColumnFrame::CPercentColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd) {}

void CPercentColumnFrame::BuildValueAxisLabels(bool) { CColumnFrame::BuildValueAxisLabels(true); }

void CPercentColumnFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kPercent, false, false); }

void CPercentColumnFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kPercent, false); }
