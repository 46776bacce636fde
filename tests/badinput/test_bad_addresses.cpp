// Web addresses that lead nowhere, through the command line's script runner: each read fails
// with one message of the download, the table stays and no file is left. Only loopback and
// malformed addresses: nothing here may reach a name server or another machine.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/Runner.h"
#include "cli/Script.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"
#include "tests/support/TempFiles.h"

TEST(BadAddresses, ReadsFailWithTheDownloadsMessageAndChangeNothing)
{
    ::setenv("no_proxy", "*", 1);
    TempDir tmp;
    const std::string dataFile = tmp.Write("data.txt", "1\n2\n5\n6\n");
    struct Case {
        std::string document;
        std::string address;
        const char* caption;
    };
    const Case cases[] = {
        {"", "http://[::1", "访问URL"},
        {"", "http://127.0.0.1:99999/x.txt", "访问URL"},
        {"", "http://127.0.0.1:0/x.txt", "访问URL"},
        {"", "http://127.0.0.1:1/" + std::string(3000, 'a'), "访问URL"},
        {"", "http://127.0.0.1:1/a b\\n.txt", "访问URL"},
        {"", "/etc/passwd", "访问URL"},
        {"", "file://" + dataFile, "访问URL"},
        {"", "FILE://" + dataFile, "访问URL"},
        {"", "gopher://127.0.0.1:1/x", "访问URL"},
        {"", "dict://127.0.0.1:1/x", "访问URL"},
        {"", "\x01\x02\x7f", "访问URL"},
        // The document itself, or beside it, on a scheme that is refused.
        {"file://" + dataFile, "", "访问URL"},
        {"file://" + dataFile, "data.txt", "访问URL"},
        {"ftp://127.0.0.1:1/dir/page.htm", "x.txt", "访问URL"},
        // A document address without a folder resolves to nothing.
        {"page.htm", "x.txt", "访问URL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document + " | " + c.address.substr(0, 60));
        std::string text = "ReadDataFile \"" + dataFile + "\" 1\n";
        if (!c.document.empty()) text += "@document \"" + c.document + "\"\n";
        text += "ReadDataFile \"" + c.address + "\" 0\n";
        std::vector<CScriptStatement> script;
        CScriptError err;
        ASSERT_TRUE(ParseScript(text, script, err)) << err.reason;
        CScriptRunner runner(320, 240, "");
        runner.Services().Downloader().SetFolder((tmp.Path() / "dl").string());
        ASSERT_TRUE(runner.Validate(script, err)) << err.reason;
        std::ostringstream out;
        EXPECT_TRUE(runner.Execute(script, err, out)) << err.reason;
        EXPECT_EQ(out.str(), "ReadDataFile -> TRUE\nReadDataFile -> FALSE\n");
        const auto& messages = runner.Services().m_messages;
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].caption, c.caption) << messages[0].text;
        const CChartModel* m = runner.Window().GetModel();
        EXPECT_EQ(m->GetSeriesCount(), 1);
        EXPECT_EQ(m->GetCategoryCount(), 2);
        EXPECT_EQ(m->GetTable()[0][1], 6.0);
        std::error_code ec;
        EXPECT_TRUE(std::filesystem::is_empty(tmp.Path() / "dl", ec));
    }
}
