#include "engine/host/FormatDialogs.h"

CFormatTransfer FormatDialogDefaults(int nResource)
{
    CFormatTransfer t;
    t.nResource = nResource;
    switch (nResource) {
    case kDlgAxisFormat:
    case kDlgGridlineFormat:
        t.rgbBorder = 0x000000FFu;
        break;
    case kDlgPlotAreaFormat:
    case kDlgDataPointFormat:
    case kDlgSeriesFormat:
    case kDlgLegendFormat:
    case kDlgLegendKeyFormat:
        t.rgbBorder = 0x000000FFu;
        t.rgbArea = 0x000000FFu;
        break;
    default:
        // The title dialogs keep black and white; the chart-area and legend-item callers set
        // their fields themselves.
        break;
    }
    return t;
}
