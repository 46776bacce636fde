// The bad-input table: each data file a user or a program might hand the control, read into a
// chart that already shows a table with names, colours and titles. A refused file answers FALSE
// with the reader's message and leaves the model, names, colours, titles and the picture exactly
// as they were; a file the C library's number reading accepts loads its values as written (a
// file that ends early with zeros for the rest) and draws. The same files through `plotwell render` give exit status 1 with the message and write
// no picture.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "cli/Script.h"
#include "engine/data/ChartModel.h"
#include "engine/window/ChartWnd.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kInvalid = "无效数据文件";
constexpr const char* kOpenError = "打开文件出错!";

class CTempDir {
public:
    CTempDir()
    {
        std::string tmpl = (fs::temp_directory_path() / "plotwell-badfiles-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) m_path = tmpl;
    }
    ~CTempDir()
    {
        std::error_code ec;
        fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

struct CBadFile {
    const char* name;
    // Makes the file (or whatever stands at the path) and answers its path.
    std::function<std::string(const fs::path& dir)> make;
    const char* message;              // the message of a refused file; null: the file loads
    std::vector<double> values = {};  // a loaded file's table, row by row (NaN compares as NaN)
};

std::string Write(const fs::path& dir, const std::string& name, const std::string& bytes)
{
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
}

const double kInf = HUGE_VAL;

std::vector<CBadFile> Table()
{
    auto text = [](const char* name, std::string bytes) {
        return [name, bytes](const fs::path& d) { return Write(d, name, bytes); };
    };
    return {
        // A file that ends early reads the missing values as 0.
        {"truncated",
         text("truncated.txt", "2\n3\n120\n135\n150\n"),
         nullptr,
         {120, 135, 150, 0, 0, 0}},
        {"truncated mid number", text("cut.txt", "1\n2\n5\n1."), nullptr, {5, 1}},
        {"empty", text("empty.txt", ""), kInvalid},
        {"zero series", text("zero.txt", "0\n3\n1\n2\n3\n"), kInvalid},
        {"zero categories", text("zeroc.txt", "3\n0\n"), kInvalid},
        {"negative count", text("neg.txt", "-2\n3\n1\n2\n3\n4\n5\n6\n"), kInvalid},
        {"50,000,001 series", text("s50000001.txt", "50000001\n1\n"),
         "数据表有 50000001 个系列、1 个分类，共 50000001 个数值，超过上限 50000000 个数值"},
        {"counts far above", text("huge.txt", "99999999999\n1\n"),
         "数据表有 2147483647 个系列、1 个分类，共 2147483647 个数值，超过上限 50000000 个数值"},
        {"above 50,000,000 values", text("big.txt", "7072\n7072\n1\n"),
         "数据表有 7072 个系列、7072 个分类，共 50013184 个数值，超过上限 50000000 个数值"},
        {"NaN and infinities",
         text("nan.txt", "1\n4\nnan\ninf\n-inf\n-nan\n"),
         nullptr,
         {NAN, kInf, -kInf, NAN}},
        {"1e308 mixes",
         text("e308.txt", "2\n2\n1e308\n-1e308\n1e309\n5\n"),
         nullptr,
         {1e308, -1e308, kInf, 5}},
        {"non-numbers", text("words.txt", "2\n2\nabc\n12abc\n \n0x10\n"), nullptr, {0, 12, 0, 16}},
        {"counts that are words", text("wordcounts.txt", "two\nthree\n1\n"), kInvalid},
        {"binary",
         [](const fs::path& d) {
             std::string bytes;
             std::uint32_t x = 12345;
             for (int i = 0; i < 4096; ++i)
                 bytes += static_cast<char>((x = x * 1103515245 + 12345) >> 24);
             return Write(d, "binary.dat",
                          "\x7f"
                          "ELF\x02\x01\x01" +
                              bytes);
         },
         kInvalid},
        {"a directory",
         [](const fs::path& d) {
             fs::create_directory(d / "folder.txt");
             return (d / "folder.txt").string();
         },
         kOpenError},
        {"2 GB sparse file",
         [](const fs::path& d) {
             const std::string p = Write(d, "sparse.txt", "");
             if (::truncate(p.c_str(), std::int64_t{2} << 30) != 0) return std::string();
             return p;
         },
         kInvalid},
        {"missing file", [](const fs::path& d) { return (d / "missing.txt").string(); },
         kOpenError},
        {"path of 5,000 characters",
         [](const fs::path& d) { return (d / std::string(5000, 'a')).string(); }, kOpenError},
        {"non-UTF-8 name", text("\xbc\xbe\xb6\xc8.txt", "1\n2\n7\n8\n"), nullptr, {7, 8}},
    };
}

// The chart as the user sees it: the scene without its message log, and the picture.
struct CShot {
    QJsonObject scene;
    QJsonArray messages;
    std::vector<std::uint8_t> png;
};

CShot Shoot(CScriptRunner& runner)
{
    CShot s;
    s.scene = QJsonDocument::fromJson(
                  QByteArray::fromStdString(WriteScene(runner.Window(), runner.Services())))
                  .object();
    s.messages = s.scene.take("messages").toArray();
    // Entity identifiers count the rebuilds; they are not part of what the user sees.
    QJsonArray entities;
    for (const QJsonValue& e : s.scene.value("entities").toArray()) {
        QJsonObject o = e.toObject();
        o.remove("id");
        entities.append(o);
    }
    s.scene["entities"] = entities;
    RenderPicture(runner.Window(), 320, 240, true, "png", s.png);
    return s;
}

bool RunScript(CScriptRunner& runner, const std::string& text, std::string& out)
{
    std::vector<CScriptStatement> script;
    CScriptError err;
    std::ostringstream o;
    const bool ok = ParseScript(text, script, err) && runner.Validate(script, err) &&
                    runner.Execute(script, err, o);
    out = o.str();
    return ok;
}

// The members that differ, for the failure message.
std::string Differences(const QJsonObject& a, const QJsonObject& b)
{
    std::string out;
    for (auto it = a.begin(); it != a.end(); ++it)
        if (b.value(it.key()) != it.value())
            out += it.key().toStdString() + ": " +
                   QJsonDocument(QJsonObject{{"a", it.value()}, {"b", b.value(it.key())}})
                       .toJson(QJsonDocument::Compact)
                       .left(600)
                       .toStdString() +
                   "\n";
    return out;
}

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

class BadFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_dir.Path().empty());
        m_good = Write(m_dir.Path(), "sales.txt",
                       "3\n4\n120\n135\n150\n160\n90\n95\n110\n130\n60\n75\n80\n95\n");
    }
    // A window showing the good table with names, colours and titles.
    void Prepare(CScriptRunner& runner)
    {
        std::string out;
        ASSERT_TRUE(RunScript(runner,
                              "ReadDataFile " + Quoted(m_good) +
                                  " TRUE\nSetChartType 1\nCreateChart\nSetChartTitle \"季度销售\"\n"
                                  "SetLegendItem 1 \"华东\"\nSetSortAxisSign 2 \"二季度\"\n"
                                  "SetDataSeriesClr 2 0x00336699\nCreateChart\n",
                              out));
    }

