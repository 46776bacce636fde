#include "ui/dialogs/ChartOptionDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "engine/window/ChartOptions.h"
#include "engine/window/WindowServices.h"
#include "platform/qt_fonts.h"
#include "ui/dialogs/ChartPreview.h"
#include "ui/dialogs/DialogResources.h"
#include "ui/dialogs/OptionPages.h"

namespace {

std::string Bool01(bool b)
{
    return b ? "1" : "0";
}

// Ticks or clears the box by clicking it, so its handler runs as for a user.
void SetCheck(QCheckBox* box, bool bOn)
{
    if (box->isChecked() != bOn) box->click();
}

}  // namespace

CDlg_ChartOption::CDlg_ChartOption(CChartOptions& options, QWidget* pParent)
    : QDialog(pParent),
      m_options(options),
      m_pSheet(std::make_unique<CSht_SheetContainer>())
{
    InstallFontSubstitutions();
    if (const CDialogTemplate* tmpl = FindDialogTemplate(kDlgChartOption))
        m_controls = BuildDialogControls(*tmpl, this);
    setFixedSize(size());
    connect(OkButton(), &QPushButton::clicked, this, [this] {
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
    if (m_bInitialised) return;
    m_bInitialised = true;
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
    m_pSheet->Create(this, pages ? pages->geometry() : rect());

    QWidget* place = m_controls.Find(kIdcOptionPreview);
    m_pPreview = new CChartPreview(m_options.Preview(), this);
    m_pPreview->setGeometry(place ? place->geometry() : QRect());
    m_pPreview->show();
    m_options.InitDialog();
}

void CDlg_ChartOption::setVisible(bool bVisible)
{
    if (bVisible) InitDialog();
    QDialog::setVisible(bVisible);
}

int CDlg_ChartOption::DoModal()
{
    InitDialog();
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
    std::vector<std::pair<std::string, std::string>> values;
    if (m_pTitle) {
        values.emplace_back("chartTitle",
                            m_pTitle->Edit(EOptionTitle::kChart)->text().toStdString());
        values.emplace_back("categoryTitle",
                            m_pTitle->Edit(EOptionTitle::kCategory)->text().toStdString());
        values.emplace_back("valueTitle",
                            m_pTitle->Edit(EOptionTitle::kValue)->text().toStdString());
    }
    if (m_pAxis) {
        values.emplace_back("categoryAxis", Bool01(m_pAxis->CategoryAxisBox()->isChecked()));
        values.emplace_back("valueAxis", Bool01(m_pAxis->ValueAxisBox()->isChecked()));
    }
    if (m_pGrid) {
        values.emplace_back("valueGridlines", Bool01(m_pGrid->ValueGridBox()->isChecked()));
        values.emplace_back("categoryGridlines", Bool01(m_pGrid->CategoryGridBox()->isChecked()));
    }
    if (m_pLegend) values.emplace_back("legend", Bool01(m_pLegend->LegendBox()->isChecked()));
    if (m_pDataSign) values.emplace_back("dataLabels", Bool01(m_pDataSign->Radio(1)->isChecked()));
    return values;
}

bool CDlg_ChartOption::Answer(const std::string& key, const std::string& value, std::string& error)
{
    InitDialog();
    auto fail = [&error](const std::string& reason) {
        error = reason;
        return false;
    };
    const std::pair<const char*, EOptionTitle> titles[] = {
        {"chartTitle", EOptionTitle::kChart},
        {"categoryTitle", EOptionTitle::kCategory},
        {"valueTitle", EOptionTitle::kValue},
    };
    for (const auto& [name, which] : titles) {
        if (key != name) continue;
        if (!m_pTitle) return fail("no key \"" + key + "\" in this dialog");
        if (!m_pTitle->Edit(which)->isEnabled())
            return fail(key + " is disabled for this chart type");
        m_pSheet->setCurrentWidget(m_pTitle);
        m_pTitle->TypeAndLeave(which, value);
        return true;
    }

    QAbstractButton* button = nullptr;
    QWidget* page = nullptr;
    if (key == "categoryAxis" && m_pAxis) {
        button = m_pAxis->CategoryAxisBox();
        page = m_pAxis;
    } else if (key == "valueAxis" && m_pAxis) {
        button = m_pAxis->ValueAxisBox();
        page = m_pAxis;
    } else if (key == "valueGridlines" && m_pGrid) {
        button = m_pGrid->ValueGridBox();
        page = m_pGrid;
    } else if (key == "categoryGridlines" && m_pGrid) {
        button = m_pGrid->CategoryGridBox();
        page = m_pGrid;
    } else if (key == "legend" && m_pLegend) {
        button = m_pLegend->LegendBox();
        page = m_pLegend;
    } else if (key == "dataLabels" && m_pDataSign) {
        page = m_pDataSign;
    } else
        return fail("no key \"" + key + "\" in this dialog");
    if (value != "0" && value != "1") return fail(key + " must be 0 or 1");
    m_pSheet->setCurrentWidget(page);
    if (button)
        SetCheck(static_cast<QCheckBox*>(button), value == "1");
    else
        m_pDataSign->Radio(value == "1" ? 1 : 0)->click();
    return true;
}

void CDlg_ChartOption::PressOk()
{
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
