#include "engine/charts/line/PercentMarkedLineFrame.h"

CPercentMarkedLineFrame::CPercentMarkedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}

void CPercentMarkedLineFrame::BuildValueAxisLabels(bool) { CLineFrame::BuildValueAxisLabels(true); }
