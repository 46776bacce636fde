// Default titles of a new chart.
#pragma once

#include "platform/text_translator.h"

namespace docstr {

inline constexpr const char* kDefaultDataAxisLabel =
    PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "数值轴");
inline constexpr const char* kDefaultSortAxisLabel =
    PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "分类轴");
inline constexpr const char* kDefaultChartTitle = PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "图例");

}  // namespace docstr
