// The command line's window: a fixed-size offscreen client area whose message boxes are answered
// OK, printed on standard error and recorded, and whose context menus are recorded and closed.
#pragma once

#include <string>
#include <vector>

#include "engine/window/WindowServices.h"

struct CRecordedMessage
{
    std::string caption;
    std::string text;
};

struct CRecordedMenuItem
{
    int id = 0;
    std::string text;
    bool enabled = true;
};

struct CRecordedMenu
{
    int resource = 0;
    bool valid = false;
    std::vector<CRecordedMenuItem> items; // separators omitted
};

class COffscreenServices : public IWindowServices
{
public:
    COffscreenServices(int width, int height) : m_size{width, height} {}

    int MessageBox(const std::string& text, const std::string& caption, unsigned type, bool bOwned) override;
    void Invalidate(bool) override {}
    SIZE GetClientSize() const override { return m_size; }
    void SetCapture() override { m_bCaptured = true; }
    void ReleaseCapture() override { m_bCaptured = false; }
    void SetCursor(CursorKind kind) override { m_cursor = kind; }
    int TrackPopupMenu(int nMenuId, POINT ptClient, unsigned flags) override;
    int ShowContextMenu(const CPopupMenu& menu, POINT ptClient) override;

    void Resize(int width, int height) { m_size = {width, height}; }

    SIZE m_size;
    bool m_bCaptured = false;
    CursorKind m_cursor = CursorKind::Arrow;
    std::vector<CRecordedMessage> m_messages;
    CRecordedMenu m_lastMenu;
};
