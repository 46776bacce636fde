/*
 * Measures text by drawing through a CQtPainterDC on a one-pixel 32-bit image at a chosen device
 * pixel ratio. The image, painter and device context are made on the first measurement and dropped
 * when the ratio changes.
 */
#include "platform/qt_text_measurer.h"

#include <QPainter>

#include "platform/qt_painter_dc.h"

// A zero or negative ratio falls back to 1.0.
CQtTextMeasurer::CQtTextMeasurer(double ratio) : m_ratio(ratio > 0.0 ? ratio : 1.0) {}

CQtTextMeasurer::~CQtTextMeasurer()
{
    // The device context restores the painter's state: it goes first.
    m_pDC.reset();
    m_pPainter.reset();
}

void CQtTextMeasurer::SetPixelRatio(double ratio)
{
    // A zero, negative or unchanged ratio keeps the current device. Otherwise the next MeasureText
    // rebuilds it, releasing the device context before its painter.
    if (ratio <= 0.0 || ratio == m_ratio) return;
    m_ratio = ratio;
    m_pDC.reset();
    m_pPainter.reset();
}

SIZE CQtTextMeasurer::MeasureText(std::string_view utf8, const LOGFONT& lf)
{
    if (!m_pDC) {
        m_image = QImage(1, 1, QImage::Format_RGB32);
        m_image.setDevicePixelRatio(m_ratio);
        m_pPainter = std::make_unique<QPainter>(&m_image);
        m_pDC = std::make_unique<CQtPainterDC>(m_pPainter.get());
    }
    return CDeviceTextMeasurer(*m_pDC).MeasureText(utf8, lf);
}
