// The context menus of the chart (resources 211 to 266) and the command identifiers their items
// send to the window. One table: the handlers choose a menu by the selection head, the window
// routes the command that comes back.
#pragma once

#include "engine/host/WindowServices.h"

// Menu resources.
enum : int {
    kMenuChartArea = 211,
    kMenuPlotArea = 212,
    kMenuAxis = 213,
    kMenuDataSeries = 214,
    kMenuDataPoint = 215,
    kMenuGridlines = 216,
    kMenuAxisTitle = 262,
    kMenuChartTitle = 263,
    kMenuLegend = 264,
    kMenuLegendEntry = 265,
    kMenuLegendKey = 266,
};

// Commands (WM_COMMAND identifiers).
enum : int {
    kCmdFormatChartArea = 32768,
    kCmdChartType = 32769,
    kCmdPrintPreview = 32770,
    kCmdChartOptions = 32771,
    kCmdFormatAxis = 32772,
    kCmdFormatDataSeries = 32774,
    kCmdClear = 32775,
    kCmdFormatPlotArea = 32776,
    kCmdSaveAsPicture = 32778,
    kCmdFormatGridlines = 32779,
    kCmdFormatDataPoint = 32781,
    kCmdFormatAxisTitle = 32783,
    kCmdFormatLegend = 32785,
    kCmdFormatLegendEntry = 32786,
    kCmdFormatLegendKey = 32787,
    kCmdFormatChartTitle = 32788,
    kCmdLoadData = 32789,
    kCmdPrint = 57607,  // the standard print command
};

// The popup of a menu resource with its items in order (separators included), every item
// enabled; resource 0 and no items for a number that is not a menu.
CPopupMenu LoadContextMenu(int nResource);

// The popup's own title (never displayed); empty for a number that is not a menu.
const char* ContextMenuTitle(int nResource);
