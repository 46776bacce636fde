// Text measured as the QPainter device context draws it on an image of a pixel ratio: what the
// widget, the C interface and the command line size their text boxes by. Needs a
// QGuiApplication.
#pragma once

#include <QImage>

#include <memory>

#include "platform/text_measurer.h"

class QPainter;
class CQtPainterDC;

class CQtTextMeasurer : public ITextMeasurer {
public:
    explicit CQtTextMeasurer(double ratio = 1.0);
    ~CQtTextMeasurer() override;
    CQtTextMeasurer(const CQtTextMeasurer&) = delete;
    CQtTextMeasurer& operator=(const CQtTextMeasurer&) = delete;

    SIZE MeasureText(std::string_view utf8, const LOGFONT& lf) override;
    // A new ratio takes a new device at the next measurement.
    void SetPixelRatio(double ratio) override;
    double PixelRatio() const { return m_ratio; }

private:
    double m_ratio;
    // A one-pixel image with its painter and device context, made when first measured with.
    QImage m_image;
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<CQtPainterDC> m_pDC;
};
