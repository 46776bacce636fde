/*
 * Stands in for the screen's message boxes, popup menus and in-place editor by recording what
 * would have been shown. Message text goes to standard error and to m_messages, menus to
 * m_lastMenu, and the editor's rectangle and text to their fields.
 */
#include "cli/Offscreen.h"

#include <cstdio>

int COffscreenServices::MessageBox(const std::string& text, const std::string& caption, unsigned,
                                   bool)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    m_messages.push_back({caption, text});
    // Each message box reports OK, whatever buttons its type asks for.
    return kIdOk;
}

int COffscreenServices::TrackPopupMenu(int nMenuId, POINT, unsigned)
{
    m_lastMenu.resource = nMenuId;
    m_lastMenu.valid = true;
    // A bare TrackPopupMenu records no items; ShowContextMenu adds them after calling it.
    m_lastMenu.items.clear();
    return 0;  // closed without a choice; @command sends one
}

int COffscreenServices::ShowContextMenu(const CPopupMenu& menu, POINT ptClient)
{
    TrackPopupMenu(menu.resource, ptClient, 0);
    for (const auto& item : menu.items)
        if (!item.separator) m_lastMenu.items.push_back({item.id, item.text, item.enabled});
    return 0;
}

void COffscreenServices::ShowInplaceEditor(const RECT& rcEditor, const LOGFONT&,
                                           const std::string& text)
{
    m_rcEditor = rcEditor;
    m_editorText = text;
    m_bEditorShown = true;
}

std::optional<std::string> COffscreenServices::GetInplaceEditorText() const
{
    // After HideInplaceEditor this returns none, though m_editorText keeps the last text.
    if (!m_bEditorShown) return std::nullopt;
    return m_editorText;
}
