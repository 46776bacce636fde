#include "platform/net/Download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "platform/net/DownloadStrings.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSpaces = " \t\r\n\v\f";

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(kSpaces);
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpaces) - first + 1);
}

bool StartsWithNoCase(const std::string& s, const char* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= s.size()) return false;
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The message texts take one "%s".
std::string Format(const char* pattern, const std::string& arg)
{
    std::string text = pattern;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, arg);
    return text;
}

// The library's global set-up, once per process before the first handle and undone at exit
// (transfers are synchronous: none is running then); a process that never downloads pays for
// neither.
struct CurlGlobal {
    bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    ~CurlGlobal()
    {
        if (ready) curl_global_cleanup();
    }
};

// False when the set-up failed (every transfer then fails as unreachable).
bool CurlReady()
{
    static const CurlGlobal global;
    return global.ready;
}

// What one transfer tracks in its callbacks.
struct CTransfer {
    CURL* curl = nullptr;
    int fd = -1;
    std::int64_t nWritten = 0;
    std::int64_t nMax = 0;
    std::chrono::milliseconds stall{0};
    Clock::time_point lastData = Clock::now();
    curl_off_t lastBody = -1;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<CTransfer*>(user);
    const size_t len = size * count;
    // Returning less than len stops the transfer with a write error.
    if (static_cast<std::int64_t>(len) > t->nMax - t->nWritten) return 0;
    size_t done = 0;
    while (done < len) {
        const ssize_t n = ::write(t->fd, data + done, len - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return 0;
        }
        done += static_cast<size_t>(n);
    }
    t->nWritten += static_cast<std::int64_t>(len);
    t->lastData = Clock::now();
    return len;
}

// Header lines are data too: a server sending them slowly has not stalled.
size_t TakeHeader(char*, size_t size, size_t count, void* user)
{
    static_cast<CTransfer*>(user)->lastData = Clock::now();
    return size * count;
}

// Called about once a second even while nothing arrives: stops a stalled transfer.
int CheckStall(void* user, curl_off_t, curl_off_t dlNow, curl_off_t, curl_off_t)
{
    auto* t = static_cast<CTransfer*>(user);
    const auto now = Clock::now();
    if (dlNow != t->lastBody) {
        t->lastBody = dlNow;
        t->lastData = now;
    }
    // Connecting is bounded by its own time-out.
    curl_off_t connectUs = 0;
    if (curl_easy_getinfo(t->curl, CURLINFO_CONNECT_TIME_T, &connectUs) != CURLE_OK ||
        connectUs == 0) {
        t->lastData = now;
        return 0;
    }
    return now - t->lastData > t->stall ? 1 : 0;
}

// Only http and https, for the first request and every redirect.
bool RestrictProtocols(CURL* curl)
{
#if LIBCURL_VERSION_NUM >= 0x075500
    for (const char* list : {"http,https", "http"})
        if (curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, list) == CURLE_OK &&
            curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, list) == CURLE_OK)
            return true;
    return false;
#else
    const long mask = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    return curl_easy_setopt(curl, CURLOPT_PROTOCOLS, mask) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, mask) == CURLE_OK;
#endif
}

// Failures that mean the address leads nowhere we may go: no server answered at all.
bool IsUnreachable(CURLcode rc)
{
    switch (rc) {
    case CURLE_FAILED_INIT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        return true;
    default:
        return false;
    }
}

// The user's own base folder for transient files.
std::string UserBaseFolder()
{
    auto absolute = [](const char* p) { return p && p[0] == '/' ? std::string(p) : std::string(); };
    if (std::string run = absolute(std::getenv("XDG_RUNTIME_DIR")); !run.empty()) return run;
    if (std::string cache = absolute(std::getenv("XDG_CACHE_HOME")); !cache.empty()) return cache;
    std::string home = absolute(std::getenv("HOME"));
    if (home.empty())
        if (const passwd* pw = ::getpwuid(::geteuid())) home = absolute(pw->pw_dir);
    if (home.empty()) return {};
    // The cache folder may be missing on a fresh account.
    const std::string cache = home + "/.cache";
    ::mkdir(cache.c_str(), 0700);
    return cache;
}

// Makes folder when missing; true when it is a directory (not a link) of this user's that no
// one else may enter (a looser mode of our own folder is tightened).
bool EnsurePrivateFolder(const std::string& folder)
{
    if (folder.empty()) return false;
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dfd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(dfd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ok && (st.st_mode & 077) != 0) ok = ::fchmod(dfd, 0700) == 0;
    ::close(dfd);
    return ok;
}

std::string UniqueName()
{
    static std::mt19937_64 gen{[] {
        std::random_device rd;
        return (static_cast<std::uint64_t>(rd()) << 32) ^ rd() ^
               static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    }()};
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(gen()));
    return std::string(downloadstr::kFilePrefix) + hex + downloadstr::kFileSuffix;
}

}  // namespace

