// The pie3d family's descriptor: makers of frame and handler, and geometry.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/charts/ChartFamily.h"
#include "engine/charts/ChartTypes.h"
#include "engine/charts/layout/FamilyGeometry.h"
#include "engine/charts/pie3d/Pie3DFrames.h"
#include "engine/charts/pie3d/Pie3DHandlers.h"
#include "engine/document/ChartLayout.h"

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

namespace {

// The box of the top ellipse, three times as wide as high. The pie keeps at least a text height
// from the margins at either side: laid out to the plot's full width it ran up to the window's
// left edge and the legend.
chartlayout::PlotRect FitPie3D(const CChartModel& t, CChartLayout& m, int nWidth, int nHeight)
{
    chartgeometry::FitFlat(t, m, nWidth, nHeight);
    CChartMargins& mg = m.m_margins;
    const int PW = m.m_nPlotWidth;
    const int PH = m.m_nPlotHeight;
    const int gap = m.m_nTextHeight;
    int pw, a;
    if (2 * PH < PW && PW - 3 * (PH * 2 / 3) >= 2 * gap) {
        a = PH * 2 / 3;
        pw = 3 * a;
        mg.m_nMarginLeft += (PW - 3 * a) / 2;
        mg.m_nMarginRight += (PW - 3 * a) / 2;
    } else {
        pw = std::max(PW - 2 * gap, 0);
        a = pw / 3;
        mg.m_nMarginLeft += (PW - pw) / 2;
        mg.m_nMarginRight += (PW - pw) / 2;
        mg.m_nMarginTop += (PH - a * 3 / 2) / 2;
        mg.m_nMarginBottom += (PH - a * 3 / 2) / 2;
    }
    m.m_nPlotWidth = m.m_nScaleWidth = pw;
    m.m_nPlotHeight = m.m_nScaleHeight = a;
    const int bottom = nHeight - mg.m_nMarginBottom;
    chartlayout::PlotRect rc;
    rc.p1 = POINT{mg.m_nMarginLeft, bottom - a};
    rc.p2 = POINT{mg.m_nMarginLeft + pw, bottom};
    return rc;
}

// The centre at the top middle of the box, one unit a pixel.
CPlotMapping MapPie3D(const CChartModel&, const CChartLayout&, const chartlayout::PlotRect& rc)
{
    return CPlotMapping(1.0, 1.0, rc.p1.x + (rc.p2.x - rc.p1.x) / 2, rc.p1.y);
}

// The ellipse's box is two thirds of the placed height; a rectangle too flat for a pixel of it
// is refused.
bool PlacePie3D(CChartLayout& m, int dx, int dy)
{
    const int h = static_cast<int>(std::fabs(2.0 / 3.0 * dy));
    if (dx == 0 || h == 0) return false;
    m.m_nPlotWidth = std::abs(dx);
    m.m_nPlotHeight = h;
    return true;
}

CPlotMapping MapPlacedPie3D(const CChartModel&, const CChartLayout& m, const POINT& p1,
                            const POINT& p2)
{
    return CPlotMapping(static_cast<double>(m.m_nScaleWidth) / m.m_nPlotWidth,
                        static_cast<double>(m.m_nScaleHeight) / m.m_nPlotHeight, (p1.x + p2.x) / 2,
                        p2.y - m.m_nPlotHeight);
}

}  // namespace

const CFamilyGeometry chartgeometry::kPie3D{
    CFamilyGeometry::Values::kNone,    &FitPie3D, &MapPie3D, &PlacePie3D, &MapPlacedPie3D,
    &chartgeometry::CategoryCellsWorld};
