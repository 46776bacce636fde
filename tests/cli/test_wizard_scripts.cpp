// Scripts through the chart wizard and the chart options: answers, closing words, the scene's
// records of both dialogs (the gallery's choice, the preview as it stood) and their errors.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "engine/window/ChartWnd.h"

namespace fs = std::filesystem;

namespace {

// A 3 x 4 table, given value by value.
const char* const kData =
    "SetRowsAndCols 3 4\n"
    "SetDataVal 1 1 3\nSetDataVal 1 2 5\nSetDataVal 1 3 4\nSetDataVal 1 4 6\n"
    "SetDataVal 2 1 2\nSetDataVal 2 2 6\nSetDataVal 2 3 3\nSetDataVal 2 4 5\n"
    "SetDataVal 3 1 4\nSetDataVal 3 2 2\nSetDataVal 3 3 5\nSetDataVal 3 4 7\n";

// Parses, validates and executes a script on a 400 x 300 runner, stopping at the first failure. It
// then writes the scene whatever the outcome, so a failed run can still be inspected.
struct ScriptRun {
    explicit ScriptRun(const std::string& script) : runner(400, 300, "/scripts")
    {
        std::vector<CScriptStatement> st;
        std::ostringstream out;
        // Execute runs only once Validate has succeeded, and nothing runs if parsing fails.
        ok = ParseScript(script, st, err) && runner.Validate(st, err) &&
             runner.Execute(st, err, out);
        // WriteScene gives JSON text, which is parsed back into a QJsonObject to query by key.
        scene = QJsonDocument::fromJson(
                    QByteArray::fromStdString(WriteScene(runner.Window(), runner.Services())))
                    .object();
    }
    // The dialog records the scene holds, one per dialog opened, in order.
    QJsonArray Dialogs() const { return scene["dialogs"].toArray(); }

    CScriptRunner runner;
    CScriptError err;
    bool ok = false;
    QJsonObject scene;
};

}  // namespace

TEST(WizardScripts, ClosingWordsOfTheWizard)
{
    struct Case {
        const char* name;
        bool bData;
        const char* answers;
        int nType;           // the chart's type afterwards (it starts as 5)
        const char* result;  // the wizard's record
        int nDialogs;
        int nMessages;
    };
    // Data is given only when bData is set. Without data, finish keeps type 5, and next shows a
    // message instead of going on.
    const Case cases[] = {
        {"finish with data", true, "@answer 图表向导 family=1 subtype=3 finish\n", 9, "finish", 1,
         0},
        {"ok is finish", true, "@answer 图表向导 family=4 ok\n", 21, "finish", 1, 0},
        {"finish without data keeps the type", false, "@answer 图表向导 family=1 finish\n", 5,
         "finish", 1, 0},
        {"cancel", true, "@answer 图表向导 family=1 cancel\n", 5, "cancel", 1, 0},
        {"change then cancel", true, "@answer 图表向导 family=3 subtype=2 cancel\n", 5, "cancel", 1,
         0},
        {"nothing queued cancels", true, "", 5, "cancel", 1, 0},
        {"next without data: the message", false, "@answer 图表向导 family=3 next\n", 5, "next", 1,
         1},
        {"next then cancel changes nothing", true,
         "@answer 图表向导 family=3 next\n@answer 图表选项 legend=0 cancel\n", 5, "next", 2, 0},
        {"next then ok", true, "@answer 图表向导 family=3 subtype=2 next\n@answer 图表选项 ok\n",
         20, "next", 2, 0},
    };
    for (const Case& c : cases) {
        // The chart starts as type 5. The final ChartType statement opens the wizard, which takes
        // the queued answers.
        const std::string script = std::string(c.bData ? kData : "") +
                                   "SetChartType 5\nCreateChart\n" + c.answers + "ChartType\n";
        ScriptRun r(script);
        ASSERT_TRUE(r.ok) << c.name << ": " << r.err.line << ": " << r.err.reason;
        EXPECT_EQ(c.nType, r.runner.Window().GetChartType()) << c.name;
        const QJsonArray dialogs = r.Dialogs();
        // Only the cases closing with next reach the options dialog and so have two records.
        ASSERT_EQ(c.nDialogs, dialogs.size()) << c.name;
        const QJsonObject wizard = dialogs[0].toObject();
        EXPECT_EQ("图表向导", wizard["caption"].toString().toStdString());
        EXPECT_EQ(c.result, wizard["result"].toString().toStdString()) << c.name;
        // What the gallery showed as it opened: type 5.
        EXPECT_EQ("0", wizard["shown"]["family"].toString());
        // The gallery's values come back as strings under "shown".
        EXPECT_EQ("5", wizard["shown"]["subtype"].toString());
        EXPECT_EQ("三维堆积柱形图", wizard["shown"]["description"].toString().toStdString());
        const QJsonArray messages = r.scene["messages"].toArray();
        ASSERT_EQ(c.nMessages, messages.size()) << c.name;
        if (c.nMessages) {
            // The one message is the no-data notice, with its own caption.
            EXPECT_EQ("还没有指定数据源，将完成向导", messages[0]["text"].toString().toStdString());
            EXPECT_EQ("Chart提示", messages[0]["caption"].toString().toStdString());
        }
    }
}

