// CTextBoxKeeper: the text boxes around and in the plot (tick labels, axis titles, data labels)
// keep their size in pixels when the mapping changes under them. Their boxes are world boxes, so
// a plot-area resize or the rescale after a value change would stretch them with the plot: a
// narrower box cuts the leading digits of right-aligned labels, a lower one cuts every text.
//
// Each box keeps its pixel size; where it stands follows what it belongs to:
// - tick labels stay in world along their axis (one label per tick or category) and keep their
//   pixel distance from the line they hang from: the plot's left edge for the value labels beside
//   it, the line the frames put the category labels outside of (the plot's negative edge when
//   the scale goes below zero, else the zero line), the zero line for the bars' value labels;
// - axis titles keep their pixel distance from the plot edge beside them and their place along
//   it as a share of the plot's length;
// - data labels stay over their points: the edge towards the zero line stays in world (centred
//   labels of stacked segments keep their centre), and across the value axis their centre.
#pragma once

#include <vector>

#include "engine/data/PlotMapping.h"
#include "geodra/gepoint2d.h"

class CLayeredEntityGroup;
class CChartModel;
struct CChartLayout;

class CTextBoxKeeper {
public:
    // A plot rectangle in exact pixel coordinates (left < right, top < bottom).
    struct PlotPixels {
        double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
        // Where the category labels stand outside of the plot: an x pixel for bars, a y pixel
        // for the others.
        double categoryEdge = 0.0;
    };

    // The world rectangle the plot of the chart type covers (its front plane for the 3-D
    // families), as pixels under the mapping; the layout gives the scales, the table the
    // category count.
    static PlotPixels PlotOf(const CChartModel& table, const CChartLayout& layout, int nType,
                             const CPlotMapping& mp);

    // Records every text box of the kinds (7, 8, 13, 14 and 17 are understood; others are
    // ignored) under the mapping and plot in force.
    void Capture(const CLayeredEntityGroup& layers, int nType, const CPlotMapping& mp,
                 const PlotPixels& plot, const std::vector<int>& kinds);
    // Places the recorded boxes for the new mapping and plot. A box that was replaced in the
    // meantime (the n-th of its kind is another entity) keeps its own new size and takes the
    // recorded place.
    void Restore(CLayeredEntityGroup& layers, const CPlotMapping& mp, const PlotPixels& plot);

private:
    // How one axis of a box finds its new place: the pixel coordinate of its anchor (an edge
    // or its centre) is worked out anew, and the box moves with it.
    enum class Anchor {
        kWorld,        // stays in world (no move of its own)
        kFromLine,     // the same pixel distance from a reference line
        kShareOfPlot,  // the same share of the plot's length
        kWorldPoint,   // the anchor stays in world
    };
    enum class Line { kPlotLeft, kPlotBottom, kZeroY, kCategoryEdge };
    struct AxisRule {
        Anchor anchor = Anchor::kWorld;
        Line line = Line::kPlotLeft;
        // The anchor as a position in the box: 0 its low pixel edge, 1 its high one, 0.5 the
        // centre.
        double at = 0.5;
        double oldAnchor = 0.0;  // pixel coordinate of the anchor under the old mapping
        double oldLine = 0.0;    // the reference line's old pixel, or the old plot start
        double oldLength = 0.0;  // the old plot length (kShareOfPlot)
        double worldAnchor = 0.0;
    };
    // Pixel coordinates of a box's two corners.
    struct Corners {
        double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    };
    struct Record {
        int id = 0;  // the entity's identifier (a replacement has another)
        int kind = 0;
        int ordinal = 0;  // among the entities of its kind, in container order
        AxisRule x, y;
        Corners old;  // under the old mapping
    };

    static double LinePixel(Line line, const CPlotMapping& mp, const PlotPixels& plot);
    static double NewAnchor(const AxisRule& r, bool bAlongX, const CPlotMapping& mp,
                            const PlotPixels& plot);

    std::vector<Record> m_records;
};
