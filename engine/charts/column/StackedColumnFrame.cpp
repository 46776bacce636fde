#include "engine/charts/column/StackedColumnFrame.h"

CStackedColumnFrame::CStackedColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd) {}
