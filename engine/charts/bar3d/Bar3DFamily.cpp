// The bar3d family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/bar3d/Bar3DFrames.h"
#include "engine/charts/bar3d/Bar3DHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakeBar3DFrame(const CBuildContext* pCtx,
                                            const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedBar3DFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentBar3DFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredBar3DFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeBar3DHandler(IChartSession* pSession,
                                                const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedBar3DHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentBar3DHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredBar3DHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kBar3D{&MakeBar3DFrame, &MakeBar3DHandler};
