#include "engine/charts/area/PlainAreaFrame.h"

CPlainAreaFrame::CPlainAreaFrame(CChartWnd* pWnd) : CAreaFrame(pWnd) {}
