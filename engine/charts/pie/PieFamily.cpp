// The pie family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/pie/PieFrames.h"
#include "engine/charts/pie/PieHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakePieFrame(const CBuildContext* pCtx, const charttype::TypeInfo&)
{
    return std::make_unique<CPieChartFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakePieHandler(IChartSession* pSession, const charttype::TypeInfo&)
{
    return std::make_unique<CPieChartHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kPie{&MakePieFrame, &MakePieHandler};
