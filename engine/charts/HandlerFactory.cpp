#include "engine/charts/HandlerFactory.h"

#include "engine/charts/ChartHandler.h"

// Every type gets the base handler until the family handlers exist.
CChartHandler* CreateHandlerForType(int, CChartWnd* pWnd)
{
    return new CChartHandler(pWnd);
}
