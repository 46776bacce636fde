// The plotwell program end to end: exit codes, messages and files written.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "dispatch/Dispatch.h"

namespace fs = std::filesystem;

namespace {
// Outcome of one run: exit status (-1 if the program did not exit normally), standard output and
// standard error.
struct Program {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the file and then deletes it, so no output files pile up in the temp folder between calls.
std::string TakeFile(const fs::path& path)
{
    std::stringstream ss;
    ss << std::ifstream(path).rdbuf();
    fs::remove(path);
    return ss.str();
}

// Runs from the test's own working directory; both output streams go to temp files named for this
// call.
Program RunPlotwell(const std::string& args)
{
    // CTest runs these tests as parallel processes: output files per process and call.
    static int calls = 0;
    // The pid and the per-process counter make every pair of names unique: for example, the third
    // call in process 4242 writes plotwell-cli-4242-3-stdout.txt.
    const std::string stem =
        "plotwell-cli-" + std::to_string(getpid()) + "-" + std::to_string(++calls);
    const fs::path outFile = fs::temp_directory_path() / (stem + "-stdout.txt");
    const fs::path errFile = fs::temp_directory_path() / (stem + "-stderr.txt");
    // args is pasted into the shell command as it stands, so callers quote their own paths.
    std::string cmd = std::string("\"") + PLOTWELL_EXE + "\" " + args + " >\"" + outFile.string() +
                      "\" 2>\"" + errFile.string() + "\"";
    int rc = std::system(cmd.c_str());
    Program p;
    // std::system returns a wait status; a run ended by a signal is recorded as -1.
    p.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    p.out = TakeFile(outFile);
    p.err = TakeFile(errFile);
    return p;
}

// Returns a path in the temp folder and removes any file already there, so later existence checks
// see only what this run wrote.
fs::path Temp(const char* name)
{
    fs::path p = fs::temp_directory_path() / name;
    // Removing a name that does not exist only returns false, so a fresh name is no error.
    fs::remove(p);
    return p;
}
}  // namespace

TEST(Program, RenderWritesPngAndBitmap)
{
    const fs::path png = Temp("plotwell-cli-render.png");
    const fs::path bmp = Temp("plotwell-cli-render.bmp");
    const std::string data = std::string(PLOTWELL_EXAMPLES) + "/sales.txt";
    // --type 1 picks the chart type by its number; the size check only shows that a nontrivial PNG
    // was written.
    EXPECT_EQ(RunPlotwell("render \"" + data + "\" --type 1 --out \"" + png.string() + "\"").status,
              0);
    EXPECT_GT(fs::file_size(png), 1000u);
    // --show takes the mask in hex; 0xFFFEFBFF is the value the help text gives as the default.
    EXPECT_EQ(RunPlotwell("render \"" + data + "\" --size 320x240 --show 0xFFFEFBFF --out \"" +
                          bmp.string() + "\"")
                  .status,
              0);
    // The bitmap is a 14-byte file header, a 40-byte info header and four bytes per pixel: 14 + 40
    // + 320 * 240 * 4 = 307254.
    EXPECT_EQ(fs::file_size(bmp), 14u + 40u + 320u * 240u * 4u);
    fs::remove(png);
    fs::remove(bmp);
}

TEST(Program, RenderOfAMissingFileFailsWithTheMessage)
{
    const fs::path png = Temp("plotwell-cli-missing.png");
    Program p = RunPlotwell("render /nonexistent/plotwell.txt --out \"" + png.string() + "\"");
    // A data file that cannot be opened exits with 1, not the usage status 2, and its message goes
    // to standard error.
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find("Chart提示: 打开文件出错!"), std::string::npos) << p.err;
    EXPECT_FALSE(fs::exists(png));
}

