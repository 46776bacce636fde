#include "engine/charts/line/PlainLineFrame.h"

CPlainLineFrame::CPlainLineFrame(CChartWnd* pWnd) : CLineFrame(pWnd) {}
