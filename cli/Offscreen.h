// The command line's window: a fixed-size offscreen client area whose message boxes are answered
// OK, printed on standard error and recorded, whose context menus are recorded and closed, and
// whose dialogs are answered from the script's queue (@answer) and recorded. Its text measurer
// is the widget's, so a chart built here is laid out as on the screen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Answers.h"
#include "engine/host/WindowServices.h"
#include "platform/net/Download.h"
#include "platform/qt_text_measurer.h"
#include "ui/dialogs/AnswerableDialog.h"

// Makes the format dialog of in.nResource, not shown yet; null when there is none.
using FormatDialogFactory = std::function<std::unique_ptr<IFormatDialog>(const CFormatTransfer&)>;
// The real dialogs (CreateFormatDialog without a parent).
std::unique_ptr<IFormatDialog> CreateDefaultFormatDialog(const CFormatTransfer& in);

// Shows dlg offscreen and records it as it opened (with its picture when bGrab).
CRecordedDialog OpenDialog(IAnswerableDialog& dlg, bool bGrab);

struct CRecordedMessage {
    std::string caption;
    std::string text;
};

struct CRecordedMenuItem {
    int id = 0;
    std::string text;
    bool enabled = true;
};

struct CRecordedMenu {
    int resource = 0;
    bool valid = false;
    std::vector<CRecordedMenuItem> items;  // separators omitted
};

class COffscreenServices : public IWindowServices {
public:
    COffscreenServices(int width, int height) : m_size{width, height} {}

    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override;
    // Nothing is painted between pictures: repaints, immediate drawing and change notices are
    // dropped.
    void Invalidate(bool) override {}
    void InvalidateSelection(bool) override {}
    SIZE GetClientSize() const override { return m_size; }
    void SetCapture() override { m_bCaptured = true; }
    void ReleaseCapture() override { m_bCaptured = false; }
    void SetCursor(CursorKind kind) override { m_cursor = kind; }
    int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) override;
    int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) override;
    CDeviceContext* GetClientDC() override { return nullptr; }
    void ReleaseClientDC(CDeviceContext*) override {}
    void UpdateWindow() override {}
    void Notify(EChartChange) override {}

    void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                           const std::string& text) override;
    std::optional<std::string> GetInplaceEditorText() const override;
    void SetInplaceEditorText(const std::string& text) override { m_editorText = text; }
    void HideInplaceEditor() override { m_bEditorShown = false; }

    // Shows the dialog offscreen, answers it with the first queued answer (Cancel when none is
    // queued) and records it. A wrong caption or a value the dialog refuses sets the dialog
    // error and cancels.
    int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) override;
    // Takes the first queued answer, which must be a file answer.
    bool GetOpenFilePath(const std::vector<std::string>& filters, std::string& path) override;
    // The chart wizard and the chart options, answered and recorded as the format dialogs are;
    // the wizard closes with the answer's word (finish or ok, next, cancel).
    int RunChartWizard(int nChartType, int& nChosenType) override;
    int RunChartOptions(CChartOptions& opts) override;

    // Picture export and printing (cli/OffscreenOutputs.cpp). The picture-size dialog is
    // answered like a format dialog ("图像尺寸", keys size, width, height); Save As takes a file
    // answer; printing an "@answer print PATH.pdf" (the page printed into that PDF); the preview
    // an "@answer preview PATH.png" (the page as previewed, written as a picture). No answer:
    // Cancel.
    int RunPictureSizeDialog(int& nWidth, int& nHeight) override;
    bool GetSaveFilePath(const std::vector<std::string>& filters, const std::string& defExt,
                         const std::string& defName, std::string& path) override;
    bool WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                          int nHeight) override;
    void PrintChart(CChartWnd& wnd) override;
    void PrintPreview(CChartWnd& wnd) override;

    // ---- Clipboard (cli/OffscreenOutputs.cpp) ------------------------------------------------
    // Ctrl+C: the picture is kept as the clipboard would hold it, in both formats, for the
    // scene ("clipboard") and for run --out DIR (clipboard.png, clipboard.svg).
    struct CClipboard {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> png;
        std::vector<std::uint8_t> svg;
    };
    bool CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight) override;
    std::optional<CClipboard> m_clipboard;

    // The control's about box, answered and recorded like a dialog (cli/OffscreenAbout.cpp).
    void RunAboutBox();
    // Data download (cli/OffscreenDownload.cpp), its messages recorded like the others. The
    // document address is set by @document.
    bool DownloadDataFile(const std::string& url, std::string& localPath) override;
    void DiscardDownloadedFile(const std::string& localPath) override;
    CDataDownloader& Downloader();

    void QueueAnswer(CDialogAnswer answer) { m_answers.push_back(std::move(answer)); }
    // The first error a dialog met since the last call, if any.
    std::optional<CScriptError> TakeDialogError();

    void Resize(int width, int height) { m_size = {width, height}; }
    // The measurer the chart of this window is made with (CChartWnd(&svc, &svc.TextMeasurer())).
    ITextMeasurer& TextMeasurer() { return m_measurer; }
    bool IsEditorShown() const { return m_bEditorShown; }

    SIZE m_size;
    bool m_bCaptured = false;
    CursorKind m_cursor = CursorKind::Arrow;
    std::vector<CRecordedMessage> m_messages;
    CRecordedMenu m_lastMenu;
    bool m_bEditorShown = false;
    std::string m_editorText;
    RECT m_rcEditor{0, 0, 0, 0};
    // The read-out of the last @hover; none before one, or when it found nothing.
    std::optional<std::string> m_tooltip;

    FormatDialogFactory m_dialogFactory = CreateDefaultFormatDialog;
    bool m_bGrabDialogs = false;  // keep a picture of each dialog as it opened
    std::deque<CDialogAnswer> m_answers;
    std::vector<CRecordedDialog> m_dialogs;
    std::optional<CScriptError> m_dialogError;
    std::unique_ptr<CDataDownloader> m_pDownloader;  // made on first use

private:
    CQtTextMeasurer m_measurer;

    // Applies the answer's pairs through the dialog's widgets; false (error set) on the first
    // value the dialog refuses.
    bool ApplyAnswer(IAnswerableDialog& dlg, const CDialogAnswer& answer,
                     const std::string& caption);
    // Takes the first queued answer for a dialog of that caption ("file" for file dialogs);
    // false when none is queued or (with the error set) when it answers another dialog.
    bool TakeAnswer(const std::string& caption, CDialogAnswer& answer);
    void SetDialogError(int line, const std::string& reason);
    // Shows dlg offscreen, records it into rec and answers it from the queue: the values, then
    // its closing button. True when it closed with OK.
    bool AnswerDialog(IAnswerableDialog& dlg, CRecordedDialog& rec);
    // Takes the answer of a file-like dialog ("file", "print", "preview") and records it.
    bool TakeFileAnswer(const std::string& caption, const std::vector<std::string>& filters,
                        std::string& path);
};
