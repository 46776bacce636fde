/*
 * Constructs the 3-D pie leaf frame through its CPie3DFrame base.
 */
#include "engine/charts/pie3d/Pie3DChartFrame.h"

CPie3DChartFrame::CPie3DChartFrame(CChartWnd* pWnd) : CPie3DFrame(pWnd) {}
