// How the chart window shows itself, shared by the widget, the command line and picture export.
#pragma once

class CChartWnd;
class CDeviceContext;

// The window's paint: grey background, the chart layer by layer, then the selection marks (and
// the focus mark of a focused window with nothing selected).
void PaintChartWindow(CDeviceContext& dc, CChartWnd& wnd);
// Its two steps, for a host that keeps the chart as a picture and lays the marks over it, so a
// new selection repaints without drawing the chart again: the chart (the grey where the chart
// area leaves it, then the layers), and the selection marks.
void PaintChartLayers(CDeviceContext& dc, CChartWnd& wnd);
void PaintSelectionMarks(CDeviceContext& dc, CChartWnd& wnd);
// The exported picture: the chart only (the caller has filled the background white).
void PaintChartPicture(CDeviceContext& dc, CChartWnd& wnd);
// What a resize of the window does: a rebuild, whose layout computes every margin afresh (a
// margin moved by a drag does not survive it).
void ResizeChartWindow(CChartWnd& wnd);
