// UI texts of the chart window's own boxes: the buttons of its message boxes.
#pragma once

#include "platform/text_translator.h"

namespace chartwndstr {

inline constexpr const char* kButtonOk = PLOTWELL_TRANSLATE_NOOP("ChartMessages", "确定");
inline constexpr const char* kButtonCancel = PLOTWELL_TRANSLATE_NOOP("ChartMessages", "取消");
inline constexpr const char* kButtonYes = PLOTWELL_TRANSLATE_NOOP("ChartMessages", "是(&Y)");
inline constexpr const char* kButtonNo = PLOTWELL_TRANSLATE_NOOP("ChartMessages", "否(&N)");

}  // namespace chartwndstr
