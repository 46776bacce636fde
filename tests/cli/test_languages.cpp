// The command line's language: in English no Chinese text of the control's own reaches the
// scene (texts, menus, dialog captions, tabs and shown values, messages) or the picture, while
// what the script itself wrote (names, titles, answers) stays as written; without a choice, and
// with the source language chosen, the scene is the same.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "cli/Script.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::stringstream ss;
    ss << std::ifstream(path, std::ios::binary).rdbuf();
    return ss.str();
}

// CJK ideographs, their punctuation and the full-width forms ("：", "！").
bool HasCjk(const QString& s)
{
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303F) || (u >= 0x3400 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// What a script writes itself: every word and every value of a KEY=VALUE word.
QSet<QString> ScriptWords(const fs::path& script)
{
    std::vector<CScriptStatement> statements;
    CScriptError err;
    QSet<QString> words;
    if (!ParseScript(ReadAll(script), statements, err)) return words;
    for (const CScriptStatement& st : statements)
        for (const CScriptToken& t : st.args) {
            const QString text = QString::fromStdString(t.text);
            words << text;
            if (const qsizetype eq = text.indexOf('='); eq >= 0) words << text.mid(eq + 1);
        }
    return words;
}

// The Chinese strings of the scene that the script did not write, with where they are. Font
// faces are names, not texts: the chart's font is the same in every language.
void ForeignTexts(const QJsonValue& v, const QString& where, const QSet<QString>& own,
                  QStringList& found)
{
    if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key() != QLatin1String("face"))
                ForeignTexts(it.value(), where + "/" + it.key(), own, found);
    } else if (v.isArray()) {
        const QJsonArray a = v.toArray();
        for (qsizetype i = 0; i < a.size(); ++i)
            ForeignTexts(a[i], where + "/" + QString::number(i), own, found);
    } else if (v.isString() && HasCjk(v.toString()) && !own.contains(v.toString())) {
        found << where + "=" + v.toString();
    }
}

struct ScriptRun {
    int status = -1;
    std::string err;
    std::string scene;
    std::string picture;
};

// Runs SCRIPT with the extra options in a folder of its own (scripts write pictures into the
// working folder), keeping the scene, the SVG picture and standard error.
ScriptRun RunScript(const fs::path& script, const std::string& options, const char* tag)
{
    static int calls = 0;
    const fs::path dir = fs::temp_directory_path() / ("plotwell-lang-" + std::to_string(getpid()) +
                                                      "-" + tag + std::to_string(++calls));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = "cd \"" + dir.string() + "\" && env -u PLOTWELL_LANG \"" +
                            PLOTWELL_EXE + "\" run \"" + script.string() + "\" " + options +
                            " --scene scene.json --picture picture.svg --dialogs dialogs" +
                            " >stdout.txt 2>stderr.txt";
    const int rc = std::system(cmd.c_str());
    ScriptRun r;
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.err = ReadAll(dir / "stderr.txt");
    r.scene = ReadAll(dir / "scene.json");
    r.picture = ReadAll(dir / "picture.svg");
    fs::remove_all(dir);
    return r;
}

std::vector<fs::path> SampleScripts()
{
    std::vector<fs::path> scripts;
    for (const char* folder : {PLOTWELL_EXAMPLES, PLOTWELL_TEST_SCRIPTS})
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().extension() == ".pws") scripts.push_back(e.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

}  // namespace

