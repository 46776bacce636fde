// The world-to-pixel mapping of a chart type for a plot rectangle: where the zero line and the
// first category lie in pixels and how many units one pixel is along each axis. The full layout,
// the plot-area drag and the rescale after a value edit all compute their mapping here.
#pragma once

#include "engine/data/PlotMapping.h"
#include "platform/wintypes.h"

class CChartModel;
struct CChartLayout;

namespace chartlayout {

// The pixel rectangle a mapping is computed for.
//
// The layout's own rectangle and a rectangle the user placed find the zero line from opposite
// edges (from the top, bars: the right, by the share of the axis above zero; from the bottom,
// bars: the left, by the share below it). Both give the same line in exact arithmetic, but not
// always the same pixel after truncation, so each keeps its own.
struct PlotRect {
    enum Kind {
        kLayout,   // the full layout's plot rectangle
        kPlaced,   // the rectangle the plot area was dragged to
        kRescale,  // the value axis of the present plot, after its scale changed
    };
    Kind kind = kLayout;
    // kLayout, kPlaced: the upper-left and the lower-right corner (a placed pie may give any two
    // opposite corners).
    POINT p1{0, 0};
    POINT p2{0, 0};
    // kLayout, 3-D columns and bars: the depth band along the top and right edges, outside the
    // scales.
    int nDepth = 0;
    // kRescale: the pixel of the value axis' low end (bars: left, others: bottom) and its length
    // in pixels, measured under the present mapping (not necessarily whole).
    int nValueLow = 0;
    double dValueLength = 0.0;

    static PlotRect Layout(const POINT& p1, const POINT& p2, int nDepth = 0);
    static PlotRect Placed(const POINT& p1, const POINT& p2);
    static PlotRect Rescale(int nValueLow, double dValueLength);
};

// The mapping of chart type nType for rc, from the layout's scales (value and scatter x scale),
// the table's category count and, for a placed pie, the layout's plot and scale sizes. What rc
// does not determine is taken from current: the category axis of a rescale, everything for a
// type the full layout has no geometry for. The world origin of every axis computed is 0.
CPlotMapping ComputePlotMapping(const CChartModel& table, const CChartLayout& layout, int nType,
                                const PlotRect& rc, const CPlotMapping& current);

}  // namespace chartlayout
