// The pie family's descriptor: makers of frame and handler, and geometry.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/charts/pie/PieFrames.h"
#include "engine/charts/pie/PieHandlers.h"
#include "engine/document/ChartLayout.h"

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

namespace {

// The largest square inside the margins, centred by widening them.
chartlayout::PlotRect FitPie(const CChartModel& t, CChartLayout& m, int nWidth, int nHeight)
{
    chartgeometry::FitFlat(t, m, nWidth, nHeight);
    CChartMargins& mg = m.m_margins;
    const int PW = m.m_nPlotWidth;
    const int PH = m.m_nPlotHeight;
    int side;
    if (PW < PH) {
        mg.m_nMarginTop += (PH - PW) / 2;
        mg.m_nMarginBottom += (PH - PW) / 2;
        side = PW;
    } else {
        mg.m_nMarginLeft += (PW - PH) / 2;
        mg.m_nMarginRight += (PW - PH) / 2;
        side = PH;
    }
    m.m_nPlotWidth = m.m_nScaleWidth = side;
    m.m_nPlotHeight = m.m_nScaleHeight = side;
    const int bottom = nHeight - mg.m_nMarginBottom;
    chartlayout::PlotRect rc;
    rc.p1 = POINT{mg.m_nMarginLeft, bottom - side};
    rc.p2 = POINT{mg.m_nMarginLeft + side, bottom};
    return rc;
}

// The square the pie fills: the centre at its middle, one unit a pixel.
CPlotMapping MapPie(const CChartModel&, const CChartLayout&, const chartlayout::PlotRect& rc)
{
    return CPlotMapping(1.0, 1.0, rc.p1.x + (rc.p2.x - rc.p1.x) / 2,
                        rc.p2.y - (rc.p2.y - rc.p1.y) / 2);
}

// A placed pie stays round: the smaller side, of any two opposite corners but not empty.
bool PlacePie(CChartLayout& m, int dx, int dy)
{
    if (dx == 0 || dy == 0) return false;
    m.m_nPlotWidth = m.m_nPlotHeight = std::min(std::abs(dx), std::abs(dy));
    return true;
}

// The pie keeps its world geometry: the factors scale the full layout's plot (the scale sizes)
// to the placed one, so repeated drags do not compound.
CPlotMapping MapPlacedPie(const CChartModel&, const CChartLayout& m, const POINT& p1,
                          const POINT& p2)
{
    return CPlotMapping(static_cast<double>(m.m_nScaleWidth) / m.m_nPlotWidth,
                        static_cast<double>(m.m_nScaleHeight) / m.m_nPlotHeight, (p1.x + p2.x) / 2,
                        (p1.y + p2.y) / 2);
}

}  // namespace

const CFamilyGeometry chartgeometry::kPie{
    CFamilyGeometry::Values::kNone,    &FitPie, &MapPie, &PlacePie, &MapPlacedPie,
    &chartgeometry::CategoryCellsWorld};
