// Fonts of the drawing layer on Qt: LOGFONT records become QFonts, with the Windows face names
// the chart asks for (above all "宋体") substituted by installed fonts.
#pragma once

#include "platform/wintypes.h"

#include <QFont>
#include <QString>

// The installed CJK face that stands in for the Chinese system faces.
inline constexpr const char* kCjkFallbackFace = "WenQuanYi Zen Hei";

// Installed face for a requested one (UTF-8); unknown faces come back unchanged.
QString SubstituteFaceName(const char* face);

// Registers the substitutions with Qt, so widgets and dialogs that name "宋体" get the CJK
// font too. Call once after the application object exists; repeated calls do no harm.
void InstallFontSubstitutions();

// A QFont for the record: pixel size from lfHeight (negative: character height, positive:
// cell height, 0: a 16-pixel cell), weight, italic, underline, strike-out, width (as stretch)
// and quality (antialiasing).
QFont QFontFromLogFont(const LOGFONT& lf);
