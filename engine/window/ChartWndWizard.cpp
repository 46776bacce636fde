// The chart wizard and the chart-options dialog of CChartWnd.
#include "engine/charts/ChartStrings.h"
#include "engine/window/ChartOptions.h"
#include "engine/window/ChartWnd.h"
#include "engine/window/WindowStrings.h"
#include "platform/text_translator.h"

namespace {
// The gallery offers these; anything else a host answers is ignored.
bool IsGalleryType(int nType)
{
    return nType >= 1 && nType <= 26;
}
}  // namespace

void CChartWnd::ChartType()
{
    // The user's answer to the wizard is an edit, whoever opened it.
    const CInputScope scope(*this);
    int nChosen = m_doc.GetChartType();
    const int nResult = Dialogs().RunChartWizard(m_doc.GetChartType(), nChosen);
    if (nResult == kIdOk) {
        // Without a value table the choice is dropped: nothing could show it.
        if (m_pModel->GetTable() && IsGalleryType(nChosen)) {
            BeginEdit(EEditStep::kChartType);
            m_doc.SetChartType(nChosen);
            CreateChart();
            Notify(EChartChange::kFormatChanged);
        } else
            Invalidate(false);
    } else if (nResult == kIdWizardNext)
        ChartWizardNext(nChosen);
}

void CChartWnd::ChartWizardNext(int nChosenType)
{
    if (!m_pModel->GetTable()) {
        ShowMessage(TranslateText(trctx::kMessages, wndstr::kWizardNoData),
                    TranslateText(trctx::kMessages, chartstr::kCaption), kMbOk, true);
        Invalidate(false);
        return;
    }
    if (!IsGalleryType(nChosenType)) return;
    // The pages start from their own values: the options follow a new type, not the old chart.
    CChartOptions opts;
    opts.TakeOverSource(*this);
    opts.SetChartType(nChosenType);
    opts.SetBuildPreview(true);
    opts.AddPagesForType(nChosenType);
    if (Dialogs().RunChartOptions(opts) != kIdOk) return;
    BeginEdit(EEditStep::kChartType);
    opts.CommitTypedTitles();
    TakeTitlesAndFlags(opts.Preview());
    m_doc.SetChartType(nChosenType);
    CreateChart();
    Notify(EChartChange::kFormatChanged);
}

void CChartWnd::ChartOption()
{
    const CInputScope scope(*this);
    CChartOptions opts;
    opts.TakeOverSource(*this);
    opts.SetChartType(m_doc.GetChartType());
    opts.SetBuildPreview(true);
    opts.AddPagesForType(m_doc.GetChartType());
    opts.SeedFromSource();
    if (Dialogs().RunChartOptions(opts) != kIdOk) return;
    BeginEdit(EEditStep::kChartOptions);
    opts.CommitTypedTitles();
    TakeTitlesAndFlags(opts.Preview());
    CreateChart();
    Notify(EChartChange::kFormatChanged);
}

void CChartWnd::TakeTitlesAndFlags(const CChartWnd& other)
{
    m_doc.ChartTitle() = other.m_doc.GetChartTitle();
    m_doc.DataAxisLabel() = other.m_doc.GetDataAxisLabel();
    m_doc.SortAxisLabel() = other.m_doc.GetSortAxisLabel();
    m_doc.SetShowFlags(other.m_doc.GetShow());
}
