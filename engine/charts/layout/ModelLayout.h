// The chart layout: margins from the measured texts, the value scale, the plot rectangle and the
// world-to-pixel mapping, computed as one CChartLayout value from the document and the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/NameArray.h"
#include "engine/document/ChartLayout.h"
#include "platform/wintypes.h"

class CPaintContext;
class CChartDocument;
class CChartModel;
class IChartSession;
class ITextMeasurer;

namespace chartlayout {

// The bars' category labels stand between these shares of the value extent left of the plot.
constexpr double kBarCategoryLabelsNear = 0.03;
constexpr double kBarCategoryLabelsFar = 0.12;

// The value the category labels stand outside of (under it; left of it for bars): the plot's
// negative edge when the scale goes below zero, else the zero line, which is then that edge.
// Under a zero line inside the plot they would lie under the negative shapes and their labels.
double CategoryLabelsEdge(const CChartLayout& layout);

// What a layout did. A type without geometry keeps the mapping as it was reset; the window tells
// the user.
enum class LayoutStatus {
    kDone,
    kNoTable,           // no value table: only the client size was stored
    kUnknownChartType,  // margins and scale laid out, but the type has no geometry
};

// Width in pixels of the widest value label of the layout's value scale (the 100% types with
// "%"), in the measuring font of that text height; with a paint context, widened to what its
// device draws.
int ValueLabelWidth(const CChartLayout& layout, int nType, int nTextHeight,
                    const CPaintContext* pCtx = nullptr);

// True when each of the first nCount labels, trimmed, reads as a number (a missing label reads
// as an empty one, which does not). The labels are not changed.
bool AreLabelsNumeric(const CNameArray* pLabels, int nCount);
// True when the label, trimmed, reads as a number (signs alone or an empty text do not).
bool IsNumericLabel(std::string_view label);

// The x values of scatter charts: the first nCount labels read as numbers when bNumeric, else
// 1..nCount.
std::vector<double> XValues(const CNameArray* pLabels, int nCount, bool bNumeric);

// The x scale of scatter charts from their x values (a plain value axis).
CValueScale XScale(const std::vector<double>& xValues);

// The whole layout of a document and its table at a size: margins, text height, scales, plot
// and scale sizes, client size and mapping. Reads its inputs only. pStatus, when given, tells
// what was laid out; without a table only the client size is set.
CChartLayout ComputeLayout(const CChartDocument& doc, const CChartModel& table, int nWidth,
                           int nHeight, ITextMeasurer* pMeasurer, LayoutStatus* pStatus = nullptr);

// The layout with the plot area placed into the pixel rectangle from p1 to p2 (plot-area
// dragging) in a client area of nClientWidth x nClientHeight; a rectangle the family cannot take
// (CanPlace) gives the layout unchanged.
CChartLayout PlacedLayout(const CChartLayout& current, const CChartModel& table, int nType,
                          const POINT& p1, const POINT& p2, int nClientWidth, int nClientHeight);

// The layout with a new value scale, the value axis mapped back into the pixels it had (the
// rescale after a value edit).
CChartLayout RescaledLayout(const CChartLayout& current, int nType, const CValueScale& scale);

// True when the plot area of the type can be placed from p1 to p2: not empty, and off the pies
// not mirrored (an edge dragged onto or past the opposite one).
bool CanPlace(int nType, const POINT& p1, const POINT& p2);

// Lays the window's chart out at its client size and hands the result to it.
LayoutStatus Layout(IChartSession& wnd);
// The same for another output size (picture export, printing).
LayoutStatus LayoutForSize(IChartSession& wnd, int nWidth, int nHeight);
// Places the plot area into the pixel rectangle from p1 to p2 (plot-area dragging); a rectangle
// the type cannot take keeps the mapping.
void LayoutForRect(IChartSession& wnd, const POINT& p1, const POINT& p2);

}  // namespace chartlayout
