/*
 * Sends data downloads through one CDataDownloader, made on first use. Its messages go to this
 * window's MessageBox, so they are printed and recorded like the others.
 */
#include "cli/Offscreen.h"

CDataDownloader& COffscreenServices::Downloader()
{
    if (!m_pDownloader)
        m_pDownloader = std::make_unique<CDataDownloader>(
            [this](const std::string& text, const std::string& caption) {
                MessageBox(text, caption, kMbOk | kMbIconInformation, false);
            });
    return *m_pDownloader;
}

bool COffscreenServices::DownloadDataFile(const std::string& url, std::string& localPath)
{
    return Downloader().DownloadDataFile(url, localPath);
}

void COffscreenServices::DiscardDownloadedFile(const std::string& localPath)
{
    Downloader().DiscardFile(localPath);
}
