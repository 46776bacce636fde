/*
 * Shared pieces the family geometries are built from: fitting and placing a flat plot,
 * world-to-pixel mappings for category plots and bars, the plot's world corners, and remapping the
 * value axis after a rescale. Fit and place write the plot and scale sizes into the layout, then
 * the map functions read its value scale to size units per pixel and to put the zero line at the
 * share of steps above or below zero.
 */
#include "engine/charts/layout/FamilyGeometry.h"

#include "engine/data/ChartModel.h"
#include "engine/document/ChartLayout.h"

namespace chartgeometry {

// Counts only positive steps when min is not below zero, only negative ones when max is not above
// zero, else both: pos 4, neg 2, unit 5, min -10, max 20 gives 30.
double Extent(const CValueScale& s)
{
    if (s.min >= 0.0) return s.pos * s.unit;
    if (s.max > 0.0) return (s.pos + s.neg) * s.unit;
    return s.neg * s.unit;
}

chartlayout::PlotRect FitFlat(const CChartModel&, CChartLayout& m, int nWidth, int nHeight)
{
    const CChartMargins& mg = m.m_margins;
    chartlayout::PlotRect rc;
    rc.p1 = POINT{mg.m_nMarginLeft, mg.m_nMarginTop};
    rc.p2 = POINT{nWidth - mg.m_nMarginRight, nHeight - mg.m_nMarginBottom};
    m.m_nPlotWidth = m.m_nScaleWidth = rc.p2.x - rc.p1.x;
    m.m_nPlotHeight = m.m_nScaleHeight = rc.p2.y - rc.p1.y;
    return rc;
}

bool PlaceFlat(CChartLayout& m, int dx, int dy)
{
    // An edge dragged onto or past the opposite one would divide by zero or mirror the chart.
    if (dx <= 0 || dy <= 0) return false;
    m.m_nPlotWidth = m.m_nScaleWidth = dx;
    m.m_nPlotHeight = m.m_nScaleHeight = dy;
    return true;
}

CPlotMapping MapCategories(const CChartLayout& m, const chartlayout::PlotRect& rc, int nCells)
{
    const CValueScale& s = m.m_scale;
    // Zero's pixel row is measured down from the top by the share of steps above zero: pos 4, neg
    // 1, plot from y 10 to 110 gives 10 + 0.8 * 100 = 90.
    const double up = static_cast<double>(s.pos) / (s.pos + s.neg);  // share above zero
    const int cells = nCells > 0 ? nCells : 1;
    return CPlotMapping(static_cast<double>(cells) / Divisor(rc.p2.x - rc.p1.x),
                        Extent(s) / Divisor(rc.p2.y - rc.p1.y), rc.p1.x,
                        static_cast<int>(rc.p1.y + up * (rc.p2.y - rc.p1.y)));
}

CPlotMapping MapPlacedCategories(const CChartLayout& m, const POINT& p1, const POINT& p2,
                                 int nCells)
{
    const CValueScale& s = m.m_scale;
    // Zero is found up from the bottom by the share below it: neg 1 of 5 steps, p1.y 10, p2.y 110
    // gives 110 - 0.2 * 100 = 90.
    const double down = static_cast<double>(s.neg) / (s.pos + s.neg);  // share below zero
    const int cells = nCells > 0 ? nCells : 1;
    const int pw = p2.x - p1.x;
    const int ph = p2.y - p1.y;
    return CPlotMapping(static_cast<double>(cells) / pw, Extent(s) / ph, p1.x,
                        static_cast<int>(p2.y - down * ph));
}

CPlotMapping MapCategoryCells(const CChartModel& t, const CChartLayout& m,
                              const chartlayout::PlotRect& rc)
{
    return MapCategories(m, rc, t.GetCategoryCount());
}

CPlotMapping MapPlacedCategoryCells(const CChartModel& t, const CChartLayout& m, const POINT& p1,
                                    const POINT& p2)
{
    return MapPlacedCategories(m, p1, p2, t.GetCategoryCount());
}

CPlotMapping MapPlacedBars(const CChartModel& t, const CChartLayout& m, const POINT& p1,
                           const POINT& p2)
{
    const CValueScale& s = m.m_scale;
    const double down = static_cast<double>(s.neg) / (s.pos + s.neg);
    const int pw = p2.x - p1.x;
    const int ph = p2.y - p1.y;
    // Values run across, so the zero pixel lies right of p1.x by the share below zero, and the
    // categories count up from the bottom edge p2.y.
    return CPlotMapping(Extent(s) / pw, static_cast<double>(t.GetCategoryCount()) / ph,
                        static_cast<int>(p1.x + down * pw), p2.y);
}

chartlayout::PlotWorld CategoryWorld(const CChartLayout& m, double dCells)
{
    return chartlayout::PlotWorld{0.0, dCells, m.GetAxisBottom(), m.GetAxisTop()};
}

chartlayout::PlotWorld CategoryCellsWorld(const CChartModel& t, const CChartLayout& m)
{
    return CategoryWorld(m, t.GetCategoryCount());
}

// The same corners as CategoryWorld with the two axes swapped.
chartlayout::PlotWorld BarWorld(const CChartModel& t, const CChartLayout& m)
{
    return chartlayout::PlotWorld{m.GetAxisBottom(), m.GetAxisTop(), 0.0,
                                  static_cast<double>(t.GetCategoryCount())};
}

CPlotMapping MapRescaled(const CChartLayout& m, bool bValuesAcross, int nValueLow,
                         double dValueLength, const CPlotMapping& c)
{
    const CValueScale& s = m.m_scale;
    const double extent = Extent(s);
    // A scale with no steps puts zero at the low end rather than dividing by zero.
    const double down = s.pos + s.neg > 0 ? static_cast<double>(s.neg) / (s.pos + s.neg) : 0.0;
    // Only the value direction is rebuilt; the category direction keeps the current mapping's
    // units per pixel, pixel origin and world origin.
    if (bValuesAcross)
        return CPlotMapping(extent / dValueLength, c.GetUnitsPerPixelY(),
                            static_cast<int>(nValueLow + down * dValueLength), c.GetPixelOriginY(),
                            0.0, c.GetWorldOriginY());
    // Pixels grow downwards, so zero lies above the bottom end by the share below it.
    return CPlotMapping(c.GetUnitsPerPixelX(), extent / dValueLength, c.GetPixelOriginX(),
                        static_cast<int>(nValueLow - down * dValueLength), c.GetWorldOriginX(),
                        0.0);
}

// No plot of its own.
const CFamilyGeometry kNoPlot{
    CFamilyGeometry::Values::kUp, nullptr, nullptr, &PlaceFlat, &MapPlacedCategoryCells,
    &CategoryCellsWorld};

}  // namespace chartgeometry
