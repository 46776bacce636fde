// The column family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/column/ColumnFrames.h"
#include "engine/charts/column/ColumnHandlers.h"
#include "engine/charts/layout/FamilyGeometry.h"

namespace {

// Picks the frame leaf from the row's stack. kSum and kPercent get their own leaves, and kNone
// falls through to the clustered frame. Because the return follows the switch, any value the cases
// do not match also gets the clustered frame.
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

// Makes the same choice for the handler, so a given row yields a frame and a handler of matching
// stacking.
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

// The family's descriptor, which holds the two makers above as plain function pointers that the
// rest of the engine calls.
const CFamilyDescriptor chartfamily::kColumn{&MakeColumnFrame, &MakeColumnHandler};

// The categories across, the values up.
const CFamilyGeometry chartgeometry::kColumn{
    CFamilyGeometry::Values::kUp,           &chartgeometry::FitFlat,
    &chartgeometry::MapCategoryCells,       &chartgeometry::PlaceFlat,
    &chartgeometry::MapPlacedCategoryCells, &chartgeometry::CategoryCellsWorld};
