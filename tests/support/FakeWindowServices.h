// Scripted window services for engine tests: records every request and answers message boxes
// and menus from queues (OK and "dismissed" when the queues are empty).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/window/WindowServices.h"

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

    // ---- Record -------------------------------------------------------------------------------
    std::vector<MessageBoxCall> messageBoxes;
    std::vector<bool> invalidations;  // bErase of every Invalidate
    int captureCount = 0;
    int releaseCount = 0;
    bool captured = false;
    std::vector<CursorKind> cursors;
    std::vector<MenuCall> menus;
    std::vector<std::string> downloads;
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

    int MessageBox(const std::string& text, const std::string& caption, unsigned type,
                   bool bOwned) override
    {
        messageBoxes.push_back({text, caption, type, bOwned});
        if (messageBoxAnswers.empty())
            return kIdOk;
        const int answer = messageBoxAnswers.front();
        messageBoxAnswers.pop_front();
        return answer;
    }
    void Invalidate(bool bErase) override { invalidations.push_back(bErase); }
    SIZE GetClientSize() const override { return clientSize; }
    void SetCapture() override
    {
        ++captureCount;
        captured = true;
    }
    void ReleaseCapture() override
    {
        ++releaseCount;
        captured = false;
    }
    void SetCursor(CursorKind kind) override { cursors.push_back(kind); }
    int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) override
    {
        menus.push_back({nMenuId, ptClient, flags, {}});
        if (menuAnswers.empty())
            return 0;
        const int answer = menuAnswers.front();
        menuAnswers.pop_front();
        return answer;
    }
    int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) override
    {
        const int answer = TrackPopupMenu(menu.resource, ptClient, 0);
        menus.back().items = menu.items;
        return answer;
    }
    bool DownloadDataFile(const std::string& url, std::string& localPath) override
    {
        downloads.push_back(url);
        if (downloadResult)
            localPath = downloadPath;
        return downloadResult;
    }

    void UpdateWindow() override { ++updateWindowCount; }
    void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                           const std::string& text) override
    {
        editorShows.push_back({rcEditor, font, text});
        editorVisible = true;
        editorText = text;
    }
    std::optional<std::string> GetInplaceEditorText() const override { return editorText; }
    void SetInplaceEditorText(const std::string& text) override { editorText = text; }
    void HideInplaceEditor() override
    {
        ++editorHides;
        editorVisible = false;
    }
    CDeviceContext* GetClientDC() override { return clientDC; }
    void ReleaseClientDC(CDeviceContext* pDC) override
    {
        if (pDC)
            ++clientDCReleases;
    }

    // ---- Helpers ------------------------------------------------------------------------------
    const MessageBoxCall* LastMessageBox() const
    {
        return messageBoxes.empty() ? nullptr : &messageBoxes.back();
    }
    void Clear()
    {
        messageBoxes.clear();
        invalidations.clear();
        cursors.clear();
        menus.clear();
        downloads.clear();
        captureCount = releaseCount = 0;
        editorShows.clear();
        editorHides = updateWindowCount = clientDCReleases = 0;
    }
};
