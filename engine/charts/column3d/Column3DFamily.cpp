// The column3d family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/column3d/Column3DFrames.h"
#include "engine/charts/column3d/Column3DHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakeColumn3DFrame(const CBuildContext* pCtx,
                                               const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedColumn3DFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentColumn3DFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredColumn3DFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeColumn3DHandler(IChartSession* pSession,
                                                   const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedColumn3DHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentColumn3DHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredColumn3DHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kColumn3D{&MakeColumn3DFrame, &MakeColumn3DHandler};
