// The line family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/charts/line/LineFrames.h"
#include "engine/charts/line/LineHandlers.h"

namespace {

// Chooses the frame leaf from the row's stacking mode and marker flag: with markers, kSum and
// kPercent give the stacked and 100% marked frames; without, they give the unmarked ones.
std::unique_ptr<CChartFrame> MakeLineFrame(const CBuildContext* pCtx,
                                           const charttype::TypeInfo& row)
{
    if (row.markers) {
        switch (row.stack) {
        case chartseries::Stack::kSum:
            return std::make_unique<CStackedMarkedLineFrame>(pCtx);
        case chartseries::Stack::kPercent:
            return std::make_unique<CPercentMarkedLineFrame>(pCtx);
        case chartseries::Stack::kNone:
            break;
        }
        // Reached for kNone, and for any stacking value the switch above does not list, so every
        // row gets some marked frame.
        return std::make_unique<CMarkedLineFrame>(pCtx);
    }
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedLineFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentLineFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CPlainLineFrame>(pCtx);
}

// row.markers is never read here, so there is one handler class per stacking mode, and a stacking
// value outside the listed cases falls back to the plain handler.
std::unique_ptr<CChartHandler> MakeLineHandler(IChartSession* pSession,
                                               const charttype::TypeInfo& row)
{
    // The marked lines share the plain lines' handlers.
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedLineHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentLineHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CPlainLineHandler>(pSession);
}

}  // namespace

// The family's descriptor holds the two makers above, the frame maker first; both build from the
// same type row, so a row's stacking picks matching frame and handler classes.
const CFamilyDescriptor chartfamily::kLine{&MakeLineFrame, &MakeLineHandler};

// A line point stands in the middle of its category's cell, as a column does.
const CFamilyGeometry chartgeometry::kLine{
    CFamilyGeometry::Values::kUp,           &chartgeometry::FitFlat,
    &chartgeometry::MapCategoryCells,       &chartgeometry::PlaceFlat,
    &chartgeometry::MapPlacedCategoryCells, &chartgeometry::CategoryCellsWorld};
