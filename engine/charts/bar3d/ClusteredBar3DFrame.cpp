/*
 * Clustered 3-D bars: series and labels built with no stacking and the bar flags set.
 */
#include "engine/charts/bar3d/ClusteredBar3DFrame.h"

CClusteredBar3DFrame::CClusteredBar3DFrame(CChartWnd* pWnd) : CBar3DFrame(pWnd) {}

void CClusteredBar3DFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kNone, true, true); }

void CClusteredBar3DFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kNone, true); }
