#include "engine/charts/bar/ClusteredBarFrame.h"

CClusteredBarFrame::CClusteredBarFrame(CChartWnd* pWnd) : CBarFrame(pWnd) {}
