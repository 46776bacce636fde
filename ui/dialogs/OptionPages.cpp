/*
 * Five chart-option pages, each seeding its controls from the fields of a shared CChartOptions in
 * OnInitPage and handing every user change to one of its On... handlers. COptionPageBase holds the
 * options pointer, which it does not own, and a helper that wires a check box. The title page also
 * filters the focus-out events of its three edits. The options object must outlive the pages, and
 * OnInitPage relies on m_controls already holding the template's controls.
 */
#include "ui/dialogs/OptionPages.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/dialogs/DialogResources.h"

namespace {

// Converts using the string's explicit byte length, so the text is read as UTF-8 up to its size
// rather than up to a terminator.
QString ToQ(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Maps a title to the control id of its edit; kValue and any value not listed fall through to the
// value-title edit.
int EditId(EOptionTitle which)
{
    switch (which) {
    case EOptionTitle::kChart:
        return kIdcChartTitleEdit;
    case EOptionTitle::kCategory:
        return kIdcCategoryTitleEdit;
    case EOptionTitle::kValue:
        break;
    }
    return kIdcValueTitleEdit;
}

// The order in which OnInitPage seeds the edits and eventFilter searches them.
constexpr EOptionTitle kTitles[] = {EOptionTitle::kChart, EOptionTitle::kCategory,
                                    EOptionTitle::kValue};

}  // namespace

// ---- Base --------------------------------------------------------------------------------------------

COptionPageBase::COptionPageBase(int nResource, CChartOptions* pOptions)
    : CPropertyPage(nResource),
      m_pOptions(pOptions)
{
}

void COptionPageBase::ConnectCheck(int nId, bool bInitial, std::function<void(bool)> onClicked)
{
    auto* box = m_controls.Get<QCheckBox>(nId);
    box->setChecked(bInitial);
    // clicked is emitted for clicks but not for setChecked, so seeding the initial state above
    // does not call onClicked.
    connect(box, &QCheckBox::clicked, this,
            [onClicked = std::move(onClicked)](bool bChecked) { onClicked(bChecked); });
}

// ---- Titles ----------------------------------------------------------------------------------------

CPage_Option_Title::CPage_Option_Title(CChartOptions* pOptions)
    : COptionPageBase(kDlgOptionTitle, pOptions)
{
}

QLineEdit* CPage_Option_Title::Edit(EOptionTitle which) const
{
    return m_controls.Get<QLineEdit>(EditId(which));
}

void CPage_Option_Title::OnInitPage()
{
    // setText below emits textChanged; this flag keeps those seeding changes from reaching
    // OnTitleChanged, so only later edits are reported.
    m_bSeeding = true;
    for (EOptionTitle which : kTitles) {
        QLineEdit* edit = Edit(which);
        edit->setText(ToQ(m_pOptions->GetTitle(which)));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, which](const QString& text) {
            if (!m_bSeeding) m_pOptions->OnTitleChanged(which, text.toStdString());
        });
    }
    m_bSeeding = false;
    // Without axis titles, only the chart-title edit stays usable; the other two keep their seeded
    // text but are disabled.
    if (!m_pOptions->Fields().bAxisTitlesEnabled) {
        Edit(EOptionTitle::kCategory)->setEnabled(false);
        Edit(EOptionTitle::kValue)->setEnabled(false);
        update();
    }
}

bool CPage_Option_Title::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window leaves the focus where it is.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to a popup is ignored as well; any other focus-out of one of the three edits
        // is reported for that title.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            for (EOptionTitle which : kTitles)
                if (watched == Edit(which)) m_pOptions->OnTitleFocusLost(which);
    }
    // The event is passed on and never consumed, so the edit still handles its own focus-out.
    return CPropertyPage::eventFilter(watched, event);
}

// ---- Axes, gridlines, legend ---------------------------------------------------------------------------

CPage_Option_Axis::CPage_Option_Axis(CChartOptions* pOptions)
    : COptionPageBase(kDlgOptionAxis, pOptions)
{
}

QCheckBox* CPage_Option_Axis::CategoryAxisBox() const
{
    return m_controls.Get<QCheckBox>(kIdcCategoryAxisCheck);
}

QCheckBox* CPage_Option_Axis::ValueAxisBox() const
{
    return m_controls.Get<QCheckBox>(kIdcValueAxisCheck);
}

void CPage_Option_Axis::OnInitPage()
{
    const COptionFields& f = m_pOptions->Fields();
    ConnectCheck(kIdcCategoryAxisCheck, f.bCategoryAxis,
                 [this](bool b) { m_pOptions->OnCategoryAxis(b); });
    ConnectCheck(kIdcValueAxisCheck, f.bValueAxis, [this](bool b) { m_pOptions->OnValueAxis(b); });
}

CPage_Option_GridLine::CPage_Option_GridLine(CChartOptions* pOptions)
    : COptionPageBase(kDlgOptionGridLine, pOptions)
{
}

QCheckBox* CPage_Option_GridLine::CategoryGridBox() const
{
    return m_controls.Get<QCheckBox>(kIdcCategoryGridCheck);
}

QCheckBox* CPage_Option_GridLine::ValueGridBox() const
{
    return m_controls.Get<QCheckBox>(kIdcValueGridCheck);
}

void CPage_Option_GridLine::OnInitPage()
{
    const COptionFields& f = m_pOptions->Fields();
    ConnectCheck(kIdcValueGridCheck, f.bValueGridlines,
                 [this](bool b) { m_pOptions->OnValueGridlines(b); });
    ConnectCheck(kIdcCategoryGridCheck, f.bCategoryGridlines,
                 [this](bool b) { m_pOptions->OnCategoryGridlines(b); });
}

CPage_Option_Legend::CPage_Option_Legend(CChartOptions* pOptions)
    : COptionPageBase(kDlgOptionLegend, pOptions)
{
}

QCheckBox* CPage_Option_Legend::LegendBox() const
{
    return m_controls.Get<QCheckBox>(kIdcLegendCheck);
}

void CPage_Option_Legend::OnInitPage()
{
    ConnectCheck(kIdcLegendCheck, m_pOptions->Fields().bLegend,
                 [this](bool b) { m_pOptions->OnLegend(b); });
}

// ---- Data labels ------------------------------------------------------------------------------------

CPage_Option_DataSign::CPage_Option_DataSign(CChartOptions* pOptions)
    : COptionPageBase(kDlgOptionDataSign, pOptions)
{
}

QRadioButton* CPage_Option_DataSign::Radio(int nValue) const
{
    // Any nonzero value gives the radio that shows values; 0 gives the radio for none.
    return m_controls.Get<QRadioButton>(nValue ? kIdcDataLabelsValue : kIdcDataLabelsNone);
}

void CPage_Option_DataSign::OnInitPage()
{
    UpdateControls();
    for (int n : {0, 1})
        connect(Radio(n), &QRadioButton::clicked, this, [this, n] {
            m_pOptions->OnDataLabels(n);
            // The radios are re-read from the options after the change, so the checked radio
            // follows whatever nDataLabels the options ended up with.
            UpdateControls();
        });
}

void CPage_Option_DataSign::UpdateControls()
{
    Radio(m_pOptions->Fields().nDataLabels ? 1 : 0)->setChecked(true);
}
