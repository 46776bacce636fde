/*
 * Turns a chart type number into a new handler object, in the same way the frame factory works.
 * The handler leaf comes from the same type row as the frame leaf, so a type's frame class and
 * handler class are chosen independently. Each handler is built on the window pointer and owned by
 * the caller. Leaves the switch does not name fall back to the base CChartHandler.
 */
#include "engine/charts/HandlerFactory.h"

#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/handlers/Bar3DHandlers.h"
#include "engine/charts/handlers/BarHandlers.h"
#include "engine/charts/handlers/Column3DHandlers.h"
#include "engine/charts/handlers/ColumnHandlers.h"
#include "engine/charts/handlers/LineHandlers.h"
#include "engine/charts/handlers/Pie3DHandlers.h"
#include "engine/charts/handlers/PieHandlers.h"

CChartHandler* CreateHandlerForType(int nChartType, CChartWnd* pWnd)
{
    using charttype::HandlerLeaf;
    // Only the handler field of the row is read. A type whose handler leaf has no case below still
    // gets a working base handler.
    switch (charttype::Info(nChartType).handler) {
    case HandlerLeaf::kBase:
        break;
    case HandlerLeaf::kClusteredColumn:
        return new CClusteredColumnHandler(pWnd);
    case HandlerLeaf::kStackedColumn:
        return new CStackedColumnHandler(pWnd);
    case HandlerLeaf::kPercentColumn:
        return new CPercentColumnHandler(pWnd);
    case HandlerLeaf::kClusteredColumn3D:
        return new CClusteredColumn3DHandler(pWnd);
    case HandlerLeaf::kStackedColumn3D:
        return new CStackedColumn3DHandler(pWnd);
    case HandlerLeaf::kPercentColumn3D:
        return new CPercentColumn3DHandler(pWnd);
    case HandlerLeaf::kClusteredBar:
        return new CClusteredBarHandler(pWnd);
    case HandlerLeaf::kStackedBar:
        return new CStackedBarHandler(pWnd);
    case HandlerLeaf::kPercentBar:
        return new CPercentBarHandler(pWnd);
    case HandlerLeaf::kClusteredBar3D:
        return new CClusteredBar3DHandler(pWnd);
    case HandlerLeaf::kStackedBar3D:
        return new CStackedBar3DHandler(pWnd);
    case HandlerLeaf::kPercentBar3D:
        return new CPercentBar3DHandler(pWnd);
    case HandlerLeaf::kPlainLine:
        return new CPlainLineHandler(pWnd);
    case HandlerLeaf::kStackedLine:
        return new CStackedLineHandler(pWnd);
    case HandlerLeaf::kPercentLine:
        return new CPercentLineHandler(pWnd);
    case HandlerLeaf::kPieChart:
        return new CPieChartHandler(pWnd);
    case HandlerLeaf::kPie3DChart:
        return new CPie3DChartHandler(pWnd);
    }
    // This is the shared fallback for kBase and for every unlisted leaf.
    return new CChartHandler(pWnd);
}