TEST(WizardScripts, OptionsRecordThePreviewAsItClosed)
{
    // Two ChartOption runs on a default chart: the first answers and cancels, the second answers
    // and presses OK.
    ScriptRun r(std::string(kData) +
                "CreateChart\n"
                "@answer 图表选项 valueAxis=0 chartTitle=Sales categoryGridlines=1 dataLabels=1 "
                "cancel\n"
                "ChartOption\n"
                "@answer 图表选项 valueAxis=0 chartTitle=Sales legend=0 ok\n"
                "ChartOption\n");
    ASSERT_TRUE(r.ok) << r.err.line << ": " << r.err.reason;
    const QJsonArray dialogs = r.Dialogs();
    ASSERT_EQ(2, dialogs.size());
    // Changed, then cancelled: the answers reached the preview, not the chart (the second
    // dialog opens with the chart's own values).
    const QJsonObject cancelled = dialogs[0]["preview"].toObject();
    // With no SetChartType, the preview shows type 1.
    EXPECT_EQ(1, cancelled["chartType"].toInt());
    EXPECT_FALSE(cancelled["kinds"].toArray().contains(5));
    EXPECT_EQ("Sales", cancelled["chartTitle"].toString());
    EXPECT_EQ("cancel", dialogs[0]["result"].toString());

    const QJsonObject shown = dialogs[1]["shown"].toObject();
    // The second dialog opens with the chart's own title, so "Sales" from the cancelled dialog
    // never reached the chart.
    EXPECT_EQ("图例", shown["chartTitle"].toString().toStdString()) << "seeded from the chart";
    EXPECT_EQ("1", shown["valueAxis"].toString());
    EXPECT_EQ("0", shown["dataLabels"].toString());
    const QJsonObject preview = dialogs[1]["preview"].toObject();
    EXPECT_EQ("Sales", preview["chartTitle"].toString());
    const QJsonArray kinds = preview["kinds"].toArray();
    EXPECT_FALSE(kinds.contains(5));
    EXPECT_FALSE(kinds.contains(7));
    EXPECT_FALSE(kinds.contains(18));
    EXPECT_TRUE(kinds.contains(15));
    // The preview's show flags equal the window's after OK.
    EXPECT_EQ(static_cast<qint64>(r.runner.Window().GetShow()), preview["show"].toInteger());

    CChartWnd& wnd = r.runner.Window();
    EXPECT_EQ("Sales", wnd.GetChartTitle());
    // valueAxis=0 and legend=0 from the OK'd answer removed both from the window's layers.
    EXPECT_FALSE(wnd.GetLayers().ContainsKind(kKindValueAxis));
    EXPECT_FALSE(wnd.GetLayers().ContainsKind(kKindLegend));
}

