// The printed page of a chart, and the bounds of an exported picture. Toolkit-neutral: the host
// gives a device context of the printer (or of a preview page) and the engine draws on it.
#pragma once

#include <memory>

#include "platform/export.h"

class CChartWnd;
class CDeviceContext;

// An exported picture is at least 1 x 1 and at most this many pixels on a side; larger sizes
// would ask for gigabytes of pixels.
inline constexpr int kMinPictureSide = 1;
inline constexpr int kMaxPictureSide = 16384;
inline bool IsPictureSizeAllowed(int nWidth, int nHeight)
{
    return nWidth >= kMinPictureSide && nWidth <= kMaxPictureSide && nHeight >= kMinPictureSide &&
           nHeight <= kMaxPictureSide;
}

// Where the chart goes on a page, in hundredths of an inch: the printable area W x H, the
// margins (a tenth of each side) and the chart's size inside them.
struct CPrintPageGeometry {
    int nPageWidth = 0;   // W
    int nPageHeight = 0;  // H
    int nMarginX = 0;
    int nMarginY = 0;
    int nChartWidth = 0;
    int nChartHeight = 0;
};

// A private chart window that prints (or previews) a source chart: it takes over the source's
// type, a copy of its values and, without owning them, its names, colours, flags and titles.
// The source is never changed, and need not outlive the page's construction.
class PLOTWELL_API CChartPrintPage {
public:
    explicit CChartPrintPage(const CChartWnd& source);
    ~CChartPrintPage();
    CChartPrintPage(const CChartPrintPage&) = delete;
    CChartPrintPage& operator=(const CChartPrintPage&) = delete;

    // Sets dc to hundredths of an inch (anisotropic, 100 x 100 logical to LOGPIXELSX x
    // LOGPIXELSY device units, y down).
    static void PrepareDC(CDeviceContext& dc);
    // The page geometry of dc's printable area.
    static CPrintPageGeometry Geometry(CDeviceContext& dc);
    // Lays the chart out for the page of dc (prepared) and draws it inside the margins; the
    // window origin is left at the margin corner.
    void Draw(CDeviceContext& dc);
    // PrepareDC, then Draw: one whole page.
    void DrawPage(CDeviceContext& dc);

    CChartWnd& Chart() { return *m_pWnd; }

private:
    std::unique_ptr<CChartWnd> m_pWnd;
};