TEST(Program, RenderOfALargeTable)
{
    // 1 x 100,000: beyond the dispatch interface's 16-bit counts; it must finish and draw.
    const std::string tag = std::to_string(getpid());
    // The pid in both names keeps parallel runs of this test apart.
    const fs::path data = Temp(("plotwell-cli-large-" + tag + ".txt").c_str());
    const fs::path png = Temp(("plotwell-cli-large-" + tag + ".png").c_str());
    {
        std::ofstream out(data);
        // The two counts come first, then one value per line.
        out << "1\n100000\n";
        // i * 37 % 1000 / 10.0 keeps every value between 0 and 99.9; for example, i = 30 gives
        // 1110 % 1000 = 110, so 11.0.
        for (int i = 0; i < 100000; ++i) out << (i * 37 % 1000) / 10.0 << '\n';
    }
    Program p = RunPlotwell("render \"" + data.string() + "\" --type 13 --size 800x600 --out \"" +
                            png.string() + "\"");
    EXPECT_EQ(p.status, 0) << p.err;
    ASSERT_TRUE(fs::exists(png));
    EXPECT_GT(fs::file_size(png), 1000u);

    // One value beyond the bound: refused with the counts and the bound, nothing written.
    std::ofstream(data) << "50000001\n1\n";
    fs::remove(png);
    p = RunPlotwell("render \"" + data.string() + "\" --out \"" + png.string() + "\"");
    // The counts alone, 50000001 and 1 with no values after them, are refused with exit status 1;
    // both the count and the bound 50000000 appear in the message.
    EXPECT_EQ(p.status, 1);
    EXPECT_NE(p.err.find("50000001"), std::string::npos) << p.err;
    EXPECT_NE(p.err.find("50000000"), std::string::npos) << p.err;
    EXPECT_FALSE(fs::exists(png));
    fs::remove(data);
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
    // The error is prefixed with the script path as given and the failing line, as in "path:3: ".
    EXPECT_NE(p.err.find(script.string() + ":3: "), std::string::npos) << p.err;
    EXPECT_FALSE(fs::exists(scene));
    EXPECT_FALSE(fs::exists(early));
    fs::remove(script);
}

TEST(Program, UsageErrors)
{
    // Each case is a usage error with status 2: no command, an unknown command, render without
    // --out, an extension render does not write, run without a script, a size not in WIDTHxHEIGHT
    // form, and --dialogs without a folder. "render data.txt" gets 2, not the missing-file status
    // 1, so the arguments are checked before any file is read.
    EXPECT_EQ(RunPlotwell("").status, 2);
    EXPECT_EQ(RunPlotwell("draw x").status, 2);
    EXPECT_EQ(RunPlotwell("render data.txt").status, 2);
    EXPECT_EQ(RunPlotwell("render data.txt --out a.gif").status, 2);
    EXPECT_EQ(RunPlotwell("run").status, 2);
    EXPECT_EQ(RunPlotwell("run x.pws --size 10by10").status, 2);
    EXPECT_EQ(RunPlotwell("run x.pws --dialogs").status, 2);
}

TEST(Program, SampleScriptRunsAndWritesSceneAndPicture)
{
    const fs::path scene = Temp("plotwell-cli-sample.json");
    const fs::path pic = Temp("plotwell-cli-sample.png");
    // The sample script gets both --scene and --picture, and only the existence of both files is
    // checked.
    Program p = RunPlotwell(std::string("run \"") + PLOTWELL_EXAMPLES + "/sales.pws\" --scene \"" +
                            scene.string() + "\" --picture \"" + pic.string() + "\"");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(fs::exists(scene));
    EXPECT_TRUE(fs::exists(pic));
    fs::remove(scene);
    fs::remove(pic);
}