TEST(WizardScripts, AnswerErrorsStopAtTheirLine)
{
    struct Case {
        const char* script;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"@answer 图表选项 ok\nChartType\n", 1,
         "dialog \"图表选项\" expected, \"图表向导\" opened"},
        {"@answer 图表向导 subtype=9\nChartType\n", 1,
         "dialog \"图表向导\": subtype=9: subtype must be 1..6"},
        {"@answer 图表向导 family=3 subtype=4\nChartType\n", 1,
         "dialog \"图表向导\": subtype=4: subtype 4 is not offered for this family"},
        {"@answer 图表选项 legend=0 finish\nChartOption\n", 1,
         "dialog \"图表选项\" closes with ok or cancel, not finish"},
        {"SetChartType 19\nCreateChart\n@answer 图表选项 valueTitle=x\nChartOption\n", 3,
         "dialog \"图表选项\": valueTitle=x: valueTitle is disabled for this chart type"},
        {"@answer 图表选项 valueAxis=2\nChartOption\n", 1,
         "dialog \"图表选项\": valueAxis=2: valueAxis must be 0 or 1"},
        // Cancel presses Cancel after the pairs are set: they are checked all the same.
        {"@answer 图表选项 valueAxis=2 cancel\nChartOption\n", 1,
         "dialog \"图表选项\": valueAxis=2: valueAxis must be 0 or 1"},
        {"@answer 图表向导 family=3 subtype=4 cancel\nChartType\n", 1,
         "dialog \"图表向导\": subtype=4: subtype 4 is not offered for this family"},
    };
    // kData takes 13 lines, so each case's line is shifted by 13. Errors land on the @answer line,
    // not on the statement that opened the dialog.
    for (const Case& c : cases) {
        ScriptRun r(std::string(kData) + c.script);
        EXPECT_FALSE(r.ok) << c.script;
        EXPECT_EQ(c.line + 13, r.err.line) << c.script;
        EXPECT_EQ(c.reason, r.err.reason);
    }
}

TEST(WizardScripts, ExampleWritesTheDialogPictures)
{
    // Runs the built executable in a fresh temporary directory, so its relative outputs land
    // there. Its output is silenced and only the exit status is checked.
    const fs::path dir = fs::temp_directory_path() / "plotwell-cli-wizard-example";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string cmd = std::string("cd \"") + dir.string() + "\" && \"" + PLOTWELL_EXE +
                            "\" run \"" + PLOTWELL_EXAMPLES + "/wizard.pws\" --scene scene.json" +
                            " --dialogs shots >/dev/null 2>&1";
    ASSERT_EQ(0, std::system(cmd.c_str()));
    // The example writes wizard.png beside the scene, and --dialogs puts one numbered picture per
    // dialog into shots.
    EXPECT_TRUE(fs::exists(dir / "wizard.png"));
    for (const char* png : {"01.png", "02.png", "03.png"})
        EXPECT_TRUE(fs::exists(dir / "shots" / png)) << png;
    std::ifstream in(dir / "scene.json");
    std::stringstream text;
    text << in.rdbuf();
    const QJsonObject scene =
        QJsonDocument::fromJson(QByteArray::fromStdString(text.str())).object();
    // The example ends on type 16, and its second dialog's preview already showed that type.
    EXPECT_EQ(16, scene["chartType"].toInt());
    const QJsonArray dialogs = scene["dialogs"].toArray();
    ASSERT_EQ(3, dialogs.size());
    EXPECT_EQ("next", dialogs[0]["result"].toString());
    EXPECT_EQ(16, dialogs[1]["preview"]["chartType"].toInt());
    fs::remove_all(dir);
}
