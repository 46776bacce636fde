// The offscreen window's about box: shown without a screen, closed by the script's answer (or
// at once when none is queued), recorded for the scene.
#include "cli/Offscreen.h"
#include "ui/dialogs/AboutBox.h"

void COffscreenServices::RunAboutBox()
{
    if (m_dialogError) return;
    CDlg_AboutBox box;
    CRecordedDialog rec;
    AnswerDialog(box, rec);
    m_dialogs.push_back(std::move(rec));
}
