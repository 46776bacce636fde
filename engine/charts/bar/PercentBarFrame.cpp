#include "engine/charts/bar/PercentBarFrame.h"

CPercentBarFrame::CPercentBarFrame(CChartWnd* pWnd) : CBarFrame(pWnd) {}

void CPercentBarFrame::BuildValueAxisLabels(bool) { CBarFrame::BuildValueAxisLabels(true); }