    CTempDir m_dir;
    std::string m_good;
};

TEST_F(BadFiles, RefusedFilesChangeNothingAndAcceptedOnesLoadAsWritten)
{
    for (const CBadFile& row : Table()) {
        SCOPED_TRACE(row.name);
        const std::string path = row.make(m_dir.Path());
        ASSERT_FALSE(path.empty());
        CScriptRunner runner(320, 240, m_dir.Path().string());
        Prepare(runner);
        const CShot before = Shoot(runner);

        std::string out;
        ASSERT_TRUE(
            RunScript(runner, "ReadDataFile " + Quoted(path) + " TRUE\nCreateChart\n", out));
        const CShot after = Shoot(runner);
        if (row.message) {
            EXPECT_EQ(out, "ReadDataFile -> FALSE\n");
            ASSERT_EQ(after.messages.size(), before.messages.size() + 1);
            EXPECT_EQ(after.messages.last().toObject()["text"].toString(),
                      QString::fromUtf8(row.message));
            EXPECT_TRUE(after.scene == before.scene) << Differences(before.scene, after.scene);
            EXPECT_TRUE(after.png == before.png) << "the picture changed";
        } else {
            EXPECT_EQ(out, "ReadDataFile -> TRUE\n");
            EXPECT_EQ(after.messages.size(), before.messages.size());
            const CChartModel* model = runner.Window().GetModel();
            ASSERT_TRUE(model && model->GetTable());
            const int nC = model->GetCategoryCount();
            ASSERT_EQ(static_cast<std::size_t>(model->GetSeriesCount() * nC), row.values.size());
            for (std::size_t k = 0; k < row.values.size(); ++k) {
                const double got =
                    model->GetCell(static_cast<int>(k) / nC, static_cast<int>(k) % nC);
                if (std::isnan(row.values[k]))
                    EXPECT_TRUE(std::isnan(got)) << k;
                else
                    EXPECT_EQ(got, row.values[k]) << k;
            }
            EXPECT_FALSE(after.png.empty());
        }
    }
}

// A file its owner may not read: only meaningful where permissions are enforced (not as root).
TEST_F(BadFiles, AnUnreadableFileIsAnOpenError)
{
    const std::string path = Write(m_dir.Path(), "secret.txt", "1\n1\n5\n");
    ::chmod(path.c_str(), 0);
    if (std::ifstream(path).good()) GTEST_SKIP() << "permissions are not enforced for this user";
    CScriptRunner runner(320, 240, m_dir.Path().string());
    Prepare(runner);
    const CShot before = Shoot(runner);
    std::string out;
    ASSERT_TRUE(RunScript(runner, "ReadDataFile " + Quoted(path) + " TRUE\nCreateChart\n", out));
    EXPECT_EQ(out, "ReadDataFile -> FALSE\n");
    const CShot after = Shoot(runner);
    EXPECT_EQ(after.messages.last().toObject()["text"].toString(), QString::fromUtf8(kOpenError));
    EXPECT_TRUE(after.scene == before.scene) << Differences(before.scene, after.scene);
}

TEST_F(BadFiles, ThePlotwellCommandRefusesThemWithExitStatusOne)
{
    for (const CBadFile& row : Table()) {
        if (!row.message) continue;
        SCOPED_TRACE(row.name);
        const std::string path = row.make(m_dir.Path());
        const fs::path out = m_dir.Path() / "out.png";
        fs::remove(out);
        QProcess p;
        p.start(QString::fromStdString(PLOTWELL_EXE),
                {"render", QString::fromStdString(path), "--out", QString::fromStdString(out)});
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 1);
        EXPECT_TRUE(
            QString::fromUtf8(p.readAllStandardError()).contains(QString::fromUtf8(row.message)));
        EXPECT_FALSE(fs::exists(out));
    }
}

}  // namespace
