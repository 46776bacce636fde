/*
 * Sizes one line of chart text: the fixed metric is the floor, and each axis widens to the paint
 * context's measurer when there is one and the text is not empty.
 */
#include "engine/entities/TextMeasure.h"

#include <algorithm>

#include "engine/entities/PaintContext.h"
#include "platform/recording_dc.h"
#include "platform/text_measurer.h"

SIZE FixedTextSize(std::string_view utf8, const LOGFONT& lf)
{
    return CRecordingDC::FixedTextExtent(utf8, lf);
}

SIZE FittedTextSize(const CPaintContext& ctx, std::string_view utf8, const LOGFONT& lf)
{
    SIZE size = FixedTextSize(utf8, lf);
    ITextMeasurer* pMeasurer = ctx.GetTextMeasurer();
    if (!pMeasurer || utf8.empty()) return size;
    const SIZE device = pMeasurer->MeasureText(utf8, lf);
    size.cx = std::max(size.cx, device.cx);
    size.cy = std::max(size.cy, device.cy);
    return size;
}
