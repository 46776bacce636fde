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

// How far inside the chart area's edge the keyboard's focus mark lies, in pixels.
constexpr int kFocusInset = 3;

// A dotted frame inside the chart area's edge (the client's without one): where the keyboard is
// while the selection shows nothing.
void PaintFocusMark(CDeviceContext& dc, CChartWnd& wnd)
{
    RECT rc = wnd.GetClientRect();
    if (const auto* area =
            dynamic_cast<const CRectEntity*>(wnd.GetLayers().FindByKind(kKindChartArea)))
        rc = area->GetPixelRect(wnd.GetPaintContext());
    rc = RECT{rc.left + kFocusInset, rc.top + kFocusInset, rc.right - kFocusInset,
              rc.bottom - kFocusInset};
    if (rc.right - rc.left < 2 || rc.bottom - rc.top < 2) return;
    const CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    const CPen* pOldPen = dc.SelectObject(&pen);
    const CBrush* pOldBrush = dc.SelectObject(GetStockBrush(NULL_BRUSH));
    dc.Rectangle(rc);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOldPen);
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
    // A focused window with nothing selected still shows that the keys go to it.
    if (wnd.ShowsFocusMark() && wnd.GetSelection().GetCount() == 0) PaintFocusMark(dc, wnd);
}

void PaintChartPicture(CDeviceContext& dc, CChartWnd& wnd)
{
    wnd.GetLayers().Draw(dc, wnd.GetPaintContext(), 0);
}

void ResizeChartWindow(CChartWnd& wnd)
{
    wnd.CreateChart();
}
