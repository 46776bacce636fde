#include "engine/charts/bar/StackedBarFrame.h"

CStackedBarFrame::CStackedBarFrame(CChartWnd* pWnd) : CBarFrame(pWnd) {}
