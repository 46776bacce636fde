#include "engine/charts/line/MarkedLineFrame.h"

CMarkedLineFrame::CMarkedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}
