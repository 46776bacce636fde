// UI texts of the chart window: the wizard's message.
#pragma once

#include "platform/text_translator.h"

namespace wndstr {

// The wizard's next step without data.
inline constexpr const char* kWizardNoData =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "还没有指定数据源，将完成向导");

}  // namespace wndstr
