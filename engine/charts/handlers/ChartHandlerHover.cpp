// CChartHandler: what lies under the mouse for the hover read-out. The click's hit tests select
// as they go; this one only looks, in their order, so the read-out names what a click would take.
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartSession.h"
#include "engine/charts/TableDrawnSeries.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/PaintContext.h"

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
    // A series drawn from the table names the point nearest the mouse.
    if (const auto* pSeries = dynamic_cast<const CTableDrawnSeries*>(first[kKindDataPoint])) {
        const CPaintContext ctx = m_pWnd->GetPaintContext();
        const int i = pSeries->CategoryAt(point.x, point.y, ctx);
        if (i < 0) return first[kKindDataPoint];
        if (CChartEntity* p = Layers().FindDataPoint(pSeries->GetSeriesIndex(), i)) return p;
        m_pHoverPoint = pSeries->MakePoint(i);
        return m_pHoverPoint.get();
    }
    return first[kKindDataPoint];
}
