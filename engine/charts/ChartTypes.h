// Chart type numbers and the table of what each type is. Every per-type rule (family, stacking,
// axes, legend, the makers of frame and handler) is read from the table, never from number ranges.
// Types 1 to 26 are offered by the gallery; 27 to 35 come only through the programming interface.
#pragma once

#include "engine/charts/SeriesValues.h"

struct CFamilyDescriptor;
struct CFamilyGeometry;

namespace charttype {

// First and last number the window accepts with a frame of its own.
constexpr int kFirst = 1;
constexpr int kLast = 35;
// No chart: no options in the menus, and the plain scale search (no stacking, no 100%).
constexpr int kNoType = 0;

// The shapes a type draws; the layout's geometry follows it. kNone: no geometry (27, 28 and
// every number outside 1 to 35).
enum class Family : unsigned char {
    kNone,
    kColumn,
    kBar,
    kColumn3D,
    kBar3D,
    kLine,
    kPie,
    kPie3D,
    kArea,
    kScatter,
};

// The axis beside the value axis.
enum class ScaleKind : unsigned char {
    kNone,      // no axes (pies, and the types without geometry)
    kCategory,  // a category axis
    kXValue,    // the x values of scatter charts, with a scale of their own
};

// One row of the table.
struct TypeInfo {
    Family family;
    chartseries::Stack stack;  // how the values of one category combine
    bool markers;              // a marker at every point
    bool smooth;               // smooth curves through the points
    bool threeD;               // depth: walls and floor, or a pie's side
    ScaleKind scale;
    bool swapAxes;          // values along x, categories along y (bars)
    bool legendCategories;  // the legend lists categories with their colours, not series
    // The makers of the type's frame and handler (ChartFamily.h).
    const CFamilyDescriptor* makers;
    // Its plot rectangle and mapping (layout/FamilyGeometry.h).
    const CFamilyGeometry* geometry;
};

// The row of a type number; numbers outside 1 to 35 share a row of family kNone with the base
// frame and handler.
const TypeInfo& Info(int t);

// The plot rectangle and mapping of a type.
inline const CFamilyGeometry& Geometry(int t)
{
    return *Info(t).geometry;
}

// 27, 28 and every number outside 1..35 have no geometry in the layout.
inline bool HasLayout(int t)
{
    return Info(t).family != Family::kNone;
}

// The legend lists categories (with per-category colours) for these.
inline bool LegendListsCategories(int t)
{
    return Info(t).legendCategories;
}

inline bool IsPie2D(int t)
{
    return Info(t).family == Family::kPie;
}
inline bool IsPie3D(int t)
{
    return Info(t).family == Family::kPie3D;
}
inline bool IsPie(int t)
{
    return IsPie2D(t) || IsPie3D(t);
}

// Bars swap the axes: values along x, categories along y.
inline bool IsBar(int t)
{
    return Info(t).swapAxes;
}
inline bool IsBar3D(int t)
{
    return Info(t).family == Family::kBar3D;
}
inline bool IsColumn3D(int t)
{
    return Info(t).family == Family::kColumn3D;
}
inline bool IsArea(int t)
{
    return Info(t).family == Family::kArea;
}
inline bool IsScatter(int t)
{
    return Info(t).family == Family::kScatter;
}

// Columns and bars, 2-D and 3-D: one rectangle per value.
inline bool IsColumnOrBar(int t)
{
    const Family f = Info(t).family;
    return f == Family::kColumn || f == Family::kBar || f == Family::kColumn3D ||
           f == Family::kBar3D;
}
inline bool IsLineOrArea(int t)
{
    const Family f = Info(t).family;
    return f == Family::kLine || f == Family::kArea;
}

// The 100% subtypes: the scale search may put the top tick exactly on 100.
inline bool IsPercent(int t)
{
    return Info(t).stack == chartseries::Stack::kPercent;
}

// Stacked bars and columns sum the values of one sign per category.
inline bool IsStackedColumnOrBar(int t)
{
    return IsColumnOrBar(t) && Info(t).stack == chartseries::Stack::kSum;
}
inline bool IsPercentColumnOrBar(int t)
{
    return IsColumnOrBar(t) && IsPercent(t);
}
// Stacked lines and areas use running sums over the series.
inline bool IsStackedLineOrArea(int t)
{
    return IsLineOrArea(t) && Info(t).stack == chartseries::Stack::kSum;
}
inline bool IsPercentLineOrArea(int t)
{
    return IsLineOrArea(t) && IsPercent(t);
}

}  // namespace charttype