// The format example answers three real dialogs and its formats reach the scene.
TEST(Program, FormatExampleAnswersTheDialogs)
{
    const fs::path scene = Temp("plotwell-cli-format.json");
    const fs::path dir = Temp("plotwell-cli-format");
    fs::create_directories(dir);
    // The working folder is restored before the ASSERT below, so a failed run cannot leave later
    // tests in the wrong folder.
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);  // the example writes its picture into the working folder
    Program p = RunPlotwell(std::string("run \"") + PLOTWELL_EXAMPLES + "/format.pws\" --scene \"" +
                            scene.string() + "\"");
    fs::current_path(cwd);
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(fs::exists(dir / "format.png"));
    std::ifstream in(scene);
    std::stringstream text;
    text << in.rdbuf();
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
    QStringList captions;
    // Every dialog of the example must close with ok; the captions record the order in which they
    // opened.
    for (const QJsonValue& d : root["dialogs"].toArray()) {
        captions << d["caption"].toString();
        EXPECT_EQ(d["result"].toString(), "ok");
    }
    EXPECT_EQ(captions, (QStringList{"图标标题格式", "数据系列格式", "图例格式"}));
    int checked = 0;
    for (const QJsonValue& v : root["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        // Each entity whose kind and series match a branch checks the formats the example set and
        // counts once toward the total below.
        if (e["kind"].toInt() == 15) {
            EXPECT_EQ(e["font"]["weight"].toInt(), 700);
            EXPECT_EQ(e["textColor"].toString(), "#1F4E79");
            ++checked;
        } else if (e["kind"].toInt() == 16 && e["series"].toInt() == 0) {
            EXPECT_EQ(e["fillColor"].toString(), "#3CB371");
            EXPECT_EQ(e["penWidth"].toInt(), 2);
            ++checked;
        } else if (e["kind"].toInt() == 18) {
            EXPECT_EQ(e["fillColor"].toString(), "#FFF8DC");
            ++checked;
        }
    }
    EXPECT_EQ(checked, 6);  // the title, four columns and the legend
    fs::remove_all(dir);
    fs::remove(scene);
}

// Each of the twelve element commands and the load command through its real dialog, in one
// script: every dialog takes its answer and the chart keeps every format over the rebuilds.
TEST(Program, ScriptReachesEveryElementCommand)
{
    const fs::path scene = Temp("plotwell-cli-every-command.json");
    Program p = RunPlotwell(std::string("run \"") + PLOTWELL_TEST_SCRIPTS +
                            "/every-command.pws\" --scene \"" + scene.string() + "\"");
    ASSERT_EQ(p.status, 0) << p.err;
    std::ifstream in(scene);
    std::stringstream text;
    text << in.rdbuf();
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
    QStringList captions;
    // Each dialog must report ok; on failure the caption is printed to say which one did not.
    for (const QJsonValue& d : root["dialogs"].toArray()) {
        captions << d["caption"].toString();
        EXPECT_EQ(d["result"].toString(), "ok") << d["caption"].toString().toStdString();
    }
    // The twelve element dialogs come in script order, followed by the load command's file dialog.
    EXPECT_EQ(captions, (QStringList{"图表区格式", "绘图区格式", "坐标轴格式", "网格线格式",
                                     "坐标轴标题格式", "图标标题格式", "数据系列格式", "数据点格式",
                                     "图例格式", "图例项标志格式", "图例项格式", "file"}));
    // No message box came up anywhere in the script.
    EXPECT_TRUE(root["messages"].toArray().isEmpty());
    // The last command cleared the third series.
    EXPECT_EQ(root["seriesNames"].toArray(), (QJsonArray{"系列1", "华北区"}));
    EXPECT_EQ(root["chartAreaColor"].toString(), "#F0F0F0");
    // Only kinds with a case are checked; every other entity passes through the default branch.
    for (const QJsonValue& v : root["entities"].toArray()) {
        const QJsonObject e = v.toObject();
        switch (e["kind"].toInt()) {
        case 9:
            EXPECT_EQ(e["penStyle"].toInt(), 2);
            break;
        case 13:
            EXPECT_TRUE(e["font"]["italic"].toBool());
            break;
        case 15:
            EXPECT_TRUE(e["font"]["underline"].toBool());
            break;
        case 18:
            EXPECT_TRUE(e["noFill"].toBool());
            break;
        case 16:
            if (e["series"].toInt() == 0) {
                // Series 0 carries two fill colours: category 0 has #00FF00 and every other
                // category #FF8000.
                EXPECT_EQ(e["fillColor"].toString(),
                          e["category"].toInt() == 0 ? "#00FF00" : "#FF8000");
            }
            break;
        default:
            break;
        }
    }
    fs::remove(scene);
}

