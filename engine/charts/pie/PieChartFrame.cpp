/*
 * Constructs the 2-D pie frame, passing the window straight to CPieFrame.
 */
#include "engine/charts/pie/PieChartFrame.h"

CPieChartFrame::CPieChartFrame(CChartWnd* pWnd) : CPieFrame(pWnd) {}
