// Box sizes of chart text. The fixed metric (half the font height per byte, an ASCII character
// counting one byte and any other two) is the floor, so a layout stays the same wherever the
// host draws no wider; where the paint context has the chart's measurer, a box widens to what
// the host draws.
#pragma once

#include <string_view>

#include "platform/wintypes.h"

class CPaintContext;

// Width and height of one line of text in the font by the fixed metric.
SIZE FixedTextSize(std::string_view utf8, const LOGFONT& lf);
// The fixed size, widened (and heightened) to the extent the paint context's measurer gives the
// text in that font.
SIZE FittedTextSize(const CPaintContext& ctx, std::string_view utf8, const LOGFONT& lf);
