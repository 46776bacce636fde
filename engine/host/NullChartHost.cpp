/*
 * Do-nothing versions of the host's dialog, output and download services, each reached through a
 * function-local static instance. Every dialog returns kIdCancel, and every file chooser, picture
 * writer and download returns false. Print, preview and discard calls return at once, so callers
 * take their cancel or failure paths.
 */
#include "engine/host/NullChartHost.h"

CNullChartDialogs& CNullChartDialogs::Instance()
{
    // Built on first use; C++11 makes this initialisation thread-safe.
    static CNullChartDialogs s_dialogs;
    return s_dialogs;
}

int CNullChartDialogs::RunFormatDialog(const CFormatTransfer&, CFormatResult&)
{
    // The result is left untouched, so callers must check the return before reading it.
    return kIdCancel;
}

bool CNullChartDialogs::GetOpenFilePath(const std::vector<std::string>&, std::string&)
{
    return false;
}

int CNullChartDialogs::RunChartWizard(int, int&)
{
    return kIdCancel;
}

int CNullChartDialogs::RunChartOptions(CChartOptions&)
{
    return kIdCancel;
}

int CNullChartDialogs::RunPictureSizeDialog(int&, int&)
{
    return kIdCancel;
}

bool CNullChartDialogs::GetSaveFilePath(const std::vector<std::string>&, const std::string&,
                                        const std::string&, std::string&)
{
    return false;
}

void CNullChartDialogs::PrintPreview(CChartWnd&) {}

void CNullChartDialogs::PrintChart(CChartWnd&) {}

CNullChartOutputs& CNullChartOutputs::Instance()
{
    static CNullChartOutputs s_outputs;
    return s_outputs;
}

bool CNullChartOutputs::WritePictureFile(const std::string&, CChartWnd&, int, int)
{
    return false;
}

bool CNullChartOutputs::CopyPictureToClipboard(CChartWnd&, int, int)
{
    return false;
}

CNullChartDownloads& CNullChartDownloads::Instance()
{
    static CNullChartDownloads s_downloads;
    return s_downloads;
}

bool CNullChartDownloads::DownloadDataFile(const std::string&, std::string&)
{
    // The path argument is not written on failure.
    return false;
}

void CNullChartDownloads::DiscardDownloadedFile(const std::string&) {}
