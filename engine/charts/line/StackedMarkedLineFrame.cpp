#include "engine/charts/line/StackedMarkedLineFrame.h"

CStackedMarkedLineFrame::CStackedMarkedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}
