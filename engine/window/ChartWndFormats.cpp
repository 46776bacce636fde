// Formats kept across rebuilds, series deletion and the legend's arrays.
#include <algorithm>

#include "engine/window/ChartWnd.h"

void CChartWnd::ApplyFormat(const std::vector<CElementKey>& targets, const CAppliedFormat& fmt)
{
    m_doc.GetFormats().Apply(m_scene.Layers(), targets, fmt, GetPaintContext());
    Notify(EChartChange::kFormatChanged);
}

void CChartWnd::ReplayFormats(int nKind)
{
    m_doc.GetFormats().Replay(m_scene.Layers(), GetPaintContext(), nKind);
}

void CChartWnd::DeleteSeries(int nSeries)
{
    const int nCount = m_pModel->GetSeriesCount();
    // Out-of-range indices return at once; otherwise the series' stored formats are dropped before
    // the model loses its row.
    if (nSeries < 0 || nSeries >= nCount) return;
    m_doc.GetFormats().DropSeries(nSeries);
    // Removing the only series empties the model, with counts of 0 by 0 and the series names
    // released, instead of deleting a row.
    if (nCount == 1) {
        m_pModel->FreeTables();
        m_pModel->SetCounts(0, 0);
        m_doc.GetNames().ReleaseSeries();
        return;
    }
    m_pModel->DeleteSeriesRow(nSeries);
    if (NameArray* pNames = m_doc.GetNames().GetSeriesNames())
        pNames->Erase(static_cast<size_t>(nSeries));
    // A color array shorter than the series count keeps its entries when the index lies past its
    // end.
    if (ColorArray* pColors = m_doc.GetNames().GetSeriesColors();
        pColors && nSeries < static_cast<int>(pColors->size()))
        pColors->erase(pColors->begin() + nSeries);
}
