// Print preview, printing and picture export of CChartWnd.
#include "engine/window/ChartPrint.h"
#include "engine/window/ChartWnd.h"
#include "engine/window/OutputStrings.h"
#include "platform/text_translator.h"

#include <cstdio>
#include <vector>

void CChartWnd::PrintPreview()
{
    Dialogs().PrintPreview(*this);
}

void CChartWnd::PrintChart()
{
    Dialogs().PrintChart(*this);
}

void CChartWnd::SaveAsPicture()
{
    int nWidth = 800;
    int nHeight = 600;
    if (Dialogs().RunPictureSizeDialog(nWidth, nHeight) != kIdOk) return;
    // The dialog keeps to these bounds; a host that does not gets no picture rather than an
    // allocation of any size.
    if (!IsPictureSizeAllowed(nWidth, nHeight)) return;
    std::vector<std::string> filters;
    for (const char* filter : {outstr::kFilterBmp, outstr::kFilterPng, outstr::kFilterSvg,
                               outstr::kFilterPdf, outstr::kFilterAll})
        filters.push_back(TranslateText(trctx::kOutputs, filter));
    std::string path;
    if (!Dialogs().GetSaveFilePath(filters, outstr::kDefaultExt, outstr::kDefaultName, path))
        return;

    // The picture is the chart itself, rebuilt at the picture's size without selection marks.
    ClearScene();
    BuildAtSize(nWidth, nHeight, false);
    const bool bWritten = Outputs().WritePictureFile(path, *this, nWidth, nHeight);

    // Back to the window's own size, whether or not the file was written.
    CreateChart();
    if (!bWritten) {
        ShowMessage(TranslateText(trctx::kOutputs, outstr::kWriteFailed, path),
                    TranslateText(trctx::kOutputs, outstr::kWriteFailedCaption), kMbOk);
    }
}
