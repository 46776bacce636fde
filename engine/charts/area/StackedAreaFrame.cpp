#include "engine/charts/area/StackedAreaFrame.h"

CStackedAreaFrame::CStackedAreaFrame(CChartWnd* pWnd) : CAreaFrame(pWnd) {}