TEST(Program, RenderRejectsANumberThatIsNotAChartType)
{
    const fs::path png = Temp("plotwell-cli-badtype.png");
    const std::string data = std::string(PLOTWELL_EXAMPLES) + "/sales.txt";
    // 27 and 28 are numbers of the type table without a layout: nothing would be drawn.
    for (const char* type : {"0", "36", "-1", "0x100", "x", "27", "28"}) {
        Program p = RunPlotwell("render \"" + data + "\" --type " + type + " --out \"" +
                                png.string() + "\"");
        // Each refused value exits with status 2, names --type, prints nothing to standard output
        // and leaves no file. Numbers outside the accepted range, the hex form "0x100" and the
        // word "x" are all refused here.
        EXPECT_EQ(p.status, 2) << type;
        EXPECT_NE(p.err.find("--type"), std::string::npos) << p.err;
        EXPECT_TRUE(p.out.empty()) << p.out;
        EXPECT_FALSE(fs::exists(png)) << type;
    }
    // 35 is accepted and drawn.
    Program p = RunPlotwell("render \"" + data + "\" --type 35 --out \"" + png.string() + "\"");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(fs::exists(png));
    fs::remove(png);
}

TEST(Program, RenderSizeOutOfBoundsNamesTheSide)
{
    const fs::path png = Temp("plotwell-cli-badsize.png");
    const std::string data = std::string(PLOTWELL_EXAMPLES) + "/sales.txt";
    struct Case {
        const char* size;
        const char* reason;  // expected in the message
    } cases[] = {
        {"16385x100", "the width must be 1 to 16384, got 16385"},
        {"100x16385", "the height must be 1 to 16384, got 16385"},
        {"100000x100000", "the width must be 1 to 16384, got 100000"},
        {"0x100", "the width must be 1 to 16384, got 0"},
        {"100x0", "the height must be 1 to 16384, got 0"},
        {"99999999999999999999x10", "the width must be 1 to 16384, got 99999999999999999999"},
        {"10by10", "--size takes WIDTHxHEIGHT"},
        {"x10", "--size takes WIDTHxHEIGHT"},
    };
    // Every case exits with 2 before any write is attempted, so "cannot write" never appears. The
    // reason names the side and echoes the number as typed, even the 20-digit one that fits no
    // integer type.
    for (const Case& c : cases) {
        Program p = RunPlotwell("render \"" + data + "\" --size " + c.size + " --out \"" +
                                png.string() + "\"");
        EXPECT_EQ(p.status, 2) << c.size;
        EXPECT_NE(p.err.find(c.reason), std::string::npos) << c.size << ": " << p.err;
        EXPECT_EQ(p.err.find("cannot write"), std::string::npos) << p.err;
        EXPECT_TRUE(p.out.empty()) << p.out;
        EXPECT_FALSE(fs::exists(png)) << c.size;
    }
    // The largest side is still a size; run takes the same bounds.
    Program p =
        RunPlotwell("render \"" + data + "\" --size 16384x1 --out \"" + png.string() + "\"");
    // 16384 on a side is the bound itself and is accepted.
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(fs::exists(png));
    fs::remove(png);
    // x.pws need not exist: the size is refused with status 2, and the message names the height.
    p = RunPlotwell("run x.pws --size 1x16385");
    EXPECT_EQ(p.status, 2);
    EXPECT_NE(p.err.find("the height must be 1 to 16384"), std::string::npos) << p.err;
}

