// The chart window's picture export and printing services.
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "control/ChartPrinting.h"
#include "control/ChartWindow.h"
#include "control/PictureWriter.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/PictureSizeDialog.h"

// On cancel the two sizes are left untouched; only an accepted dialog writes them and returns
// kIdOk.
int CChartWindowWidget::RunPictureSizeDialog(int& nWidth, int& nHeight)
{
    CDlg_PictureSize dlg(this);
    if (dlg.exec() != QDialog::Accepted) return kIdCancel;
    nWidth = dlg.PictureWidth();
    nHeight = dlg.PictureHeight();
    return kIdOk;
}

bool CChartWindowWidget::GetSaveFilePath(const std::vector<std::string>& filters,
                                         const std::string& defExt, const std::string& defName,
                                         std::string& path)
{
    // The leading :: calls the free function of the same name, not this member, which would
    // recurse.
    return ::GetSaveFilePath(this, filters, defExt, defName, path);
}

bool CChartWindowWidget::WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                                          int nHeight)
{
    return ::WritePictureFile(path, wnd, nWidth, nHeight);
}

void CChartWindowWidget::PrintPreview(CChartWnd& wnd)
{
    RunPrintPreview(wnd, this);
}

void CChartWindowWidget::PrintChart(CChartWnd& wnd)
{
    RunPrintDialog(wnd, this);
}

bool CChartWindowWidget::CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight)
{
    // Both encodings are made before the clipboard is touched, so if either fails the clipboard
    // keeps its old content; false selects the exported look, not the window's.
    std::vector<std::uint8_t> png, svg;
    if (!EncodePicture(wnd, nWidth, nHeight, false, EPictureFormat::kPng, png) ||
        !EncodePicture(wnd, nWidth, nHeight, false, EPictureFormat::kSvg, svg))
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    // With no clipboard nothing is placed and the call reports failure.
    if (!clipboard) return false;
    const QByteArray pngBytes(reinterpret_cast<const char*>(png.data()),
                              static_cast<qsizetype>(png.size()));
    auto mime = std::make_unique<QMimeData>();
    mime->setData(QStringLiteral("image/png"), pngBytes);
    // Besides the raw PNG bytes, a decoded image is offered so receivers that take images rather
    // than PNG data also get the picture.
    mime->setImageData(QImage::fromData(pngBytes, "PNG"));
    mime->setData(
        QStringLiteral("image/svg+xml"),
        QByteArray(reinterpret_cast<const char*>(svg.data()), static_cast<qsizetype>(svg.size())));
    // The clipboard owns the data from here.
    clipboard->setMimeData(mime.release());
    return true;
}
