// UI texts of the format dialogs that are not control texts of a dialog resource.
#pragma once

#include "platform/text_translator.h"

namespace dlgstr {

// The palette's entry that opens the free colour chooser.
inline constexpr const char* kOtherColors = PLOTWELL_TRANSLATE_NOOP("ChartDialogs", "其他颜色...");
// The font page's sample text.
inline constexpr const char* kFontSample = "Vantrel";

inline constexpr const char* kStyleRegular = "Regular";
inline constexpr const char* kStyleBold = "Bold";
inline constexpr const char* kStyleItalic = "Italic";
inline constexpr const char* kStyleBoldItalic = "Bold Italic";

}  // namespace dlgstr
