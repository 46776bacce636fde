#include "engine/charts/line/StackedLineFrame.h"

CStackedLineFrame::CStackedLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}
