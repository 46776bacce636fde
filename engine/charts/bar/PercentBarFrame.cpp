/*
 * 100% bars: the series and labels are built as percent-stacked rectangles, and the value axis
 * labels are always percent.
 */
#include "engine/charts/bar/PercentBarFrame.h"

CPercentBarFrame::CPercentBarFrame(CChartWnd* pWnd) : CBarFrame(pWnd) {}

void CPercentBarFrame::BuildValueAxisLabels(bool) { CBarFrame::BuildValueAxisLabels(true); }

void CPercentBarFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kPercent, true, false); }

void CPercentBarFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kPercent, true); }
