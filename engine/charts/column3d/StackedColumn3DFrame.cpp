#include "engine/charts/column3d/StackedColumn3DFrame.h"

CStackedColumn3DFrame::CStackedColumn3DFrame(CChartWnd* pWnd) : CColumn3DFrame(pWnd) {}
