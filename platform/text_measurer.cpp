#include "platform/text_measurer.h"

#include "platform/dc.h"

SIZE CDeviceTextMeasurer::MeasureText(std::string_view utf8, const LOGFONT& lf)
{
    const CFont font(lf);
    const CFont* pOld = m_dc.SelectObject(&font);
    const SIZE size = m_dc.GetTextExtent(utf8);
    // The device keeps no pointer to a font that is about to go.
    if (pOld)
        m_dc.SelectObject(pOld);
    else
        m_dc.SelectStockObject(SYSTEM_FONT);
    return size;
}
