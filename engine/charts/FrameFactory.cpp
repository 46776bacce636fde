/*
 * Turns a chart type number into a new frame object. charttype::Info looks up the type's row, and
 * the row's frame leaf picks the class; the type number itself is never switched on. Every frame
 * is built on the window pointer, and the caller owns the object that comes back. Leaf kBase, and
 * any leaf the switch does not name, gets the base CChartFrame.
 */
#include "engine/charts/FrameFactory.h"

#include "engine/charts/ChartTypes.h"
#include "engine/charts/area/AreaFrames.h"
#include "engine/charts/bar/BarFrames.h"
#include "engine/charts/bar3d/Bar3DFrames.h"
#include "engine/charts/column/ColumnFrames.h"
#include "engine/charts/column3d/Column3DFrames.h"
#include "engine/charts/line/LineFrames.h"
#include "engine/charts/pie/PieFrames.h"
#include "engine/charts/pie3d/Pie3DFrames.h"
#include "engine/charts/scatter/ScatterFrames.h"

CChartFrame* CreateFrameForType(int nChartType, CChartWnd* pWnd)
{
    using charttype::FrameLeaf;
    // Several type numbers can name the same leaf in the table and then get the same class. The
    // area headers say types 21 and 33 both draw as plain areas.
    switch (charttype::Info(nChartType).frame) {
    case FrameLeaf::kBase:
        // kBase breaks out instead of returning, so it shares the fallback at the end with every
        // leaf that has no case here.
        break;
    case FrameLeaf::kClusteredColumn:
        return new CClusteredColumnFrame(pWnd);
    case FrameLeaf::kStackedColumn:
        return new CStackedColumnFrame(pWnd);
    case FrameLeaf::kPercentColumn:
        return new CPercentColumnFrame(pWnd);
    case FrameLeaf::kClusteredColumn3D:
        return new CClusteredColumn3DFrame(pWnd);
    case FrameLeaf::kStackedColumn3D:
        return new CStackedColumn3DFrame(pWnd);
    case FrameLeaf::kPercentColumn3D:
        return new CPercentColumn3DFrame(pWnd);
    case FrameLeaf::kClusteredBar:
        return new CClusteredBarFrame(pWnd);
    case FrameLeaf::kStackedBar:
        return new CStackedBarFrame(pWnd);
    case FrameLeaf::kPercentBar:
        return new CPercentBarFrame(pWnd);
    case FrameLeaf::kClusteredBar3D:
        return new CClusteredBar3DFrame(pWnd);
    case FrameLeaf::kStackedBar3D:
        return new CStackedBar3DFrame(pWnd);
    case FrameLeaf::kPercentBar3D:
        return new CPercentBar3DFrame(pWnd);
    case FrameLeaf::kPlainLine:
        return new CPlainLineFrame(pWnd);
    case FrameLeaf::kStackedLine:
        return new CStackedLineFrame(pWnd);
    case FrameLeaf::kPercentLine:
        return new CPercentLineFrame(pWnd);
    case FrameLeaf::kMarkedLine:
        return new CMarkedLineFrame(pWnd);
    case FrameLeaf::kStackedMarkedLine:
        return new CStackedMarkedLineFrame(pWnd);
    case FrameLeaf::kPercentMarkedLine:
        return new CPercentMarkedLineFrame(pWnd);
    case FrameLeaf::kPieChart:
        return new CPieChartFrame(pWnd);
    case FrameLeaf::kPie3DChart:
        return new CPie3DChartFrame(pWnd);
    case FrameLeaf::kPlainArea:
        return new CPlainAreaFrame(pWnd);
    case FrameLeaf::kStackedArea:
        return new CStackedAreaFrame(pWnd);
    case FrameLeaf::kPercentArea:
        return new CPercentAreaFrame(pWnd);
    case FrameLeaf::kPlainScatter:
        return new CPlainScatterFrame(pWnd);
    case FrameLeaf::kSmoothScatter:
        return new CSmoothScatterFrame(pWnd);
    case FrameLeaf::kSmoothNoMarkerScatter:
        return new CSmoothNoMarkerScatterFrame(pWnd);
    }
    // This is reached for kBase and for any leaf without a case. It gives a frame that draws only
    // what CChartFrame itself builds.
    return new CChartFrame(pWnd);
}
