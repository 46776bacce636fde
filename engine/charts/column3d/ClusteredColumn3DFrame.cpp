#include "engine/charts/column3d/ClusteredColumn3DFrame.h"

CClusteredColumn3DFrame::CClusteredColumn3DFrame(CChartWnd* pWnd) : CColumn3DFrame(pWnd) {}
