// CChartHandler: what lies under the mouse for the hover read-out. The click's hit tests select
// as they go; this one only looks, in their order, so the read-out names what a click would take.
#include "engine/charts/ChartHandler.h"
#include "engine/entities/ChartEntity.h"

CChartEntity* CChartHandler::HoverHit(POINT point) const
{
    CChartEntity* first[kKindCount];
    CollectFirstHits(point, first);
    // A legend entry answers whether or not the legend is selected; the click reaches it only
    // through a selected legend, but the read-out is for looking.
    if (first[kKindLegendKey]) return first[kKindLegendKey];
    if (first[kKindLegendText]) return first[kKindLegendText];
    // The elements the click tests before the data points cover them.
    for (int nKind : {kKindLegend, kKindChartTitle, kKindValueAxisTitle, kKindCategoryAxisTitle,
                      kKindDataLabel})
        if (first[nKind]) return nullptr;
    return first[kKindDataPoint];
}
