/*
 * Hosts the gallery page in a fixed-size wizard dialog built from a template and exposes it to
 * answer-driven runs. InitDialog creates the page lazily, the first time the dialog is shown, run
 * modally or answered, and hands it the initial type first. Each of the three live buttons commits
 * the page and then closes with its own result. DoModal folds any other result into kIdCancel, and
 * ExecChartWizard copies the chosen type out only for kIdOk and kIdWizardNext.
 */
#include "ui/dialogs/ChartWizardDialog.h"

#include <QPushButton>

#include "engine/host/WindowServices.h"
#include "platform/qt_fonts.h"
#include "ui/dialogs/AnswerDriver.h"
#include "ui/dialogs/ChartTypePage.h"
#include "ui/dialogs/DialogResources.h"

namespace {

// The family list's entry and the subtype button, numbered from 1; the buttons a family does not
// have are hidden.
const CAnswerKey kWizardKeys[] = {
    {.pszKey = "family"},
    {.pszKey = "subtype",
     .nMin = 1,
     .pszUnavailable = "subtype {value} is not offered for this family"},
};

// The answer table over kWizardKeys; its text, with a {key} placeholder, is the error for a key
// not in the list.
const CAnswerTable kWizardAnswers{kWizardKeys, "no key \"{key}\" in this dialog"};

}  // namespace

CDlg_ChartWizard::CDlg_ChartWizard(int nChartType, QWidget* pParent)
    : QDialog(pParent),
      m_pSheet(std::make_unique<CSht_SheetContainer>()),
      m_nInitialType(nChartType)
{
    InstallFontSubstitutions();
    if (const CDialogTemplate* tmpl = FindDialogTemplate(kDlgChartWizard))
        m_controls = BuildDialogControls(*tmpl, this);
    // Fixes the dialog at the size it had once the template's controls were built, so the user
    // cannot resize it.
    setFixedSize(size());
    // There is no step before the gallery, so Back stays disabled for the dialog's whole life.
    BackButton()->setEnabled(false);
    connect(FinishButton(), &QPushButton::clicked, this, [this] { Close(kIdOk); });
    connect(CancelButton(), &QPushButton::clicked, this, [this] { Close(kIdCancel); });
    // Next closes the dialog too, with its own result, so the caller can tell it apart from
    // Finish.
    connect(NextButton(), &QPushButton::clicked, this, [this] { Close(kIdWizardNext); });
}

CDlg_ChartWizard::~CDlg_ChartWizard() = default;

QPushButton* CDlg_ChartWizard::FinishButton() const
{
    return m_controls.Get<QPushButton>(kIdcOk);
}

QPushButton* CDlg_ChartWizard::CancelButton() const
{
    return m_controls.Get<QPushButton>(kIdcCancel);
}

QPushButton* CDlg_ChartWizard::NextButton() const
{
    return m_controls.Get<QPushButton>(kIdcWizardNext);
}

QPushButton* CDlg_ChartWizard::BackButton() const
{
    return m_controls.Get<QPushButton>(kIdcWizardBack);
}

QWidget* CDlg_ChartWizard::Placeholder() const
{
    return m_controls.Find(kIdcWizardPlaceholder);
}

void CDlg_ChartWizard::InitDialog()
{
    // The guard makes the later calls from setVisible, DoModal and Answer harmless, so whichever
    // comes first creates the single page.
    if (m_bInitialised) return;
    m_bInitialised = true;
    auto page = std::make_unique<CPage_ChartType>();
    // The type is set before the sheet takes the page, so it is already in place when the page
    // initialises and locates its family.
    page->m_nChartType = m_nInitialType;
    m_pPage = page.get();
    m_pSheet->AddPage(std::move(page));
    QWidget* placeholder = Placeholder();
    // Without a placeholder the sheet covers the dialog's whole client rectangle.
    m_pSheet->Create(this, placeholder ? placeholder->geometry() : rect());
}

void CDlg_ChartWizard::setVisible(bool bVisible)
{
    // The page must exist before the base class shows the dialog, and hiding never touches it.
    if (bVisible) InitDialog();
    QDialog::setVisible(bVisible);
}

int CDlg_ChartWizard::DoModal()
{
    InitDialog();
    const int nResult = exec();
    // Esc and the window's close box reject with 0.
    return nResult == kIdOk || nResult == kIdWizardNext ? nResult : kIdCancel;
}

void CDlg_ChartWizard::Close(int nResult)
{
    // The page commits as it goes, so the caller finds the last choice.
    if (m_pPage) m_pPage->Commit();
    // Ends exec with nResult, which DoModal then filters.
    done(nResult);
}

int CDlg_ChartWizard::ChosenType() const
{
    // Before InitDialog there is no page, so the type passed to the constructor is reported
    // unchanged.
    return m_pPage ? m_pPage->m_nChartType : m_nInitialType;
}

// ---- Answers ---------------------------------------------------------------------------------------

std::string CDlg_ChartWizard::Caption() const
{
    return windowTitle().toStdString();
}

std::vector<std::string> CDlg_ChartWizard::TabCaptions() const
{
    std::vector<std::string> captions;
    for (int i = 0; i < m_pSheet->count(); ++i)
        captions.push_back(m_pSheet->tabText(i).toStdString());
    return captions;
}

std::vector<std::pair<std::string, std::string>> CDlg_ChartWizard::Values() const
{
    return ShownValues(*this, kWizardAnswers);
}

bool CDlg_ChartWizard::Answer(const std::string& key, const std::string& value, std::string& error)
{
    // The page is created first so the answer has a list and buttons to act on.
    InitDialog();
    return SetAnswer(*this, kWizardAnswers, key, value, error);
}

void CDlg_ChartWizard::PressOk()
{
    // Clicking the button runs the same connection as a user click, so the page commits before the
    // dialog closes.
    FinishButton()->click();
}

void CDlg_ChartWizard::PressCancel()
{
    CancelButton()->click();
}

void CDlg_ChartWizard::PressNext()
{
    NextButton()->click();
}

int ExecChartWizard(int nChartType, int& nChosenType, QWidget* pParent)
{
    CDlg_ChartWizard dlg(nChartType, pParent);
    dlg.setWindowModality(Qt::ApplicationModal);
    const int nResult = dlg.DoModal();
    if (nResult == kIdOk || nResult == kIdWizardNext) {
        // The dialog still lives on the stack here, so its page's committed type can be read.
        nChosenType = dlg.ChosenType();
        return nResult;
    }
    // On cancel nChosenType is left as the caller passed it.
    return kIdCancel;
}
