#include "engine/window/ChartPaint.h"

#include "engine/window/ChartWnd.h"
#include "platform/dc.h"

void PaintChartWindow(CDeviceContext& dc, CChartWnd& wnd)
{
    dc.FillRect(wnd.GetClientRect(), GetStockBrush(GRAY_BRUSH));
    wnd.m_layers.Draw(dc, &wnd, 0);
    wnd.m_selection.DrawSelection(dc, &wnd);
}

void PaintChartPicture(CDeviceContext& dc, CChartWnd& wnd) { wnd.m_layers.Draw(dc, &wnd, 0); }

void ResizeChartWindow(CChartWnd& wnd)
{
    wnd.m_nMarginLeft = wnd.m_nMarginRight = wnd.m_nMarginTop = wnd.m_nMarginBottom = 10;
    wnd.CreateChart();
}
