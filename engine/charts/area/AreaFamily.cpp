// The area family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/area/AreaFrames.h"
#include "engine/charts/column/ColumnHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakeAreaFrame(const CBuildContext* pCtx,
                                           const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedAreaFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentAreaFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CPlainAreaFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeAreaHandler(IChartSession* pSession, const charttype::TypeInfo&)
{
    return std::make_unique<CClusteredColumnHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kArea{&MakeAreaFrame, &MakeAreaHandler};
