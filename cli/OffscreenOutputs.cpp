// The offscreen window's picture export and printing: the picture-size dialog shown offscreen
// and answered from the script, Save As, print and preview from file-like answers.
#include <QCoreApplication>
#include <QDialog>

#include <cstdio>
#include <memory>

#include "cli/Offscreen.h"
#include "control/ChartPrinting.h"
#include "control/PictureWriter.h"
#include "ui/dialogs/PictureSizeDialog.h"

namespace {
// The preview page's resolution: a screen's, as a preview window shows it.
constexpr int kPreviewDpi = 96;
}  // namespace

// The dialog is recorded as it opened before any answer is applied. Short-circuit order matters: a
// caption mismatch skips the pairs, and a refused pair skips OK.
bool COffscreenServices::AnswerDialog(IAnswerableDialog& dlg, CRecordedDialog& rec)
{
    rec = OpenDialog(dlg, m_bGrabDialogs);
    QDialog& q = dlg.Dialog();
    CDialogAnswer answer;
    // The pairs are set whatever the closing button: "change, then cancel" is a user's way too.
    bool ok = TakeAnswer(rec.caption, answer) && ApplyAnswer(dlg, answer, rec.caption) && answer.ok;
    if (ok) {
        dlg.PressOk();
        QCoreApplication::processEvents();
        // OK counts only if the dialog really hid and was accepted; one that rejects its values on
        // OK stays open and becomes an error.
        if (q.isVisible() || q.result() != QDialog::Accepted) {
            SetDialogError(answer.line, "dialog \"" + rec.caption + "\" did not close on ok");
            ok = false;
        }
    }
    // Each failure, including an empty answer queue, ends with Cancel pressed if the dialog is
    // still shown, so no dialog is left open.
    if (!ok && q.isVisible()) {
        dlg.PressCancel();
        QCoreApplication::processEvents();
    }
    rec.ok = ok;
    return ok;
}

bool COffscreenServices::TakeFileAnswer(const std::string& caption,
                                        const std::vector<std::string>& filters, std::string& path)
{
    CRecordedDialog rec;
    rec.file = true;
    rec.caption = caption;
    rec.filters = filters;
    CDialogAnswer answer;
    // A "cancel" answer has ok false, which leaves path untouched; the dialog is recorded either
    // way.
    const bool ok = TakeAnswer(caption, answer) && answer.ok;
    if (ok) rec.path = path = answer.path;
    rec.ok = ok;
    m_dialogs.push_back(std::move(rec));
    return ok;
}

int COffscreenServices::RunPictureSizeDialog(int& nWidth, int& nHeight)
{
    // Once a dialog error is set, later dialogs are cancelled without taking answers from the
    // queue.
    if (m_dialogError) return kIdCancel;
    CDlg_PictureSize dlg;
    CRecordedDialog rec;
    const bool ok = AnswerDialog(dlg, rec);
    // The dialog is recorded even when cancelled, before its size is read.
    m_dialogs.push_back(std::move(rec));
    if (!ok) return kIdCancel;
    nWidth = dlg.PictureWidth();
    nHeight = dlg.PictureHeight();
    return kIdOk;
}

bool COffscreenServices::GetSaveFilePath(const std::vector<std::string>& filters,
                                         const std::string& defExt, const std::string&,
                                         std::string& path)
{
    if (m_dialogError) return false;
    if (!TakeFileAnswer("file", filters, path)) return false;
    // As the Save As dialog does: a name without an extension gets the default one.
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.find('.') == std::string::npos) {
        path += defExt;
        // back() is the record TakeFileAnswer just pushed, so the scene shows the final path.
        m_dialogs.back().path = path;
    }
    return true;
}

bool COffscreenServices::WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                                          int nHeight)
{
    return ::WritePictureFile(path, wnd, nWidth, nHeight);
}

void COffscreenServices::PrintChart(CChartWnd& wnd)
{
    if (m_dialogError) return;
    std::string path;
    if (!TakeFileAnswer("print", {}, path)) return;
    // A failed print cannot be returned to the caller, so it is marked on the recorded dialog.
    if (!PrintChartToPdf(wnd, path)) {
        std::fprintf(stderr, "plotwell: cannot print to %s\n", path.c_str());
        m_dialogs.back().ok = false;
    }
}

void COffscreenServices::PrintPreview(CChartWnd& wnd)
{
    if (m_dialogError) return;
    std::string path;
    if (!TakeFileAnswer("preview", {}, path)) return;
    // The page is drawn with the default print layout at screen resolution.
    const QImage page = RenderPreviewPage(wnd, DefaultPrintLayout(), kPreviewDpi);
    if (!page.save(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), "PNG")) {
        std::fprintf(stderr, "plotwell: cannot write %s\n", path.c_str());
        m_dialogs.back().ok = false;
    }
}

bool COffscreenServices::CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight)
{
    CClipboard clip;
    clip.width = nWidth;
    clip.height = nHeight;
    // Both encodings must succeed; if either fails, any earlier clipboard picture stays as it was.
    if (!EncodePicture(wnd, nWidth, nHeight, false, EPictureFormat::kPng, clip.png) ||
        !EncodePicture(wnd, nWidth, nHeight, false, EPictureFormat::kSvg, clip.svg))
        return false;
    m_clipboard = std::move(clip);
    return true;
}
