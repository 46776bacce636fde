// Chart type numbers and the per-type rules that more than one builder needs.
// Types 1 to 26 are offered by the gallery; 27 to 35 come only through the programming interface.
#pragma once

namespace charttype {

// First and last number the window accepts with a frame of its own.
constexpr int kFirst = 1;
constexpr int kLast = 35;

// The legend lists categories (with per-category colours) for these.
inline bool IsPie(int t) { return t == 19 || t == 20 || (t >= 29 && t <= 32); }
inline bool IsPie2D(int t) { return t == 19 || t == 29 || t == 30 || t == 32; }
inline bool IsPie3D(int t) { return t == 20 || t == 31; }

// Bars swap the axes: values along x, categories along y.
inline bool IsBar(int t) { return t >= 7 && t <= 12; }
inline bool IsBar3D(int t) { return t >= 10 && t <= 12; }
inline bool IsColumn3D(int t) { return t >= 4 && t <= 6; }
inline bool IsArea(int t) { return (t >= 21 && t <= 23) || (t >= 33 && t <= 35); }
inline bool IsScatter(int t) { return t >= 24 && t <= 26; }

// The 100% subtypes: the scale search may put the top tick exactly on 100.
inline bool IsPercent(int t)
{
    return t == 3 || t == 6 || t == 9 || t == 12 || t == 15 || t == 18 || t == 23 || t == 35;
}

// Stacked bars and columns sum the values of one sign per category.
inline bool IsStackedColumnOrBar(int t) { return t == 2 || t == 5 || t == 8 || t == 11; }
inline bool IsPercentColumnOrBar(int t) { return t == 3 || t == 6 || t == 9 || t == 12; }
// Stacked lines and areas use running sums over the series.
inline bool IsStackedLineOrArea(int t) { return t == 14 || t == 17 || t == 22 || t == 34; }
inline bool IsPercentLineOrArea(int t) { return t == 15 || t == 18 || t == 23 || t == 35; }

// 27, 28 and every number outside 1..35 have no geometry in the layout.
inline bool HasLayout(int t) { return t >= kFirst && t <= kLast && t != 27 && t != 28; }

} // namespace charttype
