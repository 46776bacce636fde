// What a format dialog takes and gives, without any toolkit: the transfer fields the handler fills
// from the selected element before the dialog runs, and the page values it reads after OK. The
// host runs the dialog (IChartDialogs::RunFormatDialog); the Qt dialogs live in ui/dialogs.
#pragma once

#include <string>

#include "platform/wintypes.h"

// Dialog resources of the eleven format dialogs.
enum : int {
    kDlgPlotAreaFormat = 259,
    kDlgAxisTitleFormat = 5111,
    kDlgAxisFormat = 5112,
    kDlgGridlineFormat = 5113,
    kDlgSeriesFormat = 5114,
    kDlgDataPointFormat = 5115,
    kDlgChartTitleFormat = 5116,
    kDlgChartAreaFormat = 5117,
    kDlgLegendFormat = 5118,
    kDlgLegendItemFormat = 5119,
    kDlgLegendKeyFormat = 5120,
};

// Border modes of the border pane and the transfer fields.
enum : int {
    kBorderAuto = 0,
    kBorderNone = 1,
    kBorderCustom = 2,
};
// Area modes of the area pane.
enum : int {
    kAreaAuto = 0,  // fill with the chosen colour
    kAreaNone = 1,
};

// The transfer fields of a format dialog. A dialog uses the subset its resource has; the others
// are ignored. Colours are COLORREF (0x00BBGGRR).
struct CFormatTransfer {
    int nResource = 0;
    int nBorderMode = kBorderAuto;
    int nAreaMode = kAreaAuto;
    COLORREF rgbBorder = 0x00000000u;
    COLORREF rgbArea = 0x00FFFFFFu;
    int nLineStyle = 0;      // pen style 0..4
    int nLineWidth = 1;      // pixels, 1..6
    double dFontSize = 0.0;  // points, offered on the font page (title dialogs)
    // Face and style text of the element's font ("Regular", "Bold", "Italic", "Bold Italic");
    // empty: the font page starts from its own defaults.
    std::string strFace;
    std::string strStyle;
    COLORREF rgbText = 0x00000000u;
    bool bStrikeOut = false;
    bool bUnderline = false;
    std::string strName;  // legend item dialog
};

// The transfer fields of a new dialog object of that resource (its constructor's defaults).
CFormatTransfer FormatDialogDefaults(int nResource);

// The values of the font page, as bits of CFormatResult::nFontChanged and of what a format
// writes (CAppliedFormat::nFontParts).
enum : unsigned {
    kFontFace = 0x01u,
    kFontSize = 0x02u,
    kFontStyle = 0x04u,
    kFontStrikeOut = 0x08u,
    kFontUnderline = 0x10u,
    kFontTextColor = 0x20u,
    kFontAll = 0x3Fu,
};

// The page values read after OK. bHas...: the dialog has that pane or page.
struct CFormatResult {
    bool bHasBorder = false;
    int nBorderMode = kBorderAuto;
    COLORREF rgbBorder = 0x00000000u;
    int nLineStyle = 0;
    int nLineWidth = 1;

    bool bHasArea = false;
    int nAreaMode = kAreaAuto;
    COLORREF rgbArea = 0x00000000u;

    bool bHasFont = false;
    std::string strFace;   // face-name text
    std::string strSize;   // size text, as typed or chosen ("12")
    std::string strStyle;  // "Regular", "Bold", "Italic" or "Bold Italic"
    bool bStrikeOut = false;
    bool bUnderline = false;
    COLORREF rgbText = 0x00000000u;
    // The font values the user changed from those the page opened with (kFont... bits).
    unsigned nFontChanged = 0;

    bool bHasName = false;
    std::string strName;
};
