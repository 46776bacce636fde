/*
 * Type 4's clustered 3-D columns: series and data labels are built as rectangles with no stacking
 * (Stack::kNone).
 */
#include "engine/charts/column3d/ClusteredColumn3DFrame.h"

CClusteredColumn3DFrame::CClusteredColumn3DFrame(CChartWnd* pWnd) : CColumn3DFrame(pWnd) {}

void CClusteredColumn3DFrame::BuildSeries() { BuildRectSeries(chartseries::Stack::kNone, false, true); }

void CClusteredColumn3DFrame::BuildDataLabels() { BuildRectLabels(chartseries::Stack::kNone, false); }
