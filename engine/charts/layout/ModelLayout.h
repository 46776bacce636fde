// The chart layout: margins from the measured texts, the value scale, the plot rectangle and the
// world-to-pixel mapping, written into the window's model and margins.
#pragma once

#include "platform/wintypes.h"

class CPaintContext;

class CChartModel;
class IChartSession;

namespace chartscale {
struct Scale;
}

namespace chartlayout {

// The bars' category labels stand between these shares of the value extent left of the plot.
constexpr double kBarCategoryLabelsNear = 0.03;
constexpr double kBarCategoryLabelsFar = 0.12;

// The value the category labels stand outside of (under it; left of it for bars): the plot's
// negative edge when the scale goes below zero, else the zero line, which is then that edge.
// Under a zero line inside the plot they would lie under the negative shapes and their labels.
double CategoryLabelsEdge(const CChartModel& m);

// What a layout did. A type without geometry keeps the mapping as it was reset; the window tells
// the user.
enum class LayoutStatus {
    kDone,
    kNoTable,           // no value table: only the client size was stored
    kUnknownChartType,  // margins and scale laid out, but the type has no geometry
};

// Width in pixels of the widest value label of the model's scale (the 100% types with "%"), in
// the measuring font of that text height; with a paint context, widened to what its device
// draws.
int ValueLabelWidth(const CChartModel& m, int nType, int nTextHeight,
                    const CPaintContext* pCtx = nullptr);

// Writes a value scale into the model's scale fields (the layout's, and the rescale's after a
// value edit).
void StoreValueScale(CChartModel& m, const chartscale::Scale& s);

// The x scale of scatter charts from the model's row of x values (after BuildXValues).
void ComputeXScale(CChartModel& m);

// Stores the window's client size in the model; lays out margins, plot rectangle, scales and
// mapping when the model has a value table.
LayoutStatus Layout(IChartSession& wnd);
// The same for another output size (picture export, printing).
LayoutStatus LayoutForSize(IChartSession& wnd, int nWidth, int nHeight);
// Lays the plot area out into the pixel rectangle from p1 to p2 (plot-area dragging); an empty
// rectangle keeps the mapping.
void LayoutForRect(IChartSession& wnd, const POINT& p1, const POINT& p2);

}  // namespace chartlayout
