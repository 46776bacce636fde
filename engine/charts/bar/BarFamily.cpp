// The bar family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/bar/BarFrames.h"
#include "engine/charts/bar/BarHandlers.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace {

// Picks the frame class from the type row's stack mode. kNone, and any value outside the three
// listed, falls through to the clustered frame.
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

// Mirrors the frame maker, so a type row gets a handler with the same stack mode as its frame.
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

// Binds the two makers into the bar family's descriptor.
const CFamilyDescriptor chartfamily::kBar{&MakeBarFrame, &MakeBarHandler};

namespace {

// The values across from the right edge's share, the categories up from the bottom.
CPlotMapping MapBars(const CChartModel& t, const CChartLayout& m, const chartlayout::PlotRect& rc)
{
    const CValueScale& s = m.m_scale;
    // The share of the value scale that lies on the positive side. For example, pos 3 and neg 1
    // give 0.75, so the zero line sits three quarters of the plot width in from the right edge.
    const double up = static_cast<double>(s.pos) / (s.pos + s.neg);
    const int PW = rc.p2.x - rc.p1.x;
    const int PH = rc.p2.y - rc.p1.y;
    using chartgeometry::Divisor;
    // The value units per pixel across the width, the categories per pixel up the height, and the
    // origin at the zero line on the bottom edge. For example, p2.x 500, PW 400 and up 0.75 put
    // the origin at x = 200.
    return CPlotMapping(chartgeometry::Extent(s) / Divisor(PW),
                        static_cast<double>(t.GetCategoryCount()) / Divisor(PH),
                        static_cast<int>(rc.p2.x - up * PW), rc.p2.y);
}

}  // namespace

// Bars take their values across, are fitted and placed as flat plots, and use the bar mappings.
const CFamilyGeometry chartgeometry::kBar{
    CFamilyGeometry::Values::kAcross, &chartgeometry::FitFlat,       &MapBars,
    &chartgeometry::PlaceFlat,        &chartgeometry::MapPlacedBars, &chartgeometry::BarWorld};
