// The chart wizard and the chart-options dialog of CChartWnd.
#include "engine/charts/ChartStrings.h"
#include "engine/window/ChartOptions.h"
#include "engine/window/ChartWnd.h"
#include "engine/window/WindowStrings.h"

namespace {
// The gallery offers these; anything else a host answers is ignored.
bool IsGalleryType(int nType)
{
    return nType >= 1 && nType <= 26;
}
}  // namespace

void CChartWnd::ChartType()
{
    int nChosen = m_nChartType;
    const int nResult = Dialogs().RunChartWizard(m_nChartType, nChosen);
    if (nResult == kIdOk) {
        // Without a value table the choice is dropped: nothing could show it.
        if (m_pModel->GetTable() && IsGalleryType(nChosen)) {
            m_nChartType = nChosen;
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
        ShowMessage(wndstr::kWizardNoData, chartstr::kCaption, kMbOk, true);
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
    opts.CommitTypedTitles();
    TakeTitlesAndFlags(opts.Preview());
    m_nChartType = nChosenType;
    CreateChart();
    Notify(EChartChange::kFormatChanged);
}

void CChartWnd::ChartOption()
{
    CChartOptions opts;
    opts.TakeOverSource(*this);
    opts.SetChartType(m_nChartType);
    opts.SetBuildPreview(true);
    opts.AddPagesForType(m_nChartType);
    opts.SeedFromSource();
    if (Dialogs().RunChartOptions(opts) != kIdOk) return;
    opts.CommitTypedTitles();
    TakeTitlesAndFlags(opts.Preview());
    CreateChart();
    Notify(EChartChange::kFormatChanged);
}

void CChartWnd::TakeTitlesAndFlags(const CChartWnd& other)
{
    m_strChartTitle = other.m_strChartTitle;
    m_strDataAxisLabel = other.m_strDataAxisLabel;
    m_strSortAxisLabel = other.m_strSortAxisLabel;
    m_dwShow = other.m_dwShow;
}
