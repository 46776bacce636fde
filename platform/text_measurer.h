// What chart text boxes are sized by: the width and height of a line of text as the host draws
// it. A chart is given one at construction; without one its boxes keep the fixed metric alone
// (engine tests on the recording device context).
#pragma once

#include <string_view>

#include "platform/wintypes.h"

class CDeviceContext;

class ITextMeasurer {
public:
    virtual ~ITextMeasurer() = default;

    // Width and height of one line of UTF-8 text in the font.
    virtual SIZE MeasureText(std::string_view utf8, const LOGFONT& lf) = 0;
    // Device pixels per logical pixel of the window the text is drawn on; a measurer that does
    // not depend on it ignores it.
    virtual void SetPixelRatio(double ratio) { (void)ratio; }
};

// Measures on a device context: the font selected, its extent taken, the old font back.
class CDeviceTextMeasurer : public ITextMeasurer {
public:
    explicit CDeviceTextMeasurer(CDeviceContext& dc) : m_dc(dc) {}
    SIZE MeasureText(std::string_view utf8, const LOGFONT& lf) override;

private:
    CDeviceContext& m_dc;
};
