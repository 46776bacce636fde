/*
 * Builds one constant table describing every accepted chart type number, and Info answers any
 * number from it. Each row joins the family, stacking and scale kind with the yes/no columns, and
 * points at the family's frame and handler makers and at its plot geometry. Row unpacks the yes/no
 * columns from a bit mask. Numbers outside the table share one row of family kNone, so callers
 * always get a row and never need a range check of their own.
 */
#include "engine/charts/ChartTypes.h"

#include "engine/charts/ChartFamily.h"
#include "engine/charts/layout/FamilyGeometry.h"

namespace charttype {

namespace {

using F = Family;
using S = chartseries::Stack;
using A = ScaleKind;
using D = CFamilyDescriptor;
namespace C = chartfamily;
namespace G = chartgeometry;
using Geo = CFamilyGeometry;

// The yes/no columns of a row.
enum : unsigned {
    // Bits of Row's flags argument; a row ORs the ones it needs, e.g. k3D | kSwapAxes (4 | 8 = 12)
    // for the 3-D bars, and 0 leaves every yes/no column false.
    kMarkers = 1u << 0,
    kSmooth = 1u << 1,
    k3D = 1u << 2,
    kSwapAxes = 1u << 3,
    kCategoryLegend = 1u << 4,
};

// The makers and geometry are kept by address, so they must have static storage; the constant
// chartfamily and chartgeometry objects passed here do, which also lets the whole table be
// constexpr.
constexpr TypeInfo Row(F family, S stack, A scale, const D& makers, const Geo& geometry,
                       unsigned flags)
{
    // The braces fill TypeInfo in its declaration order (family, stack, markers, smooth, threeD,
    // scale, swapAxes, legendCategories, makers, geometry), so a reordered field in TypeInfo would
    // silently shift these values.
    return TypeInfo{family,
                    stack,
                    (flags & kMarkers) != 0,
                    (flags & kSmooth) != 0,
                    (flags & k3D) != 0,
                    scale,
                    (flags & kSwapAxes) != 0,
                    (flags & kCategoryLegend) != 0,
                    &makers,
                    &geometry};
}

// Flags 0, no stack and no scale make every charttype predicate false for an unknown number, while
// the base makers still give it a frame and handler.
constexpr TypeInfo kNoRow = Row(F::kNone, S::kNone, A::kNone, C::kBase, G::kNoPlot, 0);

// Row t - 1 describes type t. 27 to 32 are all built and served as the 2-D pie, whatever their
// layout (the geometry follows the family).
constexpr TypeInfo kRows[kLast] = {
    /*  1 */ Row(F::kColumn, S::kNone, A::kCategory, C::kColumn, G::kColumn, 0),
    /*  2 */ Row(F::kColumn, S::kSum, A::kCategory, C::kColumn, G::kColumn, 0),
    /*  3 */ Row(F::kColumn, S::kPercent, A::kCategory, C::kColumn, G::kColumn, 0),
    /*  4 */
    Row(F::kColumn3D, S::kNone, A::kCategory, C::kColumn3D, G::kColumn3D, k3D),
    /*  5 */
    Row(F::kColumn3D, S::kSum, A::kCategory, C::kColumn3D, G::kColumn3D, k3D),
    /*  6 */
    Row(F::kColumn3D, S::kPercent, A::kCategory, C::kColumn3D, G::kColumn3D, k3D),
    /*  7 */ Row(F::kBar, S::kNone, A::kCategory, C::kBar, G::kBar, kSwapAxes),
    /*  8 */ Row(F::kBar, S::kSum, A::kCategory, C::kBar, G::kBar, kSwapAxes),
    /*  9 */ Row(F::kBar, S::kPercent, A::kCategory, C::kBar, G::kBar, kSwapAxes),
    /* 10 */
    Row(F::kBar3D, S::kNone, A::kCategory, C::kBar3D, G::kBar3D, k3D | kSwapAxes),
    /* 11 */
    Row(F::kBar3D, S::kSum, A::kCategory, C::kBar3D, G::kBar3D, k3D | kSwapAxes),
    /* 12 */
    Row(F::kBar3D, S::kPercent, A::kCategory, C::kBar3D, G::kBar3D, k3D | kSwapAxes),
    /* 13 */ Row(F::kLine, S::kNone, A::kCategory, C::kLine, G::kLine, 0),
    /* 14 */ Row(F::kLine, S::kSum, A::kCategory, C::kLine, G::kLine, 0),
    /* 15 */ Row(F::kLine, S::kPercent, A::kCategory, C::kLine, G::kLine, 0),
    /* 16 */ Row(F::kLine, S::kNone, A::kCategory, C::kLine, G::kLine, kMarkers),
    /* 17 */
    Row(F::kLine, S::kSum, A::kCategory, C::kLine, G::kLine, kMarkers),
    /* 18 */
    Row(F::kLine, S::kPercent, A::kCategory, C::kLine, G::kLine, kMarkers),
    /* 19 */ Row(F::kPie, S::kNone, A::kNone, C::kPie, G::kPie, kCategoryLegend),
    /* 20 */
    Row(F::kPie3D, S::kNone, A::kNone, C::kPie3D, G::kPie3D, k3D | kCategoryLegend),
    /* 21 */ Row(F::kArea, S::kNone, A::kCategory, C::kArea, G::kArea, 0),
    /* 22 */ Row(F::kArea, S::kSum, A::kCategory, C::kArea, G::kArea, 0),
    /* 23 */ Row(F::kArea, S::kPercent, A::kCategory, C::kArea, G::kArea, 0),
    /* 24 */ Row(F::kScatter, S::kNone, A::kXValue, C::kScatter, G::kScatter, kMarkers),
    /* 25 */
    Row(F::kScatter, S::kNone, A::kXValue, C::kScatter, G::kScatter, kMarkers | kSmooth),
    /* 26 */
    Row(F::kScatter, S::kNone, A::kXValue, C::kScatter, G::kScatter, kSmooth),
    /* 27 */ Row(F::kNone, S::kNone, A::kNone, C::kPie, G::kNoPlot, 0),
    /* 28 */ Row(F::kNone, S::kNone, A::kNone, C::kPie, G::kNoPlot, 0),
    /* 29 */ Row(F::kPie, S::kNone, A::kNone, C::kPie, G::kPie, kCategoryLegend),
    /* 30 */ Row(F::kPie, S::kNone, A::kNone, C::kPie, G::kPie, kCategoryLegend),
    /* 31 */ Row(F::kPie3D, S::kNone, A::kNone, C::kPie, G::kPie3D, k3D | kCategoryLegend),
    /* 32 */ Row(F::kPie, S::kNone, A::kNone, C::kPie, G::kPie, kCategoryLegend),
    /* 33 */ Row(F::kArea, S::kNone, A::kCategory, C::kArea, G::kArea, 0),
    /* 34 */ Row(F::kArea, S::kSum, A::kCategory, C::kArea, G::kArea, 0),
    /* 35 */ Row(F::kArea, S::kPercent, A::kCategory, C::kArea, G::kArea, 0),
};

}  // namespace

const TypeInfo& Info(int t)
{
    // Row t sits at index t - kFirst: t = 19 reads kRows[18], the 2-D pie, while t = 0 or t = 36
    // fails the range test and gets kNoRow instead of reading outside the array.
    return t >= kFirst && t <= kLast ? kRows[t - kFirst] : kNoRow;
}

}  // namespace charttype
