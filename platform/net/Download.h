// Loading a data file from a web address: the address is resolved against the address of the
// document that holds the control, downloaded over HTTP(S) with libcurl into a private file, read
// like a local data file and removed.
//
// Safety: only http and https are fetched (redirects included); the download file is created
// anew (never through a link) in a folder only its user can enter; size, connect time and
// stalls are bounded. The call is synchronous.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/DownloadLimits.h"
#include "platform/wintypes.h"

// Shows one of the download's message boxes (information icon, OK, no owner window).
using DownloadMessageSink =
    std::function<void(const std::string& text, const std::string& caption)>;

// The address resolution: address trimmed, then made absolute against the document address.
// "http://" and "https://" at the start, in any letter case, make an address absolute.
std::string ResolveUrlAgainst(const std::string& address, const std::string& documentUrl);

// One download: fetches a URL into a new local file.
class CUrlReader {
public:
    explicit CUrlReader(DownloadMessageSink sink, const CDownloadLimits& limits = {});
    ~CUrlReader();
    CUrlReader(const CUrlReader&) = delete;
    CUrlReader& operator=(const CUrlReader&) = delete;

    // Fetches url into path, which must not exist yet (it is created without following links).
    // On failure shows the matching message, leaves no file behind and answers FALSE.
    BOOL Download(const std::string& url, const std::string& path);

private:
    void* m_hInternet = nullptr;  // the libcurl easy handle
    DownloadMessageSink m_sink;
    CDownloadLimits m_limits;
};

// What a host keeps for downloads: the document address, the limits and the folder.
class CDataDownloader {
public:
    explicit CDataDownloader(DownloadMessageSink sink);
    // Removes the download files not discarded yet.
    ~CDataDownloader();
    CDataDownloader(const CDataDownloader&) = delete;
    CDataDownloader& operator=(const CDataDownloader&) = delete;

    // The address of the document that holds the control; empty when there is none.
    void SetDocumentUrl(const std::string& url) { m_documentUrl = url; }
    const std::string& GetDocumentUrl() const { return m_documentUrl; }
    void SetLimits(const CDownloadLimits& limits) { m_limits = limits; }
    const CDownloadLimits& GetLimits() const { return m_limits; }
    // The folder of the download files; empty (the default): a folder "plotwell" of the user's
    // own under $XDG_RUNTIME_DIR, else under the user's cache folder.
    void SetFolder(const std::string& folder) { m_folder = folder; }

    std::string ResolveUrl(const std::string& address) const;
    // A new unique path in the download folder, which is made (mode 0700) when missing; false
    // when the folder is not a directory of this user's that only this user can enter.
    bool GetDownloadPath(std::string& path) const;
    // address trimmed, "http://" in front when it has no "//", then fetched into path.
    BOOL DownloadUrl(const std::string& address, const std::string& path) const;

    // Resolves and downloads address into a new download file: its path in localPath. False
    // (with the message shown, no file left) when that fails.
    bool DownloadDataFile(const std::string& address, std::string& localPath);
    // Removes a download file once it was read (only a file this downloader handed out).
    void DiscardFile(const std::string& localPath);

private:
    std::string Folder() const;

    DownloadMessageSink m_sink;
    std::string m_documentUrl;
    CDownloadLimits m_limits;
    std::string m_folder;
    std::vector<std::string> m_handedOut;  // download files not discarded yet
};
