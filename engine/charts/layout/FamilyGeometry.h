// CFamilyGeometry: where a family's plot lies and how its world maps to pixels. Each row of the
// chart-type table names one; the layout, the plot-area drag, the rescale after a value edit and
// the text-box keeper ask it instead of testing the type. Each family folder defines its own from
// the shared pieces below.
#pragma once

#include "engine/data/PlotMapping.h"
#include "platform/wintypes.h"

class CChartModel;
struct CChartLayout;
struct CValueScale;

namespace chartlayout {

// The fitted plot rectangle: the upper-left and the lower-right corner, and for 3-D columns and
// bars the depth band along the top and right edges, outside the scales.
struct PlotRect {
    POINT p1{0, 0};
    POINT p2{0, 0};
    int nDepth = 0;
};

// The world corners of the plot: x1..x2 left to right, y1..y2 bottom to top.
struct PlotWorld {
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

}  // namespace chartlayout

// The layout's own rectangle and a rectangle the user placed find the zero line from opposite
// edges (from the top, bars: the right, by the share of the axis above zero; from the bottom,
// bars: the left, by the share below it). Both give the same line in exact arithmetic, but not
// always the same pixel after truncation, so each keeps its own.
struct CFamilyGeometry {
    // The axis the values run along; the margins hold its labels and title on that side.
    enum class Values : unsigned char {
        kUp,      // columns, lines, areas, scatter: the value axis on the left
        kAcross,  // bars: the value axis under the plot, the categories on the left
        kNone,    // pies: no axes
    };
    Values values;
    // The plot inside the layout's margins at the client size: sets the plot and scale sizes and
    // returns the rectangle; pies centre themselves by widening the margins. Null: no plot (the
    // layout keeps the mapping as it was reset).
    chartlayout::PlotRect (*fit)(const CChartModel& table, CChartLayout& layout, int nWidth,
                                 int nHeight);
    // The mapping of the fitted rectangle (world origin 0).
    CPlotMapping (*map)(const CChartModel& table, const CChartLayout& layout,
                        const chartlayout::PlotRect& rc);
    // The plot sizes for a rectangle of dx x dy pixels the user placed; false when the family
    // cannot take it (empty, or mirrored off the pies) and the layout stays as it was.
    bool (*place)(CChartLayout& layout, int dx, int dy);
    // The mapping of the placed rectangle from p1 to p2 (a placed pie may give any two opposite
    // corners), after place.
    CPlotMapping (*mapPlaced)(const CChartModel& table, const CChartLayout& layout, const POINT& p1,
                              const POINT& p2);
    // The world corners of the plot.
    chartlayout::PlotWorld (*world)(const CChartModel& table, const CChartLayout& layout);

    bool ValuesAcross() const { return values == Values::kAcross; }
};

namespace chartgeometry {

// No plot of its own (27, 28 and unknown numbers): margins as for a value axis, a placed
// rectangle mapped as a category plot.
extern const CFamilyGeometry kNoPlot;
extern const CFamilyGeometry kColumn;
extern const CFamilyGeometry kColumn3D;
extern const CFamilyGeometry kBar;
extern const CFamilyGeometry kBar3D;
extern const CFamilyGeometry kLine;
extern const CFamilyGeometry kPie;
extern const CFamilyGeometry kPie3D;
extern const CFamilyGeometry kArea;
extern const CFamilyGeometry kScatter;

// ---- Shared pieces ------------------------------------------------------------------------------

// Axis length in units of a value scale: the part the data occupies, one or both sides of zero.
double Extent(const CValueScale& scale);

// A plot of no pixels (a window exactly as wide or high as its margins) is mapped as one pixel:
// dividing by its zero size would give infinite units per pixel and non-finite shapes.
inline int Divisor(int nPixels)
{
    return nPixels == 0 ? 1 : nPixels;
}

// The plot fills the rectangle inside the margins, the scales fill the plot.
chartlayout::PlotRect FitFlat(const CChartModel& table, CChartLayout& layout, int nWidth,
                              int nHeight);
// A placed plot and its scales are the placed rectangle (neither empty nor mirrored).
bool PlaceFlat(CChartLayout& layout, int dx, int dy);

// Category plots with values up: nCells categories across the width (at least 1: an area of one
// category, or a table without categories, would otherwise map x through a factor of 0).
CPlotMapping MapCategories(const CChartLayout& layout, const chartlayout::PlotRect& rc, int nCells);
CPlotMapping MapPlacedCategories(const CChartLayout& layout, const POINT& p1, const POINT& p2,
                                 int nCells);
// The columns' and lines' cells: one per category.
CPlotMapping MapCategoryCells(const CChartModel& table, const CChartLayout& layout,
                              const chartlayout::PlotRect& rc);
CPlotMapping MapPlacedCategoryCells(const CChartModel& table, const CChartLayout& layout,
                                    const POINT& p1, const POINT& p2);

// Bars (2-D and 3-D) placed: values across from the left, categories up from the bottom.
CPlotMapping MapPlacedBars(const CChartModel& table, const CChartLayout& layout, const POINT& p1,
                           const POINT& p2);

// Categories 0..nCells across, the value scale up.
chartlayout::PlotWorld CategoryWorld(const CChartLayout& layout, double dCells);
// Categories 0..C across, the value scale up (columns, lines, pies, no plot).
chartlayout::PlotWorld CategoryCellsWorld(const CChartModel& table, const CChartLayout& layout);
// The value scale across, categories 0..C up.
chartlayout::PlotWorld BarWorld(const CChartModel& table, const CChartLayout& layout);

// The value axis put back into the same pixels under the layout's new scale (the rescale after a
// value edit): nValueLow is the pixel of its low end (bars: left, others: bottom), dValueLength
// its length measured under the present mapping; the category axis stays as in current.
CPlotMapping MapRescaled(const CChartLayout& layout, bool bValuesAcross, int nValueLow,
                         double dValueLength, const CPlotMapping& current);

}  // namespace chartgeometry
