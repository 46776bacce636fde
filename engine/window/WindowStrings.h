// UI texts of the chart window: default titles.
#pragma once

namespace wndstr {

inline constexpr const char* kDefaultDataAxisLabel = "数值轴";
inline constexpr const char* kDefaultSortAxisLabel = "分类轴";
inline constexpr const char* kDefaultChartTitle = "图例";

}  // namespace wndstr
