/*
 * A plain area frame. The series are drawn as segments down to zero, and labels use the unstacked
 * values.
 */
#include "engine/charts/area/PlainAreaFrame.h"

CPlainAreaFrame::CPlainAreaFrame(CChartWnd* pWnd) : CAreaFrame(pWnd) {}

void CPlainAreaFrame::BuildSeries() { BuildAreaSegments(); }

void CPlainAreaFrame::BuildDataLabels() { BuildAreaLabels(chartseries::Stack::kNone); }
