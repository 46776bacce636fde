#include "engine/charts/line/PercentLineFrame.h"

CPercentLineFrame::CPercentLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CPercentLineFrame::BuildValueAxisLabels(bool) { CLineFrame::BuildValueAxisLabels(true); }
