// The window's keyboard: the keys after the undo keys, each acting on the selection as the mouse
// gesture or menu item it stands for does.
#include "engine/charts/ChartHandler.h"
#include "engine/host/ChartInput.h"
#include "engine/host/Menus.h"
#include "engine/window/ChartWnd.h"

namespace {

constexpr UINT kVkC = 'C';

// Shift+Up and Shift+Down step by a tenth of the unit.
constexpr double kFineStep = 0.1;

}  // namespace

bool CChartWnd::OnNavigationKey(UINT nKey, bool bShift, bool bControl)
{
    // An open edit has the keys to itself: its editor takes them (Esc cancels it there).
    if (m_pEditEntity) return false;
    if (bControl) return !bShift && nKey == kVkC && CopyPicture();

    CChartHandler* h = GetChartHandler();
    if (!h) return false;
    // A command may rebuild the chart and replace the handler: nothing uses h after one.
    switch (nKey) {
    case kVkTab:
        return h->SelectNextElement(bShift);
    case kVkRight:
    case kVkLeft:
        return !bShift && h->SelectNextPoint(nKey == kVkLeft);
    case kVkUp:
    case kVkDown:
        return h->StepSelectedValue((nKey == kVkUp ? 1.0 : -1.0) * (bShift ? kFineStep : 1.0));
    case kVkReturn:
    case kVkDelete: {
        if (bShift) return false;
        const int nCommand = h->SelectionMenuCommand(nKey == kVkReturn ? 0 : kCmdClear);
        if (nCommand == 0) return false;
        OnCommand(nCommand);
        return true;
    }
    case kVkF2:
        return !bShift && h->EditSelectedTitle();
    case kVkEscape:
        return !bShift && h->SelectWholeSeries();
    case kVkF10:
    case kVkApps:
        if (bShift != (nKey == kVkF10)) return false;
        h->OpenContextMenuAtSelection();
        return true;
    default:
        return false;
    }
}

void CChartWnd::OnFocusChanged(bool bFocused)
{
    const bool bShown = ShowsFocusMark();
    m_bFocused = bFocused;
    if (bFocused) m_bKeyboardCue = true;
    if (ShowsFocusMark() != bShown) InvalidateSelection(false);
}

void CChartWnd::SetKeyboardCue(bool bOn)
{
    const bool bShown = ShowsFocusMark();
    m_bKeyboardCue = bOn;
    if (ShowsFocusMark() != bShown) InvalidateSelection(false);
}

bool CChartWnd::CopyPicture()
{
    const RECT rc = GetClientRect();
    const int nWidth = rc.right - rc.left;
    const int nHeight = rc.bottom - rc.top;
    if (nWidth <= 0 || nHeight <= 0) return false;
    Outputs().CopyPictureToClipboard(*this, nWidth, nHeight);
    return true;
}
