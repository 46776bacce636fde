#include "engine/charts/column3d/PercentColumn3DFrame.h"

CPercentColumn3DFrame::CPercentColumn3DFrame(CChartWnd* pWnd) : CColumn3DFrame(pWnd) {}

void CPercentColumn3DFrame::BuildValueAxisLabels(bool) { CColumn3DFrame::BuildValueAxisLabels(true); }
