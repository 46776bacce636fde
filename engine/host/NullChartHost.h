// The roles of a chart that has no host for them: a preview, a printed copy, an engine test
// without a window. Each answers every request as the user pressing Cancel would, so a chart
// given one of them shows no dialog, writes no file and downloads nothing, by choice.
#pragma once

#include "engine/host/WindowServices.h"
#include "platform/export.h"

// Every dialog is cancelled at once: kIdCancel or false, outputs untouched; the print preview
// and printing do nothing.
class PLOTWELL_API CNullChartDialogs final : public IChartDialogs {
public:
    // One shared instance: the null dialogs keep no state.
    static CNullChartDialogs& Instance();

    int RunFormatDialog(const CFormatTransfer& in, CFormatResult& out) override;
    bool GetOpenFilePath(const std::vector<std::string>& filters, std::string& path) override;
    int RunChartWizard(int nChartType, int& nChosenType) override;
    int RunChartOptions(CChartOptions& opts) override;
    int RunPictureSizeDialog(int& nWidth, int& nHeight) override;
    bool GetSaveFilePath(const std::vector<std::string>& filters, const std::string& defExt,
                         const std::string& defName, std::string& path) override;
    void PrintPreview(CChartWnd& wnd) override;
    void PrintChart(CChartWnd& wnd) override;
};

// Writes nothing and says so (false).
class PLOTWELL_API CNullChartOutputs final : public IChartOutputs {
public:
    static CNullChartOutputs& Instance();

    bool WritePictureFile(const std::string& path, CChartWnd& wnd, int nWidth,
                          int nHeight) override;
    bool CopyPictureToClipboard(CChartWnd& wnd, int nWidth, int nHeight) override;
};

// Downloads nothing (false) and so has nothing to discard.
class PLOTWELL_API CNullChartDownloads final : public IChartDownloads {
public:
    static CNullChartDownloads& Instance();

    bool DownloadDataFile(const std::string& url, std::string& localPath) override;
    void DiscardDownloadedFile(const std::string& localPath) override;
};
