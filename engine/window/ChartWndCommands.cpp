// Command routing of CChartWnd: the context-menu commands and the print command.
#include "engine/charts/ChartHandler.h"
#include "engine/host/Menus.h"
#include "engine/window/ChartWnd.h"

CChartHandler* CChartWnd::GetChartHandler() const
{
    return dynamic_cast<CChartHandler*>(m_pHandler.get());
}

bool CChartWnd::OnCommand(int nId)
{
    const CInputScope scope(*this);
    CChartHandler* h = GetChartHandler();
    // The element commands act on the handler's selection.
    bool (CChartHandler::*pCommand)() = nullptr;
    switch (nId) {
    case kCmdFormatChartArea:
        pCommand = &CChartHandler::FormatChartArea;
        break;
    case kCmdFormatAxis:
        pCommand = &CChartHandler::FormatAxis;
        break;
    case kCmdFormatDataSeries:
        pCommand = &CChartHandler::FormatDataSeries;
        break;
    case kCmdClear:
        pCommand = &CChartHandler::ClearSelected;
        break;
    case kCmdFormatPlotArea:
        pCommand = &CChartHandler::FormatPlotArea;
        break;
    case kCmdFormatGridlines:
        pCommand = &CChartHandler::FormatGridlines;
        break;
    case kCmdFormatDataPoint:
        pCommand = &CChartHandler::FormatDataPoint;
        break;
    case kCmdFormatAxisTitle:
        pCommand = &CChartHandler::FormatAxisTitle;
        break;
    case kCmdFormatLegend:
        pCommand = &CChartHandler::FormatLegend;
        break;
    case kCmdFormatLegendEntry:
        pCommand = &CChartHandler::FormatLegendEntry;
        break;
    case kCmdFormatLegendKey:
        pCommand = &CChartHandler::FormatLegendKey;
        break;
    case kCmdFormatChartTitle:
        pCommand = &CChartHandler::FormatChartTitle;
        break;
    case kCmdLoadData:
        LoadDataCommand();
        return true;
    case kCmdChartType:
        ChartType();
        return true;
    case kCmdChartOptions:
        ChartOption();
        return true;
    case kCmdPrintPreview:
        PrintPreview();
        return true;
    case kCmdPrint:
        PrintChart();
        return true;
    case kCmdSaveAsPicture:
        SaveAsPicture();
        return true;
    default:
        return false;
    }
    // A preview's inert handler takes no commands.
    if (!h) return false;
    // The command may rebuild the chart and replace the handler: nothing runs after it.
    return (h->*pCommand)();
}

void CChartWnd::LoadDataCommand()
{
    const CInputScope scope(*this);
    std::string path;
    if (!Dialogs().GetOpenFilePath({"Data Files (*.txt)", "All Files (*)"}, path)) return;
    // The command leaves names and picture alone: the values show at the next rebuild.
    LoadDataFile(path, false, true);
}

int CChartWnd::RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) const
{
    return Dialogs().RunFormatDialog(in, out);
}
