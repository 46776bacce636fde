// ReadDataFile with a web address on the command line's window: fetched from a local server,
// read, and removed; every failure shows its message and leaves the chart's table as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "cli/Offscreen.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"
#include "tests/download/LocalHttpServer.h"
#include "tests/support/TempFiles.h"

using namespace downloadtest;
namespace fs = std::filesystem;

namespace {

// Two series over three categories; served as the good data file.
const char* const kData = "2\n3\n1.5\n2\n-4\n10\n0\n7.25\n";
// What the chart holds before each download: one series, two values.
const char* const kStart = "1\n2\n5\n6\n";
// A valid data file of its own: loading any part of it would change the table.
const char* const kBait = "1\n1\n99\n";

const char* const kNothingRead = "获取网页内容";
const char* const kUnreachable = "访问URL";

std::string NothingRead(const std::string& url)
{
    return "没有读到" + url + "的内容或者读取错误";
}
std::string Unreachable(const std::string& url)
{
    return "访问" + url + "无效或不可达";
}

class DownloadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = (m_tmp.Path() / "downloads").string();
        m_svc.Downloader().SetFolder(m_folder);
        ASSERT_TRUE(m_wnd.ReadDataFile(m_tmp.Write("start.txt", kStart), TRUE));
        m_svc.m_messages.clear();
    }

    // Counts and values of the chart's table, row by row.
    std::vector<double> Table() const
    {
        const CChartModel* m = m_wnd.GetModel();
        std::vector<double> t{double(m->GetSeriesCount()), double(m->GetCategoryCount())};
        if (double** rows = m->GetTable())
            for (int i = 0; i < m->GetSeriesCount(); ++i)
                for (int j = 0; j < m->GetCategoryCount(); ++j) t.push_back(rows[i][j]);
        return t;
    }
    // The files left in the download folder.
    std::vector<std::string> Leftovers() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_folder, ec))
            names.push_back(e.path().filename().string());
        return names;
    }

    TempDir m_tmp;
    LocalHttpServer m_server;
    COffscreenServices m_svc{320, 240};
    CChartWnd m_wnd{&m_svc};
    std::string m_folder;
};

}  // namespace

TEST_F(DownloadFixture, ADataFileLoadsAndItsDownloadFileIsRemoved)
{
    m_server.Route("/data.txt", Answer(200, kData));
    m_server.Route("/moved", Redirect("/data.txt"));
    m_server.Route("/moved-absolute", Redirect(m_server.Url("/data.txt")));
    const std::vector<double> loaded = {2, 3, 1.5, 2, -4, 10, 0, 7.25};
    const std::string hostPort = "127.0.0.1:" + std::to_string(m_server.Port());
    struct Case {
        std::string address;
        std::string document;
        std::vector<std::string> requests;
    };
    const Case cases[] = {
        {m_server.Url("/data.txt"), "", {"/data.txt"}},
        // The scheme in capitals, a redirect by path and by full address.
        {"HTTP://" + hostPort + "/data.txt", "", {"/data.txt"}},
        {m_server.Url("/moved"), "", {"/moved", "/data.txt"}},
        {m_server.Url("/moved-absolute"), "", {"/moved-absolute", "/data.txt"}},
        // Without "//" the address gets "http://".
        {hostPort + "/data.txt", "", {"/data.txt"}},
        // Relative to the document, with white space around.
        {" data.txt ", m_server.Url("/page.htm"), {"/data.txt"}},
        {"/data.txt", m_server.Url("/dir/page.htm"), {"/data.txt"}},
    };
    size_t seen = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        m_svc.m_messages.clear();
        ASSERT_TRUE(m_wnd.ReadDataFile(m_tmp.Write("start.txt", kStart), TRUE));
        m_svc.Downloader().SetDocumentUrl(c.document);
        seen = m_server.Requests().size();
        EXPECT_TRUE(m_wnd.ReadDataFile(c.address, FALSE));
        EXPECT_EQ(Table(), loaded);
        EXPECT_TRUE(m_svc.m_messages.empty());
        EXPECT_TRUE(Leftovers().empty());
        const auto all = m_server.Requests();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(seen), all.end()), c.requests);
    }
}

