#include "engine/window/ChartPaint.h"

#include "engine/entities/RectEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/dc.h"

namespace {

// True when the chart area, painted first, covers every client pixel with its fill and a solid
// border, so the grey under it never shows and need not be painted.
bool ChartAreaCoversClient(CChartWnd& wnd)
{
    const auto* area = dynamic_cast<const CRectEntity*>(wnd.GetLayers().FindByKind(kKindChartArea));
    if (!area || !area->IsVisible() || area->IsNoFill()) return false;
    const int style = area->GetPenStyle();
    if (area->IsBorderShown() && area->GetPenWidth() <= 1 && style != PS_SOLID &&
        style != PS_NULL && style != PS_INSIDEFRAME)
        return false;  // the gaps of a dashed border would show the grey
    const RECT px = area->GetPixelRect(wnd.GetPaintContext());  // both corners inside
    const RECT rc = wnd.GetClientRect();
    return px.left <= rc.left && px.top <= rc.top && px.right >= rc.right - 1 &&
           px.bottom >= rc.bottom - 1;
}

}  // namespace

void PaintChartWindow(CDeviceContext& dc, CChartWnd& wnd)
{
    PaintChartLayers(dc, wnd);
    PaintSelectionMarks(dc, wnd);
}

void PaintChartLayers(CDeviceContext& dc, CChartWnd& wnd)
{
    if (!ChartAreaCoversClient(wnd)) dc.FillRect(wnd.GetClientRect(), GetStockBrush(GRAY_BRUSH));
    wnd.GetLayers().Draw(dc, wnd.GetPaintContext(), 0);
}

void PaintSelectionMarks(CDeviceContext& dc, CChartWnd& wnd)
{
    wnd.GetSelection().DrawSelection(dc, wnd.GetPaintContext());
}

void PaintChartPicture(CDeviceContext& dc, CChartWnd& wnd)
{
    wnd.GetLayers().Draw(dc, wnd.GetPaintContext(), 0);
}

void ResizeChartWindow(CChartWnd& wnd)
{
    wnd.CreateChart();
}
