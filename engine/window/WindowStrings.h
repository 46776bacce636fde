// UI texts of the chart window: default titles and the wizard's message.
#pragma once

namespace wndstr {

inline constexpr const char* kDefaultDataAxisLabel = "数值轴";
inline constexpr const char* kDefaultSortAxisLabel = "分类轴";
inline constexpr const char* kDefaultChartTitle = "图例";
// The wizard's next step without data.
inline constexpr const char* kWizardNoData = "还没有指定数据源，将完成向导";

}  // namespace wndstr
