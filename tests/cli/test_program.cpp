// The plotwell program end to end: exit codes, messages and files written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
struct Program {
    int status = -1;
    std::string err;
};

Program RunPlotwell(const std::string& args)
{
    // CTest runs these tests as parallel processes: one stderr file per process and call.
    static int calls = 0;
    const fs::path errFile =
        fs::temp_directory_path() / ("plotwell-cli-stderr-" + std::to_string(getpid()) + "-" +
                                     std::to_string(++calls) + ".txt");
    std::string cmd = std::string("\"") + PLOTWELL_EXE + "\" " + args + " >/dev/null 2>\"" +
                      errFile.string() + "\"";
    int rc = std::system(cmd.c_str());
    Program p;
    p.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::stringstream ss;
    ss << std::ifstream(errFile).rdbuf();
    p.err = ss.str();
    fs::remove(errFile);
    return p;
}

fs::path Temp(const char* name)
{
    fs::path p = fs::temp_directory_path() / name;
    fs::remove(p);
    return p;
}
}  // namespace

TEST(Program, RenderWritesPngAndBitmap)
{
    const fs::path png = Temp("plotwell-cli-render.png");
    const fs::path bmp = Temp("plotwell-cli-render.bmp");
    const std::string data = std::string(PLOTWELL_EXAMPLES) + "/sales.txt";
    EXPECT_EQ(RunPlotwell("render \"" + data + "\" --type 1 --out \"" + png.string() + "\"").status,
              0);
    EXPECT_GT(fs::file_size(png), 1000u);
    EXPECT_EQ(RunPlotwell("render \"" + data + "\" --size 320x240 --show 0xFFFEFBFF --out \"" +
                          bmp.string() + "\"")
                  .status,
              0);
    EXPECT_EQ(fs::file_size(bmp), 14u + 40u + 320u * 240u * 4u);
    fs::remove(png);
    fs::remove(bmp);
}

TEST(Program, RenderOfAMissingFileFailsWithTheMessage)
{
    const fs::path png = Temp("plotwell-cli-missing.png");
    Program p = RunPlotwell("render /nonexistent/plotwell.txt --out \"" + png.string() + "\"");
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find("Chart提示: 打开文件出错!"), std::string::npos) << p.err;
    EXPECT_FALSE(fs::exists(png));
}

TEST(Program, ScriptErrorWritesNothingAndNamesTheLine)
{
    const fs::path script = Temp("plotwell-cli-error.pws");
    const fs::path scene = Temp("plotwell-cli-error.json");
    const fs::path early = Temp("plotwell-cli-early.json");
    std::ofstream(script) << "SetRowsAndCols 2 2\n@scene \"" << early.string()
                          << "\"\nCreateChart 1\n";
    Program p = RunPlotwell("run \"" + script.string() + "\" --scene \"" + scene.string() + "\"");
    EXPECT_EQ(p.status, 2);
    EXPECT_NE(p.err.find(script.string() + ":3: "), std::string::npos) << p.err;
    EXPECT_FALSE(fs::exists(scene));
    EXPECT_FALSE(fs::exists(early));
    fs::remove(script);
}

TEST(Program, UsageErrors)
{
    EXPECT_EQ(RunPlotwell("").status, 2);
    EXPECT_EQ(RunPlotwell("draw x").status, 2);
    EXPECT_EQ(RunPlotwell("render data.txt").status, 2);
    EXPECT_EQ(RunPlotwell("render data.txt --out a.gif").status, 2);
    EXPECT_EQ(RunPlotwell("run").status, 2);
    EXPECT_EQ(RunPlotwell("run x.pws --size 10by10").status, 2);
}

TEST(Program, SampleScriptRunsAndWritesSceneAndPicture)
{
    const fs::path scene = Temp("plotwell-cli-sample.json");
    const fs::path pic = Temp("plotwell-cli-sample.png");
    Program p = RunPlotwell(std::string("run \"") + PLOTWELL_EXAMPLES + "/sales.pws\" --scene \"" +
                            scene.string() + "\" --picture \"" + pic.string() + "\"");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(fs::exists(scene));
    EXPECT_TRUE(fs::exists(pic));
    fs::remove(scene);
    fs::remove(pic);
}
