// The column family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/column/ColumnFrames.h"
#include "engine/charts/column/ColumnHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakeColumnFrame(const CBuildContext* pCtx,
                                             const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedColumnFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentColumnFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredColumnFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeColumnHandler(IChartSession* pSession,
                                                 const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedColumnHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentColumnHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredColumnHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kColumn{&MakeColumnFrame, &MakeColumnHandler};
