// UI texts of the chart data subsystem (data file messages, default names).
#pragma once

#include "platform/text_translator.h"

namespace datastr {

inline constexpr const char* kCaption = PLOTWELL_TRANSLATE_NOOP("ChartMessages", "Chart提示");
// The two data file messages take no path; a translation may name the file with "%s".
inline constexpr const char* kOpenFileError =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "打开文件出错!");
inline constexpr const char* kInvalidDataFile =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "无效数据文件");

// Default series names and category labels, formatted with the 1-based index.
inline constexpr const char* kSeriesNamePrefix =
    PLOTWELL_TRANSLATE_NOOP("ChartDefaults", "系列");  // "系列%d"

}  // namespace datastr
