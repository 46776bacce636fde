#include "engine/charts/bar3d/StackedBar3DFrame.h"

CStackedBar3DFrame::CStackedBar3DFrame(CChartWnd* pWnd) : CBar3DFrame(pWnd) {}
