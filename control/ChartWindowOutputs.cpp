// The chart window's picture export and printing services.
#include "control/ChartPrinting.h"
#include "control/ChartWindow.h"
#include "control/PictureWriter.h"
#include "ui/dialogs/FileDialogs.h"
#include "ui/dialogs/PictureSizeDialog.h"

int CChartWindowWidget::RunPictureSizeDialog(int& nWidth, int& nHeight)
{
    CDlg_PictureSize dlg(this);
    if (dlg.exec() != QDialog::Accepted) return kIdCancel;
    nWidth = dlg.PictureWidth();
    nHeight = dlg.PictureHeight();
    return kIdOk;
}

bool CChartWindowWidget::GetSaveFilePath(const std::vector<std::string>& filters,
                                         const std::string& defExt, const std::string& defName,
                                         std::string& path)
{
    return ::GetSaveFilePath(this, filters, defExt, defName, path);
}

bool CChartWindowWidget::WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                                          int nHeight)
{
    return ::WritePictureFile(path, wnd, nWidth, nHeight);
}

void CChartWindowWidget::PrintPreview(CChartWnd& wnd)
{
    RunPrintPreview(wnd, this);
}

void CChartWindowWidget::PrintChart(CChartWnd& wnd)
{
    RunPrintDialog(wnd, this);
}
