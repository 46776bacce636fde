#include "engine/charts/area/PercentAreaFrame.h"

CPercentAreaFrame::CPercentAreaFrame(CChartWnd* pWnd) : CAreaFrame(pWnd) {}

void CPercentAreaFrame::BuildValueAxisLabels(bool) { CAreaFrame::BuildValueAxisLabels(true); }
