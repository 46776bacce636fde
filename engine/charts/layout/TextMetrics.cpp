/*
 * Builds the layout's measuring font from a text height and measures UTF-8 text in it: the plain
 * overload uses the recording device context's fixed metric, and the paint-context overload asks
 * that context's device for the size it fits the text to.
 */
#include "engine/charts/layout/TextMetrics.h"

#include "engine/charts/ChartStrings.h"
#include "engine/entities/TextMeasure.h"
#include "platform/dc.h"
#include "platform/recording_dc.h"

namespace chartlayout {

LOGFONT MeasuringFont(int height)
{
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfPitchAndFamily = FF_SWISS;
    SetLogFontFace(lf, chartstr::kFontFace);
    return lf;
}

int TextWidth(const std::string& utf8, int height)
{
    return CRecordingDC::FixedTextExtent(utf8, MeasuringFont(height)).cx;
}

int TextWidth(const CPaintContext& ctx, const std::string& utf8, int height)
{
    return FittedTextSize(ctx, utf8, MeasuringFont(height)).cx;
}

}  // namespace chartlayout
