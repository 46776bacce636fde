#include "engine/charts/layout/PlotMappingLayout.h"

#include "engine/charts/ChartTypes.h"
#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace chartlayout {

namespace {

// Axis length in units: the part of the scale the data occupies, one or both sides of zero.
double Extent(double max, double min, double unit, int pos, int neg)
{
    if (min >= 0.0) return pos * unit;
    if (max > 0.0) return (pos + neg) * unit;
    return neg * unit;
}

// Categories across the plot width: C, or C - 1 for the areas, whose categories sit on the
// plot edges. At least 1: an area of one category (or a table without categories) would
// otherwise map x through a factor of 0, sending every other x to an unbounded pixel.
int CategoryCells(int type, int C)
{
    const int cells = charttype::IsArea(type) ? C - 1 : C;
    return cells > 0 ? cells : 1;
}

// A plot of no pixels (a window exactly as wide or high as its margins) is mapped as one pixel:
// dividing by its zero size would give infinite units per pixel and non-finite shapes.
int Divisor(int nPixels)
{
    return nPixels == 0 ? 1 : nPixels;
}

// The factors and the pixel origin of a mapping whose world origin is 0.
struct Axes {
    double uppX = 1.0, uppY = 1.0;
    int originX = 0, originY = 0;

    CPlotMapping Mapping() const { return CPlotMapping(uppX, uppY, originX, originY); }
};

// The full layout's rectangle. False (a unchanged) for a type without geometry.
bool LayoutAxes(const CChartModel& t, const CChartLayout& m, int type, const PlotRect& rc, Axes& a)
{
    const int left = rc.p1.x;
    const int top = rc.p1.y;
    const int right = rc.p2.x;
    const int bottom = rc.p2.y;
    const int PW = right - left;
    const int PH = bottom - top;
    const int D = rc.nDepth;
    const int C = t.GetCategoryCount();
    const int P = m.m_scale.pos;
    const int Q = m.m_scale.neg;
    const double up = static_cast<double>(P) / (P + Q);  // share of the axis above zero
    const double extent = Extent(m.m_scale.max, m.m_scale.min, m.m_scale.unit, P, Q);

    const charttype::TypeInfo& info = charttype::Info(type);
    if (info.scale == charttype::ScaleKind::kCategory && !info.swapAxes && !info.threeD) {
        const int cells = CategoryCells(type, C);
        a.originX = left;
        a.originY = static_cast<int>(top + up * PH);
        a.uppX = static_cast<double>(cells) / Divisor(PW);
        a.uppY = extent / Divisor(PH);
    } else if (charttype::IsColumn3D(type)) {
        a.originX = left;
        a.originY = static_cast<int>(up * (PH - D) + top + D);
        a.uppX = static_cast<double>(C) / Divisor(PW - D);
        a.uppY = extent / Divisor(PH - D);
    } else if (info.swapAxes && !info.threeD) {
        a.originX = static_cast<int>(right - up * PW);
        a.originY = bottom;
        a.uppX = extent / Divisor(PW);
        a.uppY = static_cast<double>(C) / Divisor(PH);
    } else if (charttype::IsBar3D(type)) {
        a.originX = static_cast<int>(right - up * (PW - D) - D);
        a.originY = bottom;
        a.uppX = extent / Divisor(PW - D);
        a.uppY = static_cast<double>(C) / Divisor(PH - D);
    } else if (charttype::IsPie2D(type)) {
        // The square the pie fills: the centre at its middle, one unit a pixel.
        a.originX = left + PW / 2;
        a.originY = bottom - PH / 2;
        a.uppX = 1.0;
        a.uppY = 1.0;
    } else if (charttype::IsPie3D(type)) {
        // The box of the top ellipse: the centre at its top middle.
        a.originX = left + PW / 2;
        a.originY = top;
        a.uppX = 1.0;
        a.uppY = 1.0;
    } else if (info.scale == charttype::ScaleKind::kXValue) {
        const int Px = m.m_xScale.pos;
        const int Qx = m.m_xScale.neg;
        const double xExtent = Extent(m.m_xScale.max, m.m_xScale.min, m.m_xScale.unit, Px, Qx);
        a.originX = static_cast<int>(right - static_cast<double>(Px) / (Px + Qx) * PW);
        a.originY = static_cast<int>(up * PH + top);
        a.uppX = xExtent / Divisor(PW);
        a.uppY = extent / Divisor(PH);
    } else {
        return false;
    }
    return true;
}

// A rectangle the plot area was dragged to (not empty: the caller checks).
Axes PlacedAxes(const CChartModel& t, const CChartLayout& m, int type, const PlotRect& rc)
{
    const POINT& p1 = rc.p1;
    const POINT& p2 = rc.p2;
    const int P = m.m_scale.pos;
    const int Q = m.m_scale.neg;
    const double down = static_cast<double>(Q) / (P + Q);  // share of the axis below zero
    const double extent = Extent(m.m_scale.max, m.m_scale.min, m.m_scale.unit, P, Q);
    const int C = t.GetCategoryCount();

    Axes a;
    if (charttype::IsPie(type)) {
        // The pie keeps its world geometry: the factors scale the full layout's plot (the model's
        // scale sizes) to the one the caller has set, so repeated drags do not compound.
        a.originX = (p1.x + p2.x) / 2;
        if (charttype::IsPie3D(type))
            a.originY = p2.y - m.m_nPlotHeight;
        else
            a.originY = (p1.y + p2.y) / 2;
        a.uppX = static_cast<double>(m.m_nScaleWidth) / m.m_nPlotWidth;
        a.uppY = static_cast<double>(m.m_nScaleHeight) / m.m_nPlotHeight;
    } else {
        const int pw = p2.x - p1.x;
        const int ph = p2.y - p1.y;
        if (charttype::IsBar(type)) {
            a.originX = static_cast<int>(p1.x + down * pw);
            a.originY = p2.y;
            a.uppX = extent / pw;
            a.uppY = static_cast<double>(C) / ph;
        } else if (charttype::Info(type).scale == charttype::ScaleKind::kXValue) {
            const int Px = m.m_xScale.pos;
            const int Qx = m.m_xScale.neg;
            a.originX = static_cast<int>(p1.x + static_cast<double>(Qx) / (Px + Qx) * pw);
            a.originY = static_cast<int>(p2.y - down * ph);
            a.uppX = Extent(m.m_xScale.max, m.m_xScale.min, m.m_xScale.unit, Px, Qx) / pw;
            a.uppY = extent / ph;
        } else {
            const int cells = CategoryCells(type, C);
            a.originX = p1.x;
            a.originY = static_cast<int>(p2.y - down * ph);
            a.uppX = static_cast<double>(cells) / pw;
            a.uppY = extent / ph;
        }
    }
    return a;
}

// The value axis goes back into the same pixels under the new scale; the category axis stays.
CPlotMapping RescaledMapping(const CChartLayout& m, int type, const PlotRect& rc,
                             const CPlotMapping& current)
{
    const int P = m.m_scale.pos;
    const int Q = m.m_scale.neg;
    const double extent = Extent(m.m_scale.max, m.m_scale.min, m.m_scale.unit, P, Q);
    const double down = P + Q > 0 ? static_cast<double>(Q) / (P + Q) : 0.0;
    const int low = rc.nValueLow;
    const double length = rc.dValueLength;
    const CPlotMapping& c = current;
    if (charttype::IsBar(type))
        return CPlotMapping(extent / length, c.GetUnitsPerPixelY(),
                            static_cast<int>(low + down * length), c.GetPixelOriginY(), 0.0,
                            c.GetWorldOriginY());
    return CPlotMapping(c.GetUnitsPerPixelX(), extent / length, c.GetPixelOriginX(),
                        static_cast<int>(low - down * length), c.GetWorldOriginX(), 0.0);
}

}  // namespace

