/*
 * Stacked bars: the series and data labels are both built as rectangles using the kSum stack mode.
 */
#include "engine/charts/bar/StackedBarFrame.h"

CStackedBarFrame::CStackedBarFrame(CChartWnd* pWnd) : CBarFrame(pWnd) {}

void CStackedBarFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kSum, true, false); }

void CStackedBarFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kSum, true); }
