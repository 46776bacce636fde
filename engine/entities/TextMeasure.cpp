#include "engine/entities/TextMeasure.h"

#include <algorithm>

#include "engine/entities/PaintContext.h"
#include "platform/dc.h"
#include "platform/recording_dc.h"

SIZE FixedTextSize(std::string_view utf8, const LOGFONT& lf)
{
    return CRecordingDC::FixedTextExtent(utf8, lf);
}

SIZE FittedTextSize(const CPaintContext& ctx, std::string_view utf8, const LOGFONT& lf)
{
    SIZE size = FixedTextSize(utf8, lf);
    CDeviceContext* pDC = ctx.GetMeasureDC();
    if (!pDC || utf8.empty()) return size;
    const CFont font(lf);
    const CFont* pOld = pDC->SelectObject(&font);
    const SIZE device = pDC->GetTextExtent(utf8);
    // The device keeps no pointer to a font that is about to go.
    if (pOld)
        pDC->SelectObject(pOld);
    else
        pDC->SelectStockObject(SYSTEM_FONT);
    size.cx = std::max(size.cx, device.cx);
    size.cy = std::max(size.cy, device.cy);
    return size;
}
