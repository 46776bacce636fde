// Formats kept across rebuilds, series deletion and the legend's arrays.
#include <algorithm>

#include "engine/window/ChartWnd.h"

void CChartWnd::ApplyFormat(const std::vector<CElementKey>& targets, const CAppliedFormat& fmt)
{
    m_formats.Apply(m_layers, targets, fmt, GetPaintContext());
    Notify(EChartChange::kFormatChanged);
}

void CChartWnd::ReplayFormats(int nKind)
{
    m_formats.Replay(m_layers, GetPaintContext(), nKind);
}

void CChartWnd::DeleteSeries(int nSeries)
{
    const int nCount = m_pModel->GetSeriesCount();
    if (nSeries < 0 || nSeries >= nCount) return;
    m_formats.DropSeries(nSeries);
    if (nCount == 1) {
        m_pModel->FreeTables();
        m_pModel->SetCounts(0, 0);
        m_names.ReleaseSeries();
        return;
    }
    m_pModel->DeleteSeriesRow(nSeries);
    const auto erase = [nSeries](auto* pArray) {
        if (pArray && nSeries < static_cast<int>(pArray->size()))
            pArray->erase(pArray->begin() + nSeries);
    };
    erase(m_names.GetSeriesNames());
    erase(m_names.GetSeriesColors());
}

void CChartWnd::SetLegendName(int i, const std::string& name)
{
    NameArray* pNames = m_names.GetLegendNameSource() == CLegendSource::Categories
                            ? m_names.GetSortAxisSigns()
                            : m_names.GetSeriesNames();
    if (m_names.GetLegendNameSource() == CLegendSource::None) pNames = nullptr;
    if (pNames && i >= 0 && i < static_cast<int>(pNames->size()))
        (*pNames)[static_cast<size_t>(i)] = name;
}

void CChartWnd::SetLegendColor(int i, COLORREF rgb)
{
    ColorArray* pColors = m_names.GetLegendColorSource() == CLegendSource::Categories
                              ? m_names.GetCategoryColors()
                              : m_names.GetSeriesColors();
    if (m_names.GetLegendColorSource() == CLegendSource::None) pColors = nullptr;
    if (pColors && i >= 0 && i < static_cast<int>(pColors->size()))
        (*pColors)[static_cast<size_t>(i)] = rgb;
}
