// UI texts of the chart data subsystem (data file messages, default names).
#pragma once

namespace datastr {

inline constexpr const char* kCaption = "Chart提示";
inline constexpr const char* kOpenFileError = "打开文件出错!";
inline constexpr const char* kInvalidDataFile = "无效数据文件";

// Default series names and category labels, formatted with the 1-based index.
inline constexpr const char* kSeriesNamePrefix = "系列";  // "系列%d"

}  // namespace datastr
