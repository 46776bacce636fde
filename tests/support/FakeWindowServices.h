// Scripted window services for engine tests: records every request and answers message boxes
// and menus from queues (OK and "dismissed" when the queues are empty).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/WindowServices.h"
#include "engine/window/ChartOptions.h"

class FakeWindowServices : public IWindowServices {
public:
    struct MessageBoxCall {
        std::string text;
        std::string caption;
        unsigned type;
        bool bOwned;
    };
    struct MenuCall {
        int nMenuId;
        POINT pt;
        unsigned flags;
        std::vector<CPopupMenuItem> items;  // filled by ShowContextMenu
    };

    // ---- Script -------------------------------------------------------------------------------
    SIZE clientSize{0, 0};
    std::deque<int> messageBoxAnswers;  // next answers of MessageBox (kIdOk when empty)
    std::deque<int> menuAnswers;        // next commands of TrackPopupMenu (0 when empty)
    // Downloads: when downloadResult is true, DownloadDataFile answers downloadPath.
    bool downloadResult = false;
    std::string downloadPath;

    // Format dialogs: the next answers (Cancel when empty); kIdOk answers give their values.
    struct FormatAnswer {
        int result = kIdOk;
        CFormatResult values;
    };
    std::deque<FormatAnswer> formatAnswers;
    // File dialogs: the next chosen paths (nullopt: Cancel; Cancel when empty).
    std::deque<std::optional<std::string>> fileAnswers;
    // Chart wizard: the next closings with the gallery's choice (Cancel when empty).
    struct WizardAnswer {
        int result = kIdOk;
        int nChosenType = 1;
    };
    std::deque<WizardAnswer> wizardAnswers;
    // Chart options: the next closings (Cancel when empty); act runs on the open dialog first,
    // as the user's work on the pages.
    struct OptionsAnswer {
        int result = kIdOk;
        std::function<void(CChartOptions&)> act;
    };
    std::deque<OptionsAnswer> optionsAnswers;

    // ---- Record -------------------------------------------------------------------------------
    std::vector<CFormatTransfer> formatDialogs;         // what every format dialog was seeded with
    std::vector<std::vector<std::string>> fileDialogs;  // the filters of every file dialog
    std::vector<int> wizardTypes;                       // the chart type every wizard opened on
    // Every options dialog as it opened: its chart type, pages and fields, and its preview's
    // flags and titles.
    struct OptionsOpened {
        int nChartType = 0;
        std::vector<EOptionPage> pages;
        COptionFields fields;
        DWORD previewShow = 0;
        std::string previewChartTitle;
        int previewType = 0;
    };
    std::vector<OptionsOpened> optionsDialogs;
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<bool> invalidations;  // bErase of every Invalidate
    int captureCount = 0;
    int releaseCount = 0;
    bool captured = false;
    std::vector<CursorKind> cursors;
    std::vector<MenuCall> menus;
    std::vector<std::string> downloads;
    std::vector<std::string> discardedDownloads;  // files handed back once read
    // In-place editor: what was shown, and the text "typed" since (editorText).
    struct EditorShow {
        RECT rc;
        LOGFONT font;
        std::string text;
    };
    std::vector<EditorShow> editorShows;
    bool editorVisible = false;
    std::string editorText;
    int editorHides = 0;
    int updateWindowCount = 0;
    // Immediate drawing: a recording DC set by the test (null: none) and its uses.
    CDeviceContext* clientDC = nullptr;
    int clientDCReleases = 0;

    // ---- IChartSurface ------------------------------------------------------------------------
    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override;
    void Invalidate(bool bErase) override;
    // Recorded as a whole repaint: the tests count repaints, not what they cover.
    void InvalidateSelection(bool bErase) override { Invalidate(bErase); }
    // The change notices, in order.
    std::vector<EChartChange> notices;
    void Notify(EChartChange kind) override { notices.push_back(kind); }
    SIZE GetClientSize() const override;
    void SetCapture() override;
    void ReleaseCapture() override;
    void SetCursor(CursorKind kind) override;
    int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) override;
    int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) override;
    bool DownloadDataFile(const std::string& url, std::string& localPath) override;
    void DiscardDownloadedFile(const std::string& localPath) override
    {
        discardedDownloads.push_back(localPath);
    }
    int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) override;
    bool GetOpenFilePath(const std::vector<std::string>& filters, std::string& path) override;
    int RunChartWizard(int nChartType, int& nChosenType) override;
    // Opens the dialog (its preview built), records it, runs the answer's act and closes.
    int RunChartOptions(CChartOptions& opts) override;
    void UpdateWindow() override;
    void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                           const std::string& text) override;
    std::optional<std::string> GetInplaceEditorText() const override;
    void SetInplaceEditorText(const std::string& text) override;
    void HideInplaceEditor() override;
    CDeviceContext* GetClientDC() override;
    void ReleaseClientDC(CDeviceContext* pDC) override;

    // ---- Picture export and printing ----------------------------------------------------------
    // Picture-size dialog: the next answers (nullopt: Cancel; Cancel when empty).
    std::deque<std::optional<std::pair<int, int>>> pictureSizeAnswers;
    // Save As: the next chosen paths (nullopt: Cancel; Cancel when empty).
    std::deque<std::optional<std::string>> saveAnswers;
    // What WritePictureFile does with the window laid out for the picture; null: answers
    // writeResult.
    std::function<bool(const std::string&, CChartWnd&, int, int)> onWritePicture;
    bool writeResult = true;
    // Printing and preview: called with the window when set.
    std::function<void(CChartWnd&)> onPrint;
    std::function<void(CChartWnd&)> onPreview;

    struct SaveDialogCall {
        std::vector<std::string> filters;
        std::string defExt;
        std::string defName;
    };
    struct PictureWrite {
        std::string path;
        int nWidth;
        int nHeight;
        int nSelected;  // entities selected while the picture was written
    };
    int pictureSizeDialogs = 0;
    std::vector<SaveDialogCall> saveDialogs;
    std::vector<PictureWrite> pictureWrites;
    int prints = 0;
    int previews = 0;

    int RunPictureSizeDialog(int& nWidth, int& nHeight) override;
    bool GetSaveFilePath(const std::vector<std::string>& filters, const std::string& defExt,
                         const std::string& defName, std::string& path) override;
    bool WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                          int nHeight) override;
    // Copies asked for (the picture's size each time); answered copyResult.
    std::vector<std::pair<int, int>> clipboardCopies;
    bool copyResult = true;
    bool CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight) override;
    void PrintPreview(CChartWnd& wnd) override;
    void PrintChart(CChartWnd& wnd) override;

    // ---- Helpers ------------------------------------------------------------------------------
    const MessageBoxCall* LastMessageBox() const;
    // Forgets the record (not the script).
    void Clear();
};
