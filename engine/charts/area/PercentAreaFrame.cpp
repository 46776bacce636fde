/*
 * A 100% stacked area frame. The series are drawn as bands of kPercent shares, labels use those
 * shares, and the value axis is always in percent.
 */
#include "engine/charts/area/PercentAreaFrame.h"

CPercentAreaFrame::CPercentAreaFrame(CChartWnd* pWnd) : CAreaFrame(pWnd) {}

void CPercentAreaFrame::BuildValueAxisLabels(bool) { CAreaFrame::BuildValueAxisLabels(true); }

void CPercentAreaFrame::BuildSeries() { BuildAreaBands(chartseries::Stack::kPercent); }

void CPercentAreaFrame::BuildDataLabels() { BuildAreaLabels(chartseries::Stack::kPercent); }
