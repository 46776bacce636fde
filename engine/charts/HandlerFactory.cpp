#include "engine/charts/HandlerFactory.h"

#include "engine/charts/ChartHandler.h"
#include "engine/charts/handlers/Bar3DHandlers.h"
#include "engine/charts/handlers/BarHandlers.h"
#include "engine/charts/handlers/Column3DHandlers.h"
#include "engine/charts/handlers/ColumnHandlers.h"
#include "engine/charts/handlers/LineHandlers.h"
#include "engine/charts/handlers/Pie3DHandlers.h"
#include "engine/charts/handlers/PieHandlers.h"

CChartHandler* CreateHandlerForType(int nChartType, CChartWnd* pWnd)
{
    switch (nChartType) {
    case 1: return new CClusteredColumnHandler(pWnd);
    case 2: return new CStackedColumnHandler(pWnd);
    case 3: return new CPercentColumnHandler(pWnd);
    case 4: return new CClusteredColumn3DHandler(pWnd);
    case 5: return new CStackedColumn3DHandler(pWnd);
    case 6: return new CPercentColumn3DHandler(pWnd);
    case 7: return new CClusteredBarHandler(pWnd);
    case 8: return new CStackedBarHandler(pWnd);
    case 9: return new CPercentBarHandler(pWnd);
    case 10: return new CClusteredBar3DHandler(pWnd);
    case 11: return new CStackedBar3DHandler(pWnd);
    case 12: return new CPercentBar3DHandler(pWnd);
    // The marked lines share the handlers of the plain ones.
    case 13:
    case 16: return new CPlainLineHandler(pWnd);
    case 14:
    case 17: return new CStackedLineHandler(pWnd);
    case 15:
    case 18: return new CPercentLineHandler(pWnd);
    case 19: return new CPieChartHandler(pWnd);
    case 20: return new CPie3DChartHandler(pWnd);
    // Areas drag like clustered columns.
    case 21:
    case 22:
    case 23:
    case 33:
    case 34:
    case 35: return new CClusteredColumnHandler(pWnd);
    // Scatter charts and the pie variants use the pie's handler.
    case 24:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 32: return new CPieChartHandler(pWnd);
    default: return new CChartHandler(pWnd);
    }
}
