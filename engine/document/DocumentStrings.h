// Default titles of a new chart.
#pragma once

namespace docstr {

inline constexpr const char* kDefaultDataAxisLabel = "数值轴";
inline constexpr const char* kDefaultSortAxisLabel = "分类轴";
inline constexpr const char* kDefaultChartTitle = "图例";

}  // namespace docstr
