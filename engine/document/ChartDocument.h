// CChartDocument: what a chart is, apart from its numbers: type, titles, display flags, names,
// colours and the formats applied through the dialogs. The dispatch setters and the dialogs write
// it, previews copy it, the layout and the frames only read it.
#pragma once

#include <string>

#include "engine/document/ChartNames.h"
#include "engine/document/FormatStore.h"
#include "platform/wintypes.h"

// Display flags of m_dwShow.
enum : DWORD {
    kShowPlotArea = 0x00000002u,
    kShowValueAxis = 0x00000010u,
    kShowCategoryAxis = 0x00000020u,
    kShowValueAxisLabels = 0x00000040u,
    kShowCategoryAxisLabels = 0x00000080u,
    kShowValueGridlines = 0x00000100u,
    kShowCategoryGridlines = 0x00000400u,
    kShowValueAxisTitle = 0x00001000u,
    kShowCategoryAxisTitle = 0x00002000u,
    kShowChartTitle = 0x00004000u,
    kShowDataLabels = 0x00010000u,
    kShowLegend = 0x00020000u,
    // The legend is switched on and off as this mask; only kShowLegend is tested.
    kShowLegendMask = 0x000E0000u,
    kShowInitial = 0xFFFEFBFFu,
};

class CChartDocument {
public:
    CChartDocument();

    // ---- Type and display flags ----------------------------------------------------------------

    int GetChartType() const { return m_nChartType; }
    void SetChartType(int nChartType) { m_nChartType = nChartType; }
    DWORD GetShow() const { return m_dwShow; }
    bool IsShown(DWORD flag) const { return (m_dwShow & flag) != 0; }
    // The whole flag word at once.
    void SetShowFlags(DWORD dwShow) { m_dwShow = dwShow; }

    // ---- Titles and backgrounds ----------------------------------------------------------------

    const std::string& GetChartTitle() const { return m_strChartTitle; }
    const std::string& GetDataAxisLabel() const { return m_strDataAxisLabel; }
    const std::string& GetSortAxisLabel() const { return m_strSortAxisLabel; }
    std::string& ChartTitle() { return m_strChartTitle; }
    std::string& DataAxisLabel() { return m_strDataAxisLabel; }
    std::string& SortAxisLabel() { return m_strSortAxisLabel; }
    COLORREF GetChartRgnBck() const { return m_rgbChartRgnBck; }
    COLORREF GetDrawRgnBck() const { return m_rgbDrawRgnBck; }
    void SetChartRgnBck(COLORREF rgb) { m_rgbChartRgnBck = rgb; }
    void SetDrawRgnBck(COLORREF rgb) { m_rgbDrawRgnBck = rgb; }

    // ---- Names, colours, formats ---------------------------------------------------------------

    // Absent arrays are null.
    const CChartNames& GetNames() const { return m_names; }
    CChartNames& GetNames() { return m_names; }
    // Name or colour of series / category i (0-based); empty or black when absent.
    std::string GetSeriesName(int i) const;
    std::string GetCategoryLabel(int i) const;
    std::string GetLegendName(int i) const;
    COLORREF GetSeriesColor(int i) const;
    COLORREF GetCategoryColor(int i) const;
    COLORREF GetLegendColor(int i) const;
    // Writes the legend name or colour of entry i (0-based) into the array the legend shows; an
    // entry outside it changes nothing.
    void SetLegendName(int i, const std::string& name);
    void SetLegendColor(int i, COLORREF rgb);

    const CFormatStore& GetFormats() const { return m_formats; }
    CFormatStore& GetFormats() { return m_formats; }

private:
    int m_nChartType = 1;
    DWORD m_dwShow = kShowInitial;
    std::string m_strDataAxisLabel;
    std::string m_strSortAxisLabel;
    std::string m_strChartTitle;
    COLORREF m_rgbChartRgnBck = 0x00FFFFFFu;
    COLORREF m_rgbDrawRgnBck = 0x00C0C0C0u;
    CChartNames m_names;
    CFormatStore m_formats;  // formats applied through the dialogs
};
