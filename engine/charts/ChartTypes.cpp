#include "engine/charts/ChartTypes.h"

namespace charttype {

namespace {

using F = Family;
using S = chartseries::Stack;
using A = ScaleKind;
using Fr = FrameLeaf;
using H = HandlerLeaf;

// The yes/no columns of a row.
enum : unsigned {
    kMarkers = 1u << 0,
    kSmooth = 1u << 1,
    k3D = 1u << 2,
    kSwapAxes = 1u << 3,
    kCategoryLegend = 1u << 4,
};

constexpr TypeInfo Row(F family, S stack, A scale, Fr frame, H handler, unsigned flags)
{
    return TypeInfo{family,
                    stack,
                    (flags & kMarkers) != 0,
                    (flags & kSmooth) != 0,
                    (flags & k3D) != 0,
                    scale,
                    (flags & kSwapAxes) != 0,
                    (flags & kCategoryLegend) != 0,
                    frame,
                    handler};
}

constexpr TypeInfo kNoRow = Row(F::kNone, S::kNone, A::kNone, Fr::kBase, H::kBase, 0);

// Row t - 1 describes type t. The marked lines share the handlers of the plain ones, the areas
// drag like clustered columns, and the scatter charts and 27 to 32 use the pie's handler; 27 to
// 32 are all built by the 2-D pie frame, whatever their layout.
constexpr TypeInfo kRows[kLast] = {
    /*  1 */ Row(F::kColumn, S::kNone, A::kCategory, Fr::kClusteredColumn, H::kClusteredColumn, 0),
    /*  2 */ Row(F::kColumn, S::kSum, A::kCategory, Fr::kStackedColumn, H::kStackedColumn, 0),
    /*  3 */ Row(F::kColumn, S::kPercent, A::kCategory, Fr::kPercentColumn, H::kPercentColumn, 0),
    /*  4 */
    Row(F::kColumn3D, S::kNone, A::kCategory, Fr::kClusteredColumn3D, H::kClusteredColumn3D, k3D),
    /*  5 */
    Row(F::kColumn3D, S::kSum, A::kCategory, Fr::kStackedColumn3D, H::kStackedColumn3D, k3D),
    /*  6 */
    Row(F::kColumn3D, S::kPercent, A::kCategory, Fr::kPercentColumn3D, H::kPercentColumn3D, k3D),
    /*  7 */ Row(F::kBar, S::kNone, A::kCategory, Fr::kClusteredBar, H::kClusteredBar, kSwapAxes),
    /*  8 */ Row(F::kBar, S::kSum, A::kCategory, Fr::kStackedBar, H::kStackedBar, kSwapAxes),
    /*  9 */ Row(F::kBar, S::kPercent, A::kCategory, Fr::kPercentBar, H::kPercentBar, kSwapAxes),
    /* 10 */
    Row(F::kBar3D, S::kNone, A::kCategory, Fr::kClusteredBar3D, H::kClusteredBar3D,
        k3D | kSwapAxes),
    /* 11 */
    Row(F::kBar3D, S::kSum, A::kCategory, Fr::kStackedBar3D, H::kStackedBar3D, k3D | kSwapAxes),
    /* 12 */
    Row(F::kBar3D, S::kPercent, A::kCategory, Fr::kPercentBar3D, H::kPercentBar3D, k3D | kSwapAxes),
    /* 13 */ Row(F::kLine, S::kNone, A::kCategory, Fr::kPlainLine, H::kPlainLine, 0),
    /* 14 */ Row(F::kLine, S::kSum, A::kCategory, Fr::kStackedLine, H::kStackedLine, 0),
    /* 15 */ Row(F::kLine, S::kPercent, A::kCategory, Fr::kPercentLine, H::kPercentLine, 0),
    /* 16 */ Row(F::kLine, S::kNone, A::kCategory, Fr::kMarkedLine, H::kPlainLine, kMarkers),
    /* 17 */
    Row(F::kLine, S::kSum, A::kCategory, Fr::kStackedMarkedLine, H::kStackedLine, kMarkers),
    /* 18 */
    Row(F::kLine, S::kPercent, A::kCategory, Fr::kPercentMarkedLine, H::kPercentLine, kMarkers),
    /* 19 */ Row(F::kPie, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, kCategoryLegend),
    /* 20 */
    Row(F::kPie3D, S::kNone, A::kNone, Fr::kPie3DChart, H::kPie3DChart, k3D | kCategoryLegend),
    /* 21 */ Row(F::kArea, S::kNone, A::kCategory, Fr::kPlainArea, H::kClusteredColumn, 0),
    /* 22 */ Row(F::kArea, S::kSum, A::kCategory, Fr::kStackedArea, H::kClusteredColumn, 0),
    /* 23 */ Row(F::kArea, S::kPercent, A::kCategory, Fr::kPercentArea, H::kClusteredColumn, 0),
    /* 24 */ Row(F::kScatter, S::kNone, A::kXValue, Fr::kPlainScatter, H::kPieChart, kMarkers),
    /* 25 */
    Row(F::kScatter, S::kNone, A::kXValue, Fr::kSmoothScatter, H::kPieChart, kMarkers | kSmooth),
    /* 26 */
    Row(F::kScatter, S::kNone, A::kXValue, Fr::kSmoothNoMarkerScatter, H::kPieChart, kSmooth),
    /* 27 */ Row(F::kNone, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, 0),
    /* 28 */ Row(F::kNone, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, 0),
    /* 29 */ Row(F::kPie, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, kCategoryLegend),
    /* 30 */ Row(F::kPie, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, kCategoryLegend),
    /* 31 */ Row(F::kPie3D, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, k3D | kCategoryLegend),
    /* 32 */ Row(F::kPie, S::kNone, A::kNone, Fr::kPieChart, H::kPieChart, kCategoryLegend),
    /* 33 */ Row(F::kArea, S::kNone, A::kCategory, Fr::kPlainArea, H::kClusteredColumn, 0),
    /* 34 */ Row(F::kArea, S::kSum, A::kCategory, Fr::kStackedArea, H::kClusteredColumn, 0),
    /* 35 */ Row(F::kArea, S::kPercent, A::kCategory, Fr::kPercentArea, H::kClusteredColumn, 0),
};

}  // namespace

const TypeInfo& Info(int t)
{
    return t >= kFirst && t <= kLast ? kRows[t - kFirst] : kNoRow;
}

}  // namespace charttype
