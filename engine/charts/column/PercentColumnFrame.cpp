#include "engine/charts/column/PercentColumnFrame.h"

CPercentColumnFrame::CPercentColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd) {}

void CPercentColumnFrame::BuildValueAxisLabels(bool) { CColumnFrame::BuildValueAxisLabels(true); }
