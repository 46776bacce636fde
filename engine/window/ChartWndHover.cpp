// The hover read-out: what lies under a client pixel, found by the handler's click order
// without selecting, and the text said for it.
#include <string>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartTypes.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/ChartEntity.h"
#include "engine/window/ChartHover.h"
#include "engine/window/ChartWnd.h"
#include "platform/text_translator.h"

std::string CChartWnd::ValueText(int nSeries, int nCategory) const
{
    const CChartModel& m = *m_pModel;
    // Empty text marks a point without a value: no table, or a series or category index outside
    // the model's counts.
    if (!m.GetTable() || nSeries < 0 || nSeries >= m.GetSeriesCount() || nCategory < 0 ||
        nCategory >= m.GetCategoryCount())
        return {};
    return CChartFrame::DataLabelText(m.GetCell(nSeries, nCategory));
}

std::string CChartWnd::PointReadout(int nSeries, int nCategory) const
{
    const std::string value = ValueText(nSeries, nCategory);
    // No value means no readout, and HoverAt then falls back to the series name.
    if (value.empty()) return {};
    return TranslateWithArgs(hoverstr::kContext, hoverstr::kPointReadout,
                             {GetSeriesName(nSeries), GetCategoryLabel(nCategory), value});
}

std::optional<CHoverInfo> CChartWnd::HoverAt(POINT pt) const
{
    const CChartHandler* pHandler = GetChartHandler();
    // A window without a chart handler, such as a preview with its inert one, reports nothing
    // under the pixel.
    if (!pHandler) return std::nullopt;
    const CChartEntity* e = pHandler->HoverHit(pt);
    if (!e) return std::nullopt;
    CHoverInfo info;
    const int nKind = e->GetElementKind();
    // A legend entry's index names a category when the chart type's legend lists categories, and a
    // series otherwise; the text is the legend name at that index.
    if (nKind == kKindLegendText || nKind == kKindLegendKey) {
        const int t = e->GetSeriesIndex();
        info.kind = CHoverInfo::EKind::kLegendEntry;
        if (charttype::LegendListsCategories(GetChartType()))
            info.nCategory = t;
        else
            info.nSeries = t;
        info.text = GetLegendName(t);
        return info;
    }
    // Any other hit reads out its point's series name, category label and value.
    info.nSeries = e->GetSeriesIndex();
    info.nCategory = e->GetCategoryIndex();
    info.text = PointReadout(info.nSeries, info.nCategory);
    if (info.text.empty()) {
        // A shape of the whole series (a smooth scatter curve): its name alone.
        info.nCategory = -1;
        info.text = GetSeriesName(info.nSeries);
    }
    return info;
}
