// UI texts of the chart window's own boxes: the buttons of its message boxes.
#pragma once

namespace chartwndstr {

inline constexpr const char* kButtonOk = "确定";
inline constexpr const char* kButtonCancel = "取消";
inline constexpr const char* kButtonYes = "是(&Y)";
inline constexpr const char* kButtonNo = "否(&N)";

}  // namespace chartwndstr
