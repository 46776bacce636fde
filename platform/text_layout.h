// DrawText layout shared by the device contexts: line breaking, alignment and DT_CALCRECT,
// independent of how a line is measured and painted.
#pragma once

#include "platform/wintypes.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TextLine {
    std::string text;
    int x = 0;  // left of the line's box, logical
    int y = 0;  // top of the line's box, logical
    int width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;
    RECT bounds{0, 0, 0, 0};  // union of the line boxes
    int height = 0;           // what DrawText returns
};

// measure(text) gives the pixel width of one line; lineHeight is the height of one line.
TextLayout LayoutText(std::string_view text, const RECT& rc, UINT nFormat, int lineHeight,
                      const std::function<int(std::string_view)>& measure);