TEST_F(DownloadFixture, FailuresShowTheirMessageAndLeaveTheTable)
{
    const std::string dataFile = m_tmp.Write("bait.txt", kBait);
    m_server.Route("/missing", Answer(404, kBait));
    m_server.Route("/broken", Answer(500, kBait));
    m_server.Route("/to-file", Redirect("file://" + dataFile));
    m_server.Route("/to-ftp",
                   Redirect("ftp://127.0.0.1:" + std::to_string(m_server.Port()) + "/data.txt"));
    // Silence for longer than the stall limit, before or within the body; the rest would make
    // a complete answer of valid data.
    const std::string rest(50, '\n');
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " +
                             std::to_string(std::string(kBait).size() + rest.size()) + "\r\n\r\n";
    m_server.Route("/stall", {{head + kBait, 5'000}, {rest}});
    m_server.Route("/stall-before-headers", {{"", 5'000}, {head + kBait + rest}});
    // Over the size limit, announced or not.
    m_server.Route("/big", Answer(200, std::string(kBait) + std::string(5000, '\n')));
    m_server.Route("/big-unannounced", {{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                                         std::string(kBait) + std::string(5000, '\n')}});
    // The connection ends before the announced length.
    m_server.Route("/cut",
                   {{"HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(kBait)}});

    const std::string refused = "http://127.0.0.1:" + std::to_string(RefusingPort()) + "/d.txt";
    struct Case {
        std::string url;
        const char* caption;
        std::string text;
    };
    const Case cases[] = {
        {m_server.Url("/missing"), kNothingRead, NothingRead(m_server.Url("/missing"))},
        {m_server.Url("/broken"), kNothingRead, NothingRead(m_server.Url("/broken"))},
        {m_server.Url("/to-file"), kUnreachable, Unreachable(m_server.Url("/to-file"))},
        {m_server.Url("/to-ftp"), kUnreachable, Unreachable(m_server.Url("/to-ftp"))},
        {"ftp://127.0.0.1:" + std::to_string(m_server.Port()) + "/data.txt", kUnreachable,
         Unreachable("ftp://127.0.0.1:" + std::to_string(m_server.Port()) + "/data.txt")},
        {"file://" + dataFile, kUnreachable, Unreachable("file://" + dataFile)},
        {refused, kUnreachable, Unreachable(refused)},
        {m_server.Url("/stall"), kNothingRead, NothingRead(m_server.Url("/stall"))},
        {m_server.Url("/stall-before-headers"), kNothingRead,
         NothingRead(m_server.Url("/stall-before-headers"))},
        {m_server.Url("/big"), kNothingRead, NothingRead(m_server.Url("/big"))},
        {m_server.Url("/big-unannounced"), kNothingRead,
         NothingRead(m_server.Url("/big-unannounced"))},
        {m_server.Url("/cut"), kNothingRead, NothingRead(m_server.Url("/cut"))},
        // An empty address with no document becomes "http://", which leads nowhere.
        {"", kUnreachable, Unreachable("http://")},
    };
    CDownloadLimits limits;
    limits.nMaxBytes = 1000;
    limits.nStallTimeoutMs = 300;
    m_svc.Downloader().SetLimits(limits);
    const std::vector<double> before = Table();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        m_svc.m_messages.clear();
        EXPECT_FALSE(m_wnd.ReadDataFile(c.url, FALSE));
        ASSERT_EQ(m_svc.m_messages.size(), 1u);
        EXPECT_EQ(m_svc.m_messages[0].caption, c.caption);
        EXPECT_EQ(m_svc.m_messages[0].text, c.text);
        EXPECT_EQ(Table(), before);
        EXPECT_TRUE(Leftovers().empty());
    }
    // Refused schemes and unreachable servers were never asked; no refused redirect was followed.
    const std::vector<std::string> asked = {"/missing", "/broken",          "/to-file",
                                            "/to-ftp",  "/stall",           "/stall-before-headers",
                                            "/big",     "/big-unannounced", "/cut"};
    EXPECT_EQ(m_server.Requests(), asked);
}

TEST_F(DownloadFixture, AnEmptyBodyIsFetchedAndThenReadsAsInvalid)
{
    m_server.Route("/empty", Answer(200, ""));
    const std::vector<double> before = Table();
    EXPECT_FALSE(m_wnd.ReadDataFile(m_server.Url("/empty"), FALSE));
    ASSERT_EQ(m_svc.m_messages.size(), 1u);
    EXPECT_EQ(m_svc.m_messages[0].caption, "Chart提示");
    EXPECT_EQ(m_svc.m_messages[0].text, "无效数据文件");
    EXPECT_EQ(Table(), before);
    EXPECT_TRUE(Leftovers().empty());
}

TEST_F(DownloadFixture, ABodyAtTheSizeLimitLoads)
{
    const std::string body = std::string(kData) + std::string(100, '\n');
    m_server.Route("/exact", Answer(200, body));
    CDownloadLimits limits;
    limits.nMaxBytes = static_cast<std::int64_t>(body.size());
    m_svc.Downloader().SetLimits(limits);
    EXPECT_TRUE(m_wnd.ReadDataFile(m_server.Url("/exact"), FALSE));
    EXPECT_EQ(Table().size(), 8u);
    EXPECT_TRUE(m_svc.m_messages.empty());
}
