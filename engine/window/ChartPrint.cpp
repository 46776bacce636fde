#include "engine/window/ChartPrint.h"

#include "engine/window/ChartPaint.h"
#include "engine/window/ChartWnd.h"
#include "platform/dc.h"
#include "platform/text_measurer.h"

CChartPrintPage::CChartPrintPage(const CChartWnd& source) : m_pWnd(std::make_unique<CChartWnd>())
{
    CChartWnd& wnd = *m_pWnd;
    wnd.SetChartType(static_cast<short>(source.GetChartType()));
    const CChartModel& from = *source.GetModel();
    const int nSeries = from.GetSeriesCount();
    const int nCategories = from.GetCategoryCount();
    // A value copy: the page may be laid out and drawn after the source has changed or gone.
    if (from.GetTable() && wnd.GetModel()->CreateTable(nSeries, nCategories, true))
        for (int i = 0; i < nSeries; ++i)
            for (int j = 0; j < nCategories; ++j) wnd.GetModel()->PutCell(i, j, from.GetCell(i, j));
    wnd.InitLegendNames(wnd.GetChartType());
    wnd.ShareArraysFrom(source);
}

CChartPrintPage::~CChartPrintPage() = default;

void CChartPrintPage::PrepareDC(CDeviceContext& dc)
{
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

CPrintPageGeometry CChartPrintPage::Geometry(CDeviceContext& dc)
{
    CPrintPageGeometry g;
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    if (dpiX <= 0 || dpiY <= 0) return g;
    g.nPageWidth = static_cast<int>(static_cast<long long>(dc.GetDeviceCaps(HORZRES)) * 100 / dpiX);
    g.nPageHeight =
        static_cast<int>(static_cast<long long>(dc.GetDeviceCaps(VERTRES)) * 100 / dpiY);
    g.nMarginX = g.nPageWidth / 10;
    g.nMarginY = g.nPageHeight / 10;
    g.nChartWidth = g.nPageWidth - 2 * g.nMarginX;
    g.nChartHeight = g.nPageHeight - 2 * g.nMarginY;
    return g;
}

void CChartPrintPage::Draw(CDeviceContext& dc)
{
    const CPrintPageGeometry g = Geometry(dc);
    // A page too small for a chart prints blank rather than dividing by zero in the layout.
    if (g.nChartWidth <= 0 || g.nChartHeight <= 0) return;
    CChartWnd& wnd = *m_pWnd;
    wnd.SetClientSize(g.nChartWidth, g.nChartHeight);
    // The page's own rebuild: both containers emptied, laid out for the chart size, built. Its
    // text boxes are measured on the page's device, which draws them.
    CDeviceTextMeasurer measurer(dc);
    ITextMeasurer* const pHostMeasurer = wnd.GetTextMeasurer();
    wnd.SetTextMeasurer(&measurer);
    wnd.CreateChart();
    dc.SetWindowOrg(-g.nMarginX, -g.nMarginY);
    PaintChartPicture(dc, wnd);
    wnd.SetTextMeasurer(pHostMeasurer);
}

void CChartPrintPage::DrawPage(CDeviceContext& dc)
{
    PrepareDC(dc);
    Draw(dc);
}
