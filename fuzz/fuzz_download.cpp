// Fuzzes loading data from a web address: the input is the whole HTTP response (status line,
// headers, body) that a server on the loopback interface sends for the request; the download
// follows it into a private file, which the chart window then reads and builds on, as it does
// for an address given to ReadDataFile. Every address other than the loopback server goes to a
// proxy that refuses the connection, so redirects never leave the machine.
#include <QApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "FuzzBounds.h"
#include "cli/Runner.h"
#include "engine/data/ChartModel.h"
#include "engine/data/NumberText.h"
#include "engine/window/ChartWnd.h"

namespace {

std::mutex g_mutex;
std::string g_response;  // what the server sends to every connection of this input
int g_port = 0;
std::string g_folder;

void Serve(int listener)
{
    for (;;) {
        const int fd = ::accept(listener, nullptr, nullptr);
        if (fd < 0) continue;
        timeval tv{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        // The request up to its blank line; its content does not matter.
        std::string request;
        char buf[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<std::size_t>(n));
        }
        std::string response;
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            response = g_response;
        }
        std::size_t sent = 0;
        while (sent < response.size()) {
            const ssize_t n =
                ::send(fd, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
    }
}

void StartServer()
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener < 0) std::abort();
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener, 16) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
        std::abort();
    g_port = ntohs(addr.sin_port);
    std::thread(Serve, listener).detach();
}

// The counts of a data file as the reader reads them (the first two lines).
bool CountsAreSmall(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    return fuzzbounds::IsCheapToRead(a, b);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Port 9 (discard) on the loopback refuses connections: the proxy for every other host.
    for (const char* name : {"http_proxy", "HTTPS_PROXY", "https_proxy", "ALL_PROXY", "all_proxy"})
        ::setenv(name, "http://127.0.0.1:9", 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    ::unsetenv("HTTP_PROXY");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qargc = 1;
    static QApplication app(qargc, *argv);
    (void)argc;
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "plotwell-fuzz-dl-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    g_folder = tmpl;
    StartServer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_response.assign(reinterpret_cast<const char*>(data), size);
    }
    CScriptRunner runner(160, 120, g_folder);
    CDataDownloader& downloader = runner.Services().Downloader();
    downloader.SetFolder(g_folder);
    CDownloadLimits limits = downloader.GetLimits();
    // A response that stops short keeps the transfer waiting: a second is plenty on the loopback.
    limits.nStallTimeoutMs = 1000;
    limits.nConnectTimeoutMs = 1000;
    downloader.SetLimits(limits);

    CChartWnd& wnd = runner.Window();
    // The window's own order: download, read the local file, discard it.
    std::string localPath;
    const std::string url = "http://127.0.0.1:" + std::to_string(g_port) + "/data.txt";
    if (!runner.Services().DownloadDataFile(url, localPath)) return 0;
    const bool small = CountsAreSmall(localPath);
    const bool read = small && wnd.ReadDataFile(localPath, TRUE);
    runner.Services().DiscardDownloadedFile(localPath);
    if (!small) return 0;
    if (!std::filesystem::is_empty(g_folder)) {
        std::fprintf(stderr, "a download file was left behind\n");
        std::abort();
    }
    const CChartModel* model = wnd.GetModel();
    if (!read || !model ||
        model->GetSeriesCount() * static_cast<long long>(model->GetCategoryCount()) >
            fuzzbounds::kMaxBuiltValues)
        return 0;
    for (short t : {1, 8, 19, 24}) {
        wnd.SetChartType(t);
        wnd.CreateChart();
    }
    return 0;
}
