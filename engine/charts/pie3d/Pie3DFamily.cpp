// The pie3d family's descriptor.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/pie3d/Pie3DFrames.h"
#include "engine/charts/pie3d/Pie3DHandlers.h"

namespace {

std::unique_ptr<CChartFrame> MakePie3DFrame(const CBuildContext* pCtx, const charttype::TypeInfo&)
{
    return std::make_unique<CPie3DChartFrame>(pCtx);
}

std::unique_ptr<CChartHandler> MakePie3DHandler(IChartSession* pSession, const charttype::TypeInfo&)
{
    return std::make_unique<CPie3DChartHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kPie3D{&MakePie3DFrame, &MakePie3DHandler};
