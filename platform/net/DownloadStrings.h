// UI texts of the data download: its message boxes ("%s" takes the address or the path).
#pragma once

#include "platform/text_translator.h"

namespace downloadstr {

inline constexpr const char* kUnreachable =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "访问%s无效或不可达");
inline constexpr const char* kUnreachableCaption =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "访问URL");
inline constexpr const char* kCreateFileFailed =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "创建文件%s失败");
inline constexpr const char* kCreateFileCaption =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "写文件错误");
inline constexpr const char* kNothingRead =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "没有读到%s的内容或者读取错误");
inline constexpr const char* kNothingReadCaption =
    PLOTWELL_TRANSLATE_NOOP("ChartMessages", "获取网页内容");

// The agent name sent with every request.
inline constexpr const char* kAgent = "MyBrowser1.0";
// The download file's name: a unique part goes between the two.
inline constexpr const char* kFilePrefix = "plotwellmp-";
inline constexpr const char* kFileSuffix = ".ur~";

}  // namespace downloadstr
