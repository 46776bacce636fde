// The offscreen window's dialogs: shown without a screen, answered from the script's queue,
// recorded for the scene.
#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QPixmap>

#include "cli/Offscreen.h"
#include "platform/text_translator.h"
#include "ui/dialogs/AnswerableDialog.h"

CRecordedDialog OpenDialog(IAnswerableDialog& dlg, bool bGrab)
{
    QDialog& q = dlg.Dialog();
    q.show();
    QCoreApplication::processEvents();
    CRecordedDialog rec;
    rec.caption = dlg.Caption();
    rec.tabs = dlg.TabCaptions();
    rec.shown = dlg.Values();
    if (bGrab) {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        if (q.grab().save(&buffer, "PNG")) rec.png.assign(data.begin(), data.end());
    }
    return rec;
}

std::optional<CScriptError> COffscreenServices::TakeDialogError()
{
    std::optional<CScriptError> err;
    err.swap(m_dialogError);
    return err;
}

void COffscreenServices::SetDialogError(int line, const std::string& reason)
{
    if (!m_dialogError) m_dialogError = CScriptError{line, reason};
}

bool COffscreenServices::TakeAnswer(const std::string& caption, CDialogAnswer& answer)
{
    if (m_answers.empty()) return false;
    answer = std::move(m_answers.front());
    m_answers.pop_front();
    // A script names a dialog by its source caption in any language, or by the caption shown.
    if (answer.caption != caption &&
        TranslateText(trctx::kDialogs, answer.caption.c_str()) != caption) {
        SetDialogError(answer.line,
                       "dialog \"" + answer.caption + "\" expected, \"" + caption + "\" opened");
        return false;
    }
    return true;
}

int COffscreenServices::RunFormatDialog(const CFormatTransfer& in, CFormatResult& out)
{
    // After an error the run stops at the end of the statement: what else opens is cancelled.
    if (m_dialogError) return kIdCancel;
    std::unique_ptr<IFormatDialog> dlg = m_dialogFactory ? m_dialogFactory(in) : nullptr;
    if (!dlg) return kIdCancel;
    CRecordedDialog rec;
    const bool ok = AnswerDialog(*dlg, rec);
    if (ok) dlg->ReadResult(out);
    m_dialogs.push_back(std::move(rec));
    return ok ? kIdOk : kIdCancel;
}

bool COffscreenServices::GetOpenFilePath(const std::vector<std::string>& filters, std::string& path)
{
    if (m_dialogError) return false;
    CRecordedDialog rec;
    rec.file = true;
    rec.caption = "file";
    rec.filters = filters;
    CDialogAnswer answer;
    const bool ok = TakeAnswer(rec.caption, answer) && answer.ok;
    if (ok) rec.path = path = answer.path;
    rec.ok = ok;
    m_dialogs.push_back(std::move(rec));
    return ok;
}
