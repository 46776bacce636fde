// CChartHandler: which context menu the selection head opens.
#include "engine/charts/ChartHandler.h"
#include "engine/charts/ChartSession.h"
#include "engine/charts/ChartTypes.h"
#include "engine/data/ChartModel.h"
#include "engine/entities/ChartEntity.h"
#include "engine/host/Menus.h"

int CChartHandler::ContextMenuForSelection() const
{
    const CChartEntity* pHead = Selection().GetFirst();
    // A click that hit nothing gets the chart-area menu.
    if (!pHead) return kMenuChartArea;
    switch (pHead->GetElementKind()) {
    case kKindChartArea:
        return kMenuChartArea;
    case kKindPlotArea:
        return kMenuPlotArea;
    case kKindValueAxis:
    case kKindCategoryAxis:
        return kMenuAxis;
    case kKindValueGridlines:
    case kKindCategoryGridlines:
        return kMenuGridlines;
    case kKindValueAxisTitle:
    case kKindCategoryAxisTitle:
        return kMenuAxisTitle;
    case kKindChartTitle:
        return kMenuChartTitle;
    case kKindLegend:
        return kMenuLegend;
    case kKindLegendText:
        return kMenuLegendEntry;
    case kKindLegendKey:
        return kMenuLegendKey;
    case kKindDataPoint:
        if (pHead->GetSelectionState() == kSelSingle) return kMenuDataPoint;
        if (pHead->GetSelectionState() == kSelSeries)
            // A whole pie is not a series: its slices are the categories.
            return charttype::IsPie(m_pWnd->GetChartType()) ? 0 : kMenuDataSeries;
        return 0;
    default:
        // Data labels, tick labels and walls have no menu.
        return 0;
    }
}

bool CChartHandler::GetContextMenu(CPopupMenu& menu) const
{
    const int nResource = ContextMenuForSelection();
    if (nResource == 0) return false;
    menu = LoadContextMenu(nResource);
    if (nResource == kMenuChartArea) {
        const bool bOptions =
            Model().GetTable() != nullptr && m_pWnd->GetChartType() != charttype::kNoType;
        for (CPopupMenuItem& item : menu.items)
            if (item.id == kCmdChartOptions) item.enabled = bOptions;
    }
    return !menu.items.empty();
}
