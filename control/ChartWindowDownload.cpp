// The chart window's data download: its messages are the window's unowned message boxes.
#include "control/ChartWindow.h"

// Creates the downloader on first use and keeps it for the widget's lifetime, so limits, folder
// and document address set earlier all apply to later downloads; its message callback shows each
// text as an information box with only an OK button.
CDataDownloader& CChartWindowWidget::Downloader()
{
    if (!m_pDownloader)
        m_pDownloader = std::make_unique<CDataDownloader>(
            [this](const std::string& text, const std::string& caption) {
                MessageBox(text, caption, kMbOk | kMbIconInformation, false);
            });
    return *m_pDownloader;
}

bool CChartWindowWidget::DownloadDataFile(const std::string& url, std::string& localPath)
{
    return Downloader().DownloadDataFile(url, localPath);
}

void CChartWindowWidget::DiscardDownloadedFile(const std::string& localPath)
{
    Downloader().DiscardFile(localPath);
}

void CChartWindowWidget::SetDocumentUrl(const std::string& url)
{
    Downloader().SetDocumentUrl(url);
}

std::string CChartWindowWidget::GetDocumentUrl() const
{
    // Being const, this cannot create the downloader, so it returns an empty address until some
    // other call has made one.
    return m_pDownloader ? m_pDownloader->GetDocumentUrl() : std::string();
}

void CChartWindowWidget::SetDownloadLimits(const CDownloadLimits& limits)
{
    Downloader().SetLimits(limits);
}

void CChartWindowWidget::SetDownloadFolder(const std::string& folder)
{
    Downloader().SetFolder(folder);
}
