// The scatter family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/pie/PieHandlers.h"
#include "engine/charts/scatter/ScatterFrames.h"

namespace {

std::unique_ptr<CChartFrame> MakeScatterFrame(const CBuildContext* pCtx,
                                              const charttype::TypeInfo& row)
{
    if (!row.smooth) return std::make_unique<CPlainScatterFrame>(pCtx);
    if (row.markers) return std::make_unique<CSmoothScatterFrame>(pCtx);
    return std::make_unique<CSmoothNoMarkerScatterFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakeScatterHandler(IChartSession* pSession,
                                                  const charttype::TypeInfo&)
{
    return std::make_unique<CPieChartHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kScatter{&MakeScatterFrame, &MakeScatterHandler};
