// The command line's window: a fixed-size offscreen client area whose message boxes are answered
// OK, printed on standard error and recorded, and whose context menus are recorded and closed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/window/WindowServices.h"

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
    void Invalidate(bool) override {}
    SIZE GetClientSize() const override { return m_size; }
    void SetCapture() override { m_bCaptured = true; }
    void ReleaseCapture() override { m_bCaptured = false; }
    void SetCursor(CursorKind kind) override { m_cursor = kind; }
    int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) override;
    int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) override;

    void ShowInplaceEditor(const RECT& rcEditor, const LOGFONT& font,
                           const std::string& text) override;
    std::optional<std::string> GetInplaceEditorText() const override;
    void SetInplaceEditorText(const std::string& text) override { m_editorText = text; }
    void HideInplaceEditor() override { m_bEditorShown = false; }

    void Resize(int width, int height) { m_size = {width, height}; }
    bool IsEditorShown() const { return m_bEditorShown; }

    SIZE m_size;
    bool m_bCaptured = false;
    CursorKind m_cursor = CursorKind::Arrow;
    std::vector<CRecordedMessage> m_messages;
    CRecordedMenu m_lastMenu;
    bool m_bEditorShown = false;
    std::string m_editorText;
    RECT m_rcEditor{0, 0, 0, 0};
};
