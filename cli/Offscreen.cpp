#include "cli/Offscreen.h"

#include <cstdio>

int COffscreenServices::MessageBox(const std::string& text, const std::string& caption, unsigned, bool)
{
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    m_messages.push_back({caption, text});
    return kIdOk;
}

int COffscreenServices::TrackPopupMenu(int nMenuId, POINT, unsigned)
{
    m_lastMenu.resource = nMenuId;
    m_lastMenu.valid = true;
    return 0; // closed without a choice; @command sends one
}