TEST(Languages, EnglishRunsShowNoChineseOfTheControl)
{
    const std::vector<fs::path> scripts = SampleScripts();
    ASSERT_FALSE(scripts.empty());
    for (const fs::path& script : scripts) {
        SCOPED_TRACE(script.filename().string());
        const ScriptRun r = RunScript(script, "--lang en", "en");
        ASSERT_EQ(r.status, 0) << r.err;
        const QSet<QString> own = ScriptWords(script);

        const QJsonDocument scene = QJsonDocument::fromJson(QByteArray::fromStdString(r.scene));
        ASSERT_TRUE(scene.isObject());
        QStringList found;
        ForeignTexts(scene.object(), QString(), own, found);
        EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();

        // The picture's texts: an SVG keeps them as text nodes.
        static const QRegularExpression kTextNode(QStringLiteral(">([^<]+)<"));
        const QString svg = QString::fromStdString(r.picture);
        ASSERT_FALSE(svg.isEmpty());
        QStringList drawn;
        for (auto it = kTextNode.globalMatch(svg); it.hasNext();) {
            const QString text = it.next().captured(1).trimmed();
            if (HasCjk(text) && !own.contains(text)) drawn << text;
        }
        EXPECT_TRUE(drawn.isEmpty()) << drawn.join('\n').toStdString();

        // The message boxes printed on standard error.
        QString err = QString::fromStdString(r.err);
        for (const QString& word : own) err.remove(word);
        EXPECT_FALSE(HasCjk(err)) << r.err;
    }
}

TEST(Languages, TheSourceLanguageChangesNothing)
{
    for (const fs::path& script : SampleScripts()) {
        SCOPED_TRACE(script.filename().string());
        const ScriptRun plain = RunScript(script, "", "plain");
        const ScriptRun zh = RunScript(script, "--lang zh", "zh");
        ASSERT_EQ(plain.status, 0) << plain.err;
        EXPECT_EQ(zh.status, 0) << zh.err;
        EXPECT_EQ(zh.scene, plain.scene);
        EXPECT_EQ(zh.picture, plain.picture);
        EXPECT_EQ(zh.err, plain.err);
    }
}

// The English captions, tabs and messages are those an English user expects, and a script may
// name a dialog by its source caption or by the English one.
TEST(Languages, EnglishCaptionsAndMessages)
{
    const fs::path script = fs::path(PLOTWELL_TEST_SCRIPTS) / "every-command.pws";
    const ScriptRun r = RunScript(script, "--lang en", "captions");
    ASSERT_EQ(r.status, 0) << r.err;
    const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(r.scene)).object();
    QStringList captions;
    for (const QJsonValue& d : root["dialogs"].toArray()) captions << d["caption"].toString();
    EXPECT_EQ(captions, (QStringList{"Format Chart Area", "Format Plot Area", "Format Axis",
                                     "Format Gridlines", "Format Axis Title", "Format Chart Title",
                                     "Format Data Series", "Format Data Point", "Format Legend",
                                     "Format Legend Key", "Format Legend Entry", "file"}));
    EXPECT_EQ(root["dialogs"].toArray()[0].toObject()["tabs"].toArray(),
              (QJsonArray{"Patterns", "Font"}));
    // The default titles; the clicks of the script land where the English layout puts things,
    // so which series gets a name differs from the Chinese run.
    EXPECT_EQ(root["titles"].toObject()["valueAxis"].toString(), "Value Axis");
    EXPECT_EQ(root["titles"].toObject()["categoryAxis"].toString(), "Category Axis");

    // A refused answer is reported in the dialog's language, as the dialog shows it.
    const fs::path refused = fs::temp_directory_path() / "plotwell-lang-refused.pws";
    std::ofstream(refused) << "@answer 图像尺寸 size=4 width=abc cancel\n@command 32778\n";
    const ScriptRun bad = RunScript(refused, "--lang en", "refused");
    fs::remove(refused);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("dialog \"Picture Size\": width=abc: Width and height must be whole "
                           "numbers from 1 to 16384"),
              std::string::npos)
        << bad.err;

    // A missing data file: the English message names the file.
    const fs::path missing = fs::temp_directory_path() / "plotwell-lang-missing.pws";
    std::ofstream(missing) << "ReadDataFile \"/nonexistent/plotwell-data.txt\" TRUE\n";
    const ScriptRun m = RunScript(missing, "--lang en", "missing");
    fs::remove(missing);
    EXPECT_NE(m.err.find("Chart: Cannot open the file /nonexistent/plotwell-data.txt."),
              std::string::npos)
        << m.err;
}
