/*
 * Clustered columns: rectangles and labels built with no stacking and both flags false, as for the
 * other column leaves.
 */
#include "engine/charts/column/ClusteredColumnFrame.h"

CClusteredColumnFrame::CClusteredColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd) {}

void CClusteredColumnFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kNone, false, false); }

void CClusteredColumnFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kNone, false); }
