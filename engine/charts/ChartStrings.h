// UI texts of chart construction, kept together as this subsystem's resource table.
#pragma once

#include "platform/text_translator.h"

namespace chartstr {

inline constexpr const char* kCaption = PLOTWELL_TRANSLATE_NOOP("ChartMessages", "Chart提示");
inline constexpr const char* kUnknownChartType =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "未知图表类型！");
// Face of the measuring font and of every chart text.
inline constexpr const char* kFontFace = "宋体";

}  // namespace chartstr