PlotRect PlotRect::Layout(const POINT& p1, const POINT& p2, int nDepth)
{
    PlotRect rc;
    rc.kind = kLayout;
    rc.p1 = p1;
    rc.p2 = p2;
    rc.nDepth = nDepth;
    return rc;
}

PlotRect PlotRect::Placed(const POINT& p1, const POINT& p2)
{
    PlotRect rc;
    rc.kind = kPlaced;
    rc.p1 = p1;
    rc.p2 = p2;
    return rc;
}

PlotRect PlotRect::Rescale(int nValueLow, double dValueLength)
{
    PlotRect rc;
    rc.kind = kRescale;
    rc.nValueLow = nValueLow;
    rc.dValueLength = dValueLength;
    return rc;
}

CPlotMapping ComputePlotMapping(const CChartModel& t, const CChartLayout& m, int nType,
                                const PlotRect& rc, const CPlotMapping& current)
{
    switch (rc.kind) {
    case PlotRect::kLayout: {
        Axes a;
        return LayoutAxes(t, m, nType, rc, a) ? a.Mapping() : current;
    }
    case PlotRect::kPlaced:
        return PlacedAxes(t, m, nType, rc).Mapping();
    case PlotRect::kRescale:
        return RescaledMapping(m, nType, rc, current);
    }
    return current;
}

}  // namespace chartlayout
