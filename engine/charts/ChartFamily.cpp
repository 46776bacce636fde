/*
 * Turns a chart-type number into a frame and a handler by looking up the type's row and calling
 * its family descriptor's makers. kBase supplies the plain CChartFrame, which builds the chart
 * area alone, and the plain CChartHandler.
 */
#include "engine/charts/ChartFamily.h"

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/FrameFactory.h"
#include "engine/charts/HandlerFactory.h"

namespace {

// The row is ignored: the base family has one frame class and one handler class.
std::unique_ptr<CChartFrame> MakeBaseFrame(const CBuildContext* pCtx, const charttype::TypeInfo&)
{
    return std::make_unique<CChartFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeBaseHandler(IChartSession* pSession, const charttype::TypeInfo&)
{
    return std::make_unique<CChartHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kBase{&MakeBaseFrame, &MakeBaseHandler};

std::unique_ptr<CChartFrame> CreateFrameForType(int nChartType, const CBuildContext* pCtx)
{
    const charttype::TypeInfo& row = charttype::Info(nChartType);
    return row.makers->makeFrame(pCtx, row);
}

std::unique_ptr<CChartHandler> CreateHandlerForType(int nChartType, IChartSession* pWnd)
{
    const charttype::TypeInfo& row = charttype::Info(nChartType);
    return row.makers->makeHandler(pWnd, row);
}
