// The scatter family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/charts/pie/PieHandlers.h"
#include "engine/charts/scatter/ScatterFrames.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace {

// Picks the leaf frame from the type row. A row that is not smooth always gets the plain marker
// frame, whatever its markers flag. A smooth row gets the curve frame with or without markers.
std::unique_ptr<CChartFrame> MakeScatterFrame(const CBuildContext* pCtx,
                                              const charttype::TypeInfo& row)
{
    if (!row.smooth) return std::make_unique<CPlainScatterFrame>(pCtx);
    if (row.markers) return std::make_unique<CSmoothScatterFrame>(pCtx);
    return std::make_unique<CSmoothNoMarkerScatterFrame>(pCtx);
}

// Every scatter type gets the same handler, built from the session. The type row is not consulted.
std::unique_ptr<CChartHandler> MakeScatterHandler(IChartSession* pSession,
                                                  const charttype::TypeInfo&)
{
    return std::make_unique<CPieChartHandler>(pSession);
}

}  // namespace

const CFamilyDescriptor chartfamily::kScatter{&MakeScatterFrame, &MakeScatterHandler};

namespace {

// Both axes are value scales: x from the scatter's own x scale.
CPlotMapping MapScatter(const CChartModel&, const CChartLayout& m, const chartlayout::PlotRect& rc)
{
    // Both scales come from the layout: m_scale for y and m_xScale for x. The pixel origin is
    // where each axis crosses zero, found from the share of the positive ticks. For example, with
    // x.pos 4, x.neg 1, p1.x 100 and p2.x 600, x zero lands at 600 - 0.8 * 500 = 200.
    const CValueScale& s = m.m_scale;
    const CValueScale& x = m.m_xScale;
    const double up = static_cast<double>(s.pos) / (s.pos + s.neg);
    const int PW = rc.p2.x - rc.p1.x;
    const int PH = rc.p2.y - rc.p1.y;
    using chartgeometry::Divisor;
    return CPlotMapping(
        chartgeometry::Extent(x) / Divisor(PW), chartgeometry::Extent(s) / Divisor(PH),
        static_cast<int>(rc.p2.x - static_cast<double>(x.pos) / (x.pos + x.neg) * PW),
        static_cast<int>(up * PH + rc.p1.y));
}

// This is the same mapping as MapScatter, but the origins are taken from the other corner. For x
// that is p1.x plus the negative share of the width. For y it is p2.y minus the negative share of
// the height. Both give the same zero line as the plot-rectangle version.
CPlotMapping MapPlacedScatter(const CChartModel&, const CChartLayout& m, const POINT& p1,
                              const POINT& p2)
{
    const CValueScale& s = m.m_scale;
    const CValueScale& x = m.m_xScale;
    const double down = static_cast<double>(s.neg) / (s.pos + s.neg);
    const int pw = p2.x - p1.x;
    const int ph = p2.y - p1.y;
    return CPlotMapping(chartgeometry::Extent(x) / pw, chartgeometry::Extent(s) / ph,
                        static_cast<int>(p1.x + static_cast<double>(x.neg) / (x.pos + x.neg) * pw),
                        static_cast<int>(p2.y - down * ph));
}

// The world box runs from the x axis bottom to top across, and from the value axis bottom to top
// up.
chartlayout::PlotWorld ScatterWorld(const CChartModel&, const CChartLayout& m)
{
    return chartlayout::PlotWorld{m.GetXAxisBottom(), m.GetXAxisTop(), m.GetAxisBottom(),
                                  m.GetAxisTop()};
}

}  // namespace

const CFamilyGeometry chartgeometry::kScatter{
    CFamilyGeometry::Values::kUp, &chartgeometry::FitFlat, &MapScatter,
    &chartgeometry::PlaceFlat,    &MapPlacedScatter,       &ScatterWorld};
