#include "engine/charts/bar3d/ClusteredBar3DFrame.h"

CClusteredBar3DFrame::CClusteredBar3DFrame(CChartWnd* pWnd) : CBar3DFrame(pWnd) {}
