// The bar family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/bar/BarFrames.h"
#include "engine/charts/bar/BarHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakeBarFrame(const CBuildContext* pCtx, const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedBarFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentBarFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredBarFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeBarHandler(IChartSession* pSession,
                                              const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedBarHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentBarHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredBarHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kBar{&MakeBarFrame, &MakeBarHandler};
