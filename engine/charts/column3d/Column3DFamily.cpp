// The column3d family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/column3d/Column3DFrames.h"
#include "engine/charts/column3d/Column3DHandlers.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace {

// Picks the frame leaf from the type row's stacking, so a row's stack value alone decides which
// 3-D column frame is built.
std::unique_ptr<CChartFrame> MakeColumn3DFrame(const CBuildContext* pCtx,
                                               const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedColumn3DFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentColumn3DFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    // Reached for kNone and for any stack value the switch does not list, so clustered columns are
    // the fallback.
    return std::make_unique<CClusteredColumn3DFrame>(pCtx);
}

// Chooses the handler leaf from the same row.stack as the frame maker, so one chart type gets a
// frame and handler of matching stacking.
std::unique_ptr<CChartHandler> MakeColumn3DHandler(IChartSession* pSession,
                                                   const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedColumn3DHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentColumn3DHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredColumn3DHandler>(pSession);
}

}  // namespace

// Ties the two makers into the family descriptor used to create a column3d chart's frame and
// handler.
const CFamilyDescriptor chartfamily::kColumn3D{&MakeColumn3DFrame, &MakeColumn3DHandler};

namespace {

// The depth band along the top and right edges takes a share of the width; the scales stand
// in front of it.
chartlayout::PlotRect FitColumn3D(const CChartModel& t, CChartLayout& m, int nWidth, int nHeight)
{
    // Starts from the flat layout and then takes the depth band out of the plot size it filled in.
    chartlayout::PlotRect rc = chartgeometry::FitFlat(t, m, nWidth, nHeight);
    const int C = t.GetCategoryCount();
    const int S = t.GetSeriesCount();
    // The depth grows with plot width and shrinks with the number of rectangles: width 400, 4
    // categories and 2 series give 600 / 11.5 = 52.17, truncated to 52; with no categories or
    // series the divisor is still 3.5.
    const int D = static_cast<int>(m.m_nPlotWidth * 1.5 / (C * S + 3.5));
    // The scales keep what the depth leaves: with width 400 and depth 52 the scale is 348 pixels
    // wide, and the height loses the same 52.
    m.m_nScaleWidth = m.m_nPlotWidth - D;
    m.m_nScaleHeight = m.m_nPlotHeight - D;
    rc.nDepth = D;
    return rc;
}

CPlotMapping MapColumn3D(const CChartModel& t, const CChartLayout& m,
                         const chartlayout::PlotRect& rc)
{
    const CValueScale& s = m.m_scale;
    // Share of the value extent above zero: pos 3 and neg 1 give 0.75.
    const double up = static_cast<double>(s.pos) / (s.pos + s.neg);
    const int PW = rc.p2.x - rc.p1.x;
    const int PH = rc.p2.y - rc.p1.y;
    const int D = rc.nDepth;
    using chartgeometry::Divisor;
    // Categories per pixel and value per pixel are taken over the plot less the depth, and the
    // zero line sits that share down the remaining height below the depth band: PH 300, D 50 and
    // up 0.75 put it at p1.y + 237.
    return CPlotMapping(static_cast<double>(t.GetCategoryCount()) / Divisor(PW - D),
                        chartgeometry::Extent(s) / Divisor(PH - D), rc.p1.x,
                        static_cast<int>(up * (PH - D) + rc.p1.y + D));
}

}  // namespace

// A placed plot is mapped as a flat one.
const CFamilyGeometry chartgeometry::kColumn3D{CFamilyGeometry::Values::kUp,
                                               &FitColumn3D,
                                               &MapColumn3D,
                                               &chartgeometry::PlaceFlat,
                                               &chartgeometry::MapPlacedCategoryCells,
                                               &chartgeometry::CategoryCellsWorld};
