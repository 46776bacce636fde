/*
 * Clustered bars: both the series and the data labels are built as unstacked rectangles, passing
 * true.
 */
#include "engine/charts/bar/ClusteredBarFrame.h"

CClusteredBarFrame::CClusteredBarFrame(CChartWnd* pWnd) : CBarFrame(pWnd) {}

void CClusteredBarFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kNone, true, false); }

void CClusteredBarFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kNone, true); }
