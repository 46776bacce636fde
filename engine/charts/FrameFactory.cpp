#include "engine/charts/FrameFactory.h"

#include "engine/charts/area/PercentAreaFrame.h"
#include "engine/charts/area/PlainAreaFrame.h"
#include "engine/charts/area/StackedAreaFrame.h"
#include "engine/charts/bar/ClusteredBarFrame.h"
#include "engine/charts/bar/PercentBarFrame.h"
#include "engine/charts/bar/StackedBarFrame.h"
#include "engine/charts/bar3d/ClusteredBar3DFrame.h"
#include "engine/charts/bar3d/PercentBar3DFrame.h"
#include "engine/charts/bar3d/StackedBar3DFrame.h"
#include "engine/charts/column/ClusteredColumnFrame.h"
#include "engine/charts/column/PercentColumnFrame.h"
#include "engine/charts/column/StackedColumnFrame.h"
#include "engine/charts/column3d/ClusteredColumn3DFrame.h"
#include "engine/charts/column3d/PercentColumn3DFrame.h"
#include "engine/charts/column3d/StackedColumn3DFrame.h"
#include "engine/charts/line/MarkedLineFrame.h"
#include "engine/charts/line/PercentLineFrame.h"
#include "engine/charts/line/PercentMarkedLineFrame.h"
#include "engine/charts/line/PlainLineFrame.h"
#include "engine/charts/line/StackedLineFrame.h"
#include "engine/charts/line/StackedMarkedLineFrame.h"
#include "engine/charts/pie/PieChartFrame.h"
#include "engine/charts/pie3d/Pie3DChartFrame.h"
#include "engine/charts/scatter/PlainScatterFrame.h"
#include "engine/charts/scatter/SmoothNoMarkerScatterFrame.h"
#include "engine/charts/scatter/SmoothScatterFrame.h"

CChartFrame* CreateFrameForType(int nChartType, CChartWnd* pWnd)
{
    switch (nChartType) {
    case 1: return new CClusteredColumnFrame(pWnd);
    case 2: return new CStackedColumnFrame(pWnd);
    case 3: return new CPercentColumnFrame(pWnd);
    case 4: return new CClusteredColumn3DFrame(pWnd);
    case 5: return new CStackedColumn3DFrame(pWnd);
    case 6: return new CPercentColumn3DFrame(pWnd);
    case 7: return new CClusteredBarFrame(pWnd);
    case 8: return new CStackedBarFrame(pWnd);
    case 9: return new CPercentBarFrame(pWnd);
    case 10: return new CClusteredBar3DFrame(pWnd);
    case 11: return new CStackedBar3DFrame(pWnd);
    case 12: return new CPercentBar3DFrame(pWnd);
    case 13: return new CPlainLineFrame(pWnd);
    case 14: return new CStackedLineFrame(pWnd);
    case 15: return new CPercentLineFrame(pWnd);
    case 16: return new CMarkedLineFrame(pWnd);
    case 17: return new CStackedMarkedLineFrame(pWnd);
    case 18: return new CPercentMarkedLineFrame(pWnd);
    case 19: return new CPieChartFrame(pWnd);
    case 20: return new CPie3DChartFrame(pWnd);
    case 21: return new CPlainAreaFrame(pWnd);
    case 22: return new CStackedAreaFrame(pWnd);
    case 23: return new CPercentAreaFrame(pWnd);
    case 24: return new CPlainScatterFrame(pWnd);
    case 25: return new CSmoothScatterFrame(pWnd);
    case 26: return new CSmoothNoMarkerScatterFrame(pWnd);
    // 27 to 32 are served by the 2-D pie frame, whatever their layout.
    case 27: case 28: case 29: case 30: case 31: case 32: return new CPieChartFrame(pWnd);
    case 33: return new CPlainAreaFrame(pWnd);
    case 34: return new CStackedAreaFrame(pWnd);
    case 35: return new CPercentAreaFrame(pWnd);
    default: return new CChartFrame(pWnd);
    }
}
