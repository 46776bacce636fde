// The offscreen window's chart wizard and chart options: shown without a screen, answered from
// the script's queue through their widgets, recorded for the scene.
#include <QCoreApplication>

#include <algorithm>
#include <set>

#include "cli/Offscreen.h"
#include "engine/window/ChartOptions.h"
#include "ui/dialogs/ChartOptionDialog.h"
#include "ui/dialogs/ChartTypePage.h"
#include "ui/dialogs/ChartWizardDialog.h"

namespace {

// Copies what the options dialog's preview chart shows: its type, show flags and three titles, and
// the element kinds of its layers. The kinds pass through a std::set, so they come out sorted with
// no repeats. For example, layers of kinds 3, 1, 3 record [1, 3].
CRecordedPreview PreviewOf(CChartWnd& preview)
{
    CRecordedPreview p;
    p.chartType = preview.GetChartType();
    p.show = preview.GetShow();
    p.chartTitle = preview.GetChartTitle();
    p.valueTitle = preview.GetDataAxisLabel();
    p.categoryTitle = preview.GetSortAxisLabel();
    std::set<int> kinds;
    for (CChartEntity* e : preview.GetLayers()) kinds.insert(e->GetElementKind());
    p.kinds.assign(kinds.begin(), kinds.end());
    return p;
}

}  // namespace

// Hands each key and value to the dialog in order. The first refusal records an error against the
// @answer's line, naming the caption, pair and reason, and returns at once. Pairs applied before
// it stay applied; later pairs are never tried.
bool COffscreenServices::ApplyAnswer(IAnswerableDialog& dlg, const CDialogAnswer& answer,
                                     const std::string& caption)
{
    for (const auto& [key, value] : answer.pairs) {
        std::string why;
        if (!dlg.Answer(key, value, why)) {
            SetDialogError(answer.line,
                           "dialog \"" + caption + "\": " + key + "=" + value + ": " + why);
            return false;
        }
    }
    return true;
}

int COffscreenServices::RunChartWizard(int nChartType, int& nChosenType)
{
    // Once a dialog error is pending, later dialogs return cancel without opening, so the run
    // reports only the first failure.
    if (m_dialogError) return kIdCancel;
    CDlg_ChartWizard dlg(nChartType);
    CRecordedDialog rec = OpenDialog(dlg, m_bGrabDialogs);
    rec.shown.emplace_back("description", dlg.Page()->Description());

    CDialogAnswer answer;
    // Short-circuits: with no queued answer, a refused pair or an answer that is not ok, the
    // wizard ends as a cancel.
    bool ok = TakeAnswer(rec.caption, answer) && ApplyAnswer(dlg, answer, rec.caption) && answer.ok;
    int nResult = kIdCancel;
    if (ok) {
        if (answer.closing == "next")
            dlg.PressNext();
        else
            dlg.PressOk();
        // Lets the press take effect before the result is read.
        QCoreApplication::processEvents();
        nResult = dlg.result();
        // Any result other than OK or Next is folded into cancel.
        if (nResult != kIdOk && nResult != kIdWizardNext) nResult = kIdCancel;
    }
    // Presses Cancel only when the dialog is still open, so the failure paths close it too.
    if (nResult == kIdCancel && dlg.isVisible()) dlg.PressCancel();
    QCoreApplication::processEvents();
    // On cancel nChosenType keeps the caller's value.
    if (nResult != kIdCancel) nChosenType = dlg.ChosenType();
    rec.ok = nResult != kIdCancel;
    rec.closing = nResult == kIdOk ? "finish" : nResult == kIdWizardNext ? "next" : "cancel";
    m_dialogs.push_back(std::move(rec));
    return nResult;
}

int COffscreenServices::RunChartOptions(CChartOptions& opts)
{
    if (m_dialogError) return kIdCancel;
    CDlg_ChartOption dlg(opts);
    CRecordedDialog rec = OpenDialog(dlg, m_bGrabDialogs);

    CDialogAnswer answer;
    bool ok = TakeAnswer(rec.caption, answer);
    // An ok answer must close with "ok", since this dialog has no Next step.
    if (ok && answer.ok && answer.closing != "ok") {
        SetDialogError(answer.line, "dialog \"" + rec.caption +
                                        "\" closes with ok or cancel, not " + answer.closing);
        ok = false;
    }
    // Set, then closed: a cancel leaves the chart alone, the preview shows what was set.
    if (ok) ok = ApplyAnswer(dlg, answer, rec.caption) && answer.ok;
    if (ok) {
        dlg.PressOk();
        QCoreApplication::processEvents();
        // Counts as accepted only if pressing OK both closed the dialog and set Accepted; a dialog
        // that stays open after OK is treated as a cancel.
        ok = !dlg.isVisible() && dlg.result() == QDialog::Accepted;
    }
    if (!ok && dlg.isVisible()) dlg.PressCancel();
    QCoreApplication::processEvents();
    rec.ok = ok;
    rec.hasPreview = true;
    // The preview is recorded even after a cancel.
    rec.preview = PreviewOf(opts.Preview());
    m_dialogs.push_back(std::move(rec));
    return ok ? kIdOk : kIdCancel;
}
