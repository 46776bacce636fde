// Text measuring of the layout. Chart text is measured in the measuring font (face "宋体",
// height H) with the fixed metric of the recording device context: half the font height per
// byte, an ASCII character counting one byte and any other character two. The layout thus
// depends on the fonts installed only where a window's device draws a text wider than that:
// there the box takes the device's width, so nothing drawn is cut off.
#pragma once

#include <string>

#include "platform/wintypes.h"

class CPaintContext;

namespace chartlayout {

// Face "宋体", the given height, weight 400, character set 134, pitch and family 0x20.
LOGFONT MeasuringFont(int height);

// Width in pixels of text in the measuring font of the given height.
int TextWidth(const std::string& utf8, int height);
// The same, widened to what the paint context's device draws where it can measure.
int TextWidth(const CPaintContext& ctx, const std::string& utf8, int height);

}  // namespace chartlayout
