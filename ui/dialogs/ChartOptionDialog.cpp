/*
 * Runs the chart-options dialog. The constructor builds the template's controls and wires OK and
 * Cancel. InitDialog runs once, on the first show, DoModal or Answer; it fills a property sheet
 * with one page for each option page the chart type offers and puts a live CChartPreview beside
 * it. Answers go through the shared answer driver, which brings each key's page forward first. OK
 * commits typed titles before accepting. The pages point into the options, so the sheet is
 * destroyed ahead of the dialog's children.
 */
#include "ui/dialogs/ChartOptionDialog.h"

#include <QPushButton>

#include "engine/host/WindowServices.h"
#include "engine/window/ChartOptions.h"
#include "platform/qt_fonts.h"
#include "ui/dialogs/AnswerDriver.h"
#include "ui/dialogs/ChartPreview.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/OptionPages.h"

namespace {

// The pages' keys in order; a chart type has those of the pages it offers.
constexpr const char* kTitleOff = "{key} is disabled for this chart type";
// Only keys whose controls the created pages have are answerable. The three title fields report
// kTitleOff when they are disabled.
const CAnswerKey kOptionKeys[] = {
    {.pszKey = "chartTitle", .pszUnavailable = kTitleOff},
    {.pszKey = "categoryTitle", .pszUnavailable = kTitleOff},
    {.pszKey = "valueTitle", .pszUnavailable = kTitleOff},
    {.pszKey = "categoryAxis"},
    {.pszKey = "valueAxis"},
    {.pszKey = "valueGridlines"},
    {.pszKey = "categoryGridlines"},
    {.pszKey = "legend"},
    {.pszKey = "dataLabels"},  // the radio buttons "无" and "显示值"
};

// A key's page comes forward before its control is set, as a user would get to it.
const CAnswerTable kOptionAnswers{kOptionKeys, "no key \"{key}\" in this dialog", true};

}  // namespace

CDlg_ChartOption::CDlg_ChartOption(CChartOptions& options, QWidget* pParent)
    : QDialog(pParent),
      m_options(options),
      m_pSheet(std::make_unique<CSht_SheetContainer>())
{
    InstallFontSubstitutions();
    if (const CDialogTemplate* tmpl = FindDialogTemplate(kDlgChartOption))
        m_controls = BuildDialogControls(*tmpl, this);
    // Fixes the size the template gave. InitDialog widens it later, and only by a tab overflow.
    setFixedSize(size());
    connect(OkButton(), &QPushButton::clicked, this, [this] {
        // Committing before accept lets a title that was typed but not yet left reach the options
        // before the dialog closes.
        m_options.CommitTypedTitles();
        accept();
    });
    connect(CancelButton(), &QPushButton::clicked, this, &QDialog::reject);
}

CDlg_ChartOption::~CDlg_ChartOption()
{
    // The pages point into the options; they go first, the preview with the dialog's children.
    m_pSheet.reset();
}

QPushButton* CDlg_ChartOption::OkButton() const
{
    return m_controls.Get<QPushButton>(kIdcOk);
}

QPushButton* CDlg_ChartOption::CancelButton() const
{
    return m_controls.Get<QPushButton>(kIdcCancel);
}

void CDlg_ChartOption::InitDialog()
{
    // setVisible, DoModal and Answer all call this, and the pages must be built only once.
    if (m_bInitialised) return;
    m_bInitialised = true;
    // Pages are added in the order GetPages gives. Each typed pointer is kept for the accessors
    // while the sheet takes ownership, and the pointer of a page type that is not offered stays
    // null.
    for (EOptionPage page : m_options.GetPages()) {
        std::unique_ptr<CPropertyPage> p;
        switch (page) {
        case EOptionPage::kTitle:
            p = std::make_unique<CPage_Option_Title>(&m_options);
            m_pTitle = static_cast<CPage_Option_Title*>(p.get());
            break;
        case EOptionPage::kAxis:
            p = std::make_unique<CPage_Option_Axis>(&m_options);
            m_pAxis = static_cast<CPage_Option_Axis*>(p.get());
            break;
        case EOptionPage::kGridLine:
            p = std::make_unique<CPage_Option_GridLine>(&m_options);
            m_pGrid = static_cast<CPage_Option_GridLine*>(p.get());
            break;
        case EOptionPage::kLegend:
            p = std::make_unique<CPage_Option_Legend>(&m_options);
            m_pLegend = static_cast<CPage_Option_Legend*>(p.get());
            break;
        case EOptionPage::kDataSign:
            p = std::make_unique<CPage_Option_DataSign>(&m_options);
            m_pDataSign = static_cast<CPage_Option_DataSign*>(p.get());
            break;
        }
        m_pSheet->AddPage(std::move(p));
    }
    QWidget* pages = m_controls.Find(kIdcOptionPages);
    // Without the kIdcOptionPages placeholder, the sheet covers the whole dialog.
    m_pSheet->Create(this, pages ? pages->geometry() : rect());

    QWidget* place = m_controls.Find(kIdcOptionPreview);
    // Tabs that would not fit (a translation longer than the source texts) widen the sheet, and
    // the preview and the buttons move right by as much.
    if (const int nExtra = m_pSheet->TabOverflow(); nExtra > 0) {
        m_pSheet->resize(m_pSheet->width() + nExtra, m_pSheet->height());
        for (QWidget* w :
             {place, static_cast<QWidget*>(OkButton()), static_cast<QWidget*>(CancelButton())})
            if (w) w->move(w->x() + nExtra, w->y());
        setFixedSize(width() + nExtra, height());
    }
    m_pPreview = new CChartPreview(m_options.Preview(), this);
    // Without the placeholder, the preview gets an empty rectangle.
    m_pPreview->setGeometry(place ? place->geometry() : QRect());
    m_pPreview->show();
    // The options' own initialisation runs last, once the pages and the preview exist.
    m_options.InitDialog();
}

void CDlg_ChartOption::setVisible(bool bVisible)
{
    // Showing by show() or by exec() builds the pages before the dialog appears.
    if (bVisible) InitDialog();
    QDialog::setVisible(bVisible);
}

int CDlg_ChartOption::DoModal()
{
    InitDialog();
    // Only Accepted maps to kIdOk; any other result, a window close included, is kIdCancel.
    return exec() == QDialog::Accepted ? kIdOk : kIdCancel;
}

// ---- Answers ---------------------------------------------------------------------------------------

std::string CDlg_ChartOption::Caption() const
{
    return windowTitle().toStdString();
}

std::vector<std::string> CDlg_ChartOption::TabCaptions() const
{
    std::vector<std::string> captions;
    for (int i = 0; i < m_pSheet->count(); ++i)
        captions.push_back(m_pSheet->tabText(i).toStdString());
    return captions;
}

std::vector<std::pair<std::string, std::string>> CDlg_ChartOption::Values() const
{
    // This does not build the pages, so before InitDialog only keys whose controls already exist
    // are listed.
    return ShownValues(*this, kOptionAnswers);
}

bool CDlg_ChartOption::Answer(const std::string& key, const std::string& value, std::string& error)
{
    // Builds the pages first so that their controls can be found by key.
    InitDialog();
    return SetAnswer(*this, kOptionAnswers, key, value, error);
}

void CDlg_ChartOption::PressOk()
{
    // Clicking, rather than calling accept(), runs the OK handler that commits typed titles.
    OkButton()->click();
}

void CDlg_ChartOption::PressCancel()
{
    CancelButton()->click();
}

int ExecChartOptions(CChartOptions& options, QWidget* pParent)
{
    CDlg_ChartOption dlg(options, pParent);
    return dlg.DoModal();
}