TEST(Program, HelpGoesToStandardOutputWithTypesAndFlags)
{
    // Three spellings of help; each writes only to standard output and exits with 0.
    for (const char* form : {"--help", "-h", "help"}) {
        Program p = RunPlotwell(form);
        EXPECT_EQ(p.status, 0) << form;
        EXPECT_TRUE(p.err.empty()) << p.err;
        EXPECT_NE(p.out.find("usage: plotwell render"), std::string::npos) << p.out;
        // Type lines right-align the number in four characters, then two spaces and the name.
        EXPECT_NE(p.out.find("   1  clustered column\n"), std::string::npos) << p.out;
        EXPECT_NE(p.out.find("  35  100% stacked area\n"), std::string::npos) << p.out;
        EXPECT_NE(p.out.find("  29  pie\n"), std::string::npos) << p.out;
        // Listed are the types render takes.
        EXPECT_EQ(p.out.find("  27  "), std::string::npos) << p.out;
        EXPECT_EQ(p.out.find("  28  "), std::string::npos) << p.out;
        // Show flags are listed as eight-digit hex masks.
        EXPECT_NE(p.out.find("  0x00004000  chart title\n"), std::string::npos) << p.out;
        EXPECT_NE(p.out.find("default 0xFFFEFBFF"), std::string::npos) << p.out;
    }
    // A usage error keeps to standard error.
    Program p = RunPlotwell("draw x");
    EXPECT_TRUE(p.out.empty()) << p.out;
    EXPECT_NE(p.err.find("usage: plotwell"), std::string::npos) << p.err;
}

TEST(Program, DescribePrintsTheDispatchTableAsJson)
{
    // The JSON is checked against DispatchTable() in this test's own process, so the program and
    // the tests must agree on the order, dispid, name and parameter count of every member.
    Program p = RunPlotwell("describe");
    ASSERT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(p.err.empty()) << p.err;
    QJsonParseError error{};
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(p.out), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << p.out;
    const QJsonArray methods = root["dispatch"].toObject()["methods"].toArray();
    ASSERT_EQ(methods.size(), qsizetype(DispatchTable().size()));
    // Generated from the table the scripts use, member by member.
    for (qsizetype i = 0; i < methods.size(); ++i) {
        const CDispMember& m = DispatchTable()[size_t(i)];
        EXPECT_EQ(methods[i].toObject()["dispid"].toInt(), m.dispid);
        EXPECT_EQ(methods[i].toObject()["name"].toString(), m.name);
        EXPECT_EQ(methods[i].toObject()["params"].toArray().size(), qsizetype(m.params.size()));
    }
    // Any extra argument to describe is a usage error.
    EXPECT_EQ(RunPlotwell("describe extra").status, 2);
}

TEST(Program, AnswersNoDialogTookAreNoError)
{
    const fs::path script = Temp("plotwell-cli-answers.pws");
    const fs::path scene = Temp("plotwell-cli-answers.json");
    const fs::path shots = fs::temp_directory_path() / "plotwell-cli-answers-dialogs";
    fs::remove_all(shots);
    // The @answer lines queue answers for a legend-item dialog and a file dialog, but no statement
    // opens either; answers left unused are no error and leave standard error empty.
    std::ofstream(script) << "SetRowsAndCols 2 2\n@answer 图例项格式 name= \"a b\" underline=1\n"
                             "@answer file cancel\nCreateChart\n";
    Program p = RunPlotwell("run \"" + script.string() + "\" --scene \"" + scene.string() +
                            "\" --dialogs \"" + shots.string() + "\"");
    EXPECT_EQ(p.status, 0) << p.err;
    EXPECT_TRUE(p.err.empty()) << p.err;
    std::stringstream json;
    json << std::ifstream(scene).rdbuf();
    // The substring check relies on the scene's indented layout, which puts a space after the
    // colon.
    EXPECT_NE(json.str().find("\"dialogs\": []"), std::string::npos);
    // --dialogs creates the folder even when no dialog picture is taken.
    EXPECT_TRUE(fs::is_directory(shots));
    EXPECT_TRUE(fs::is_empty(shots));
    fs::remove(script);
    fs::remove(scene);
    fs::remove_all(shots);
}