std::string ResolveUrlAgainst(const std::string& address, const std::string& documentUrl)
{
    const std::string s = Trim(address);
    if (StartsWithNoCase(s, "http://") || StartsWithNoCase(s, "https://")) return s;
    const std::string& d = documentUrl;
    if (d.empty()) return s;
    if (s.empty()) return d;
    // Where the server name starts: after "scheme://" (7 for a document address without one).
    const size_t scheme = d.find("://");
    const size_t host = scheme == std::string::npos ? 7 : scheme + 3;
    if (s[0] == '/') {
        // The server part of the document address, then the path given.
        const size_t k = d.find('/', host);
        if (k == std::string::npos || k == 0) return {};
        return d.substr(0, k) + s;
    }
    // The document's folder: its query and fragment are no part of it.
    const std::string base = d.substr(0, d.find_first_of("?#"));
    const size_t k = base.rfind('/');
    if (k == std::string::npos || k == 0) return {};
    // A document at the root of a server ("http://host") has the root as its folder.
    if (scheme != std::string::npos && k < host) return base + "/" + s;
    return base.substr(0, k) + "/" + s;
}

// ---- CUrlReader -------------------------------------------------------------------------------

CUrlReader::CUrlReader(DownloadMessageSink sink, const CDownloadLimits& limits)
    : m_sink(std::move(sink)),
      m_limits(limits)
{
    if (CurlReady()) m_hInternet = curl_easy_init();
}

CUrlReader::~CUrlReader()
{
    if (m_hInternet) curl_easy_cleanup(static_cast<CURL*>(m_hInternet));
}

BOOL CUrlReader::Download(const std::string& url, const std::string& path)
{
    auto show = [this](const char* pattern, const std::string& arg, const char* caption) {
        if (m_sink)
            m_sink(Format(TranslateText(trctx::kMessages, pattern).c_str(), arg),
                   TranslateText(trctx::kMessages, caption));
    };
    auto* curl = static_cast<CURL*>(m_hInternet);
    if (!curl || !RestrictProtocols(curl)) {
        show(downloadstr::kUnreachable, url, downloadstr::kUnreachableCaption);
        return FALSE;
    }

    // A new file, never one that is there already nor the target of a link put in its place.
    CTransfer t;
    t.curl = curl;
    t.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (t.fd < 0) {
        show(downloadstr::kCreateFileFailed, path, downloadstr::kCreateFileCaption);
        return FALSE;
    }
    t.nMax = m_limits.nMaxBytes;
    t.stall = std::chrono::milliseconds(m_limits.nStallTimeoutMs);

    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, downloadstr::kAgent);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_limits.nConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.nMaxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, TakeHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckStall);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    bool ok = rc == CURLE_OK && status < 400;
    if (::close(t.fd) != 0) ok = false;
    if (ok) return TRUE;

    ::unlink(path.c_str());
    if (IsUnreachable(rc))
        show(downloadstr::kUnreachable, url, downloadstr::kUnreachableCaption);
    else
        show(downloadstr::kNothingRead, url, downloadstr::kNothingReadCaption);
    return FALSE;
}

// ---- CDataDownloader --------------------------------------------------------------------------

CDataDownloader::CDataDownloader(DownloadMessageSink sink) : m_sink(std::move(sink)) {}

CDataDownloader::~CDataDownloader()
{
    for (const std::string& path : m_handedOut) ::unlink(path.c_str());
}

std::string CDataDownloader::ResolveUrl(const std::string& address) const
{
    return ResolveUrlAgainst(address, m_documentUrl);
}

std::string CDataDownloader::Folder() const
{
    if (!m_folder.empty()) return m_folder;
    const std::string base = UserBaseFolder();
    return base.empty() ? std::string() : base + "/plotwell";
}

bool CDataDownloader::GetDownloadPath(std::string& path) const
{
    const std::string folder = Folder();
    path = (folder.empty() ? std::string(".") : folder) + "/" + UniqueName();
    return EnsurePrivateFolder(folder);
}

BOOL CDataDownloader::DownloadUrl(const std::string& address, const std::string& path) const
{
    CUrlReader reader(m_sink, m_limits);
    std::string u = Trim(address);
    if (u.find("//") == std::string::npos) u = "http://" + u;
    return reader.Download(u, path);
}

bool CDataDownloader::DownloadDataFile(const std::string& address, std::string& localPath)
{
    const std::string url = ResolveUrl(address);
    std::string path;
    if (!GetDownloadPath(path)) {
        if (m_sink)
            m_sink(Format(TranslateText(trctx::kMessages, downloadstr::kCreateFileFailed).c_str(),
                          path),
                   TranslateText(trctx::kMessages, downloadstr::kCreateFileCaption));
        return false;
    }
    if (!DownloadUrl(url, path)) return false;
    localPath = path;
    m_handedOut.push_back(path);
    return true;
}

void CDataDownloader::DiscardFile(const std::string& localPath)
{
    for (auto it = m_handedOut.begin(); it != m_handedOut.end(); ++it)
        if (*it == localPath) {
            ::unlink(localPath.c_str());
            m_handedOut.erase(it);
            return;
        }
}
