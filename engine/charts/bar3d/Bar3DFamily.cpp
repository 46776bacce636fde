// The bar3d family's descriptor: makers of frame and handler, and geometry.
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/bar3d/Bar3DFrames.h"
#include "engine/charts/bar3d/Bar3DHandlers.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace {

// Uses the same stack dispatch as the flat bars, but with 3-D leaves. An unlisted mode falls to
// the clustered frame.
std::unique_ptr<CChartFrame> MakeBar3DFrame(const CBuildContext* pCtx,
                                            const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedBar3DFrame>(pCtx);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentBar3DFrame>(pCtx);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredBar3DFrame>(pCtx);
}

// Mirrors the frame maker, so the handler's stack mode matches the frame's.
std::unique_ptr<CChartHandler> MakeBar3DHandler(IChartSession* pSession,
                                                const charttype::TypeInfo& row)
{
    switch (row.stack) {
    case chartseries::Stack::kSum:
        return std::make_unique<CStackedBar3DHandler>(pSession);
    case chartseries::Stack::kPercent:
        return std::make_unique<CPercentBar3DHandler>(pSession);
    case chartseries::Stack::kNone:
        break;
    }
    return std::make_unique<CClusteredBar3DHandler>(pSession);
}

}  // namespace

// Binds the two 3-D makers into the family's descriptor.
const CFamilyDescriptor chartfamily::kBar3D{&MakeBar3DFrame, &MakeBar3DHandler};

namespace {

// The depth band takes a share of the height.
chartlayout::PlotRect FitBar3D(const CChartModel& t, CChartLayout& m, int nWidth, int nHeight)
{
    // Starts from the flat fit, then removes the depth band from the scale area.
    chartlayout::PlotRect rc = chartgeometry::FitFlat(t, m, nWidth, nHeight);
    const int C = t.GetCategoryCount();
    const int S = t.GetSeriesCount();
    // The depth grows with the plot height and shrinks as the bars multiply. For example, a plot
    // height of 300 with 4 categories and 2 series gives 450 / 11.5 = 39.1, truncated to 39
    // pixels.
    const int D = static_cast<int>(m.m_nPlotHeight * 1.5 / (C * S + 3.5));
    // Both the scale width and the scale height lose D, which leaves room for the receding faces.
    m.m_nScaleWidth = m.m_nPlotWidth - D;
    m.m_nScaleHeight = m.m_nPlotHeight - D;
    rc.nDepth = D;
    return rc;
}

CPlotMapping MapBar3D(const CChartModel& t, const CChartLayout& m, const chartlayout::PlotRect& rc)
{
    const CValueScale& s = m.m_scale;
    // The positive share of the value scale, as in the flat bar mapping.
    const double up = static_cast<double>(s.pos) / (s.pos + s.neg);
    const int PW = rc.p2.x - rc.p1.x;
    const int PH = rc.p2.y - rc.p1.y;
    const int D = rc.nDepth;
    using chartgeometry::Divisor;
    // Values and categories are spread over the plot less the depth, and the origin moves left by
    // D. For example, p2.x 500, PW 400, D 40 and up 0.5 give 500 - 180 - 40 = 280.
    return CPlotMapping(chartgeometry::Extent(s) / Divisor(PW - D),
                        static_cast<double>(t.GetCategoryCount()) / Divisor(PH - D),
                        static_cast<int>(rc.p2.x - up * (PW - D) - D), rc.p2.y);
}

}  // namespace

// A placed plot is mapped as flat bars.
const CFamilyGeometry chartgeometry::kBar3D{CFamilyGeometry::Values::kAcross,
                                            &FitBar3D,
                                            &MapBar3D,
                                            &chartgeometry::PlaceFlat,
                                            &chartgeometry::MapPlacedBars,
                                            &chartgeometry::BarWorld};
