#include "engine/charts/column/ClusteredColumnFrame.h"

CClusteredColumnFrame::CClusteredColumnFrame(CChartWnd* pWnd) : CColumnFrame(pWnd) {}
