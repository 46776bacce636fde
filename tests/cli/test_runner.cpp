/*
 * Drives the script runner inside the test process, without starting the program. ParseScript
 * turns text into statements, CScriptRunner::Validate checks them all, and Execute runs them
 * against a chart window of the given size, printing call results to a stream. WriteScene then
 * turns the runner's window and services into JSON, and the tests read the model, entities,
 * dialogs, menu, selection and undo state back from it. Each RunText builds a fresh runner, so
 * states compared against each other (before and after a drag, an undo or keys) come from separate
 * runs of the same opening script.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "dispatch/Dispatch.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "platform/qt_text_measurer.h"

namespace {
// ok is true only when parsing, validation and execution all succeeded; err holds the line and
// reason from the first stage that failed.
struct RunResult {
    bool ok = false;
    CScriptError err;
    std::string out;
    QJsonObject scene;
};

RunResult RunText(const std::string& text, int w = 800, int h = 600)
{
    RunResult r;
    std::vector<CScriptStatement> st;
    // The examples folder is given to the runner, and the scripts here name sales.txt without a
    // folder.
    CScriptRunner runner(w, h, PLOTWELL_EXAMPLES);
    std::ostringstream out;
    // && stops at the first failing stage: a parse error skips validation, and a validation error
    // means no statement executes.
    r.ok = ParseScript(text, st, r.err) && runner.Validate(st, r.err) &&
           runner.Execute(st, r.err, out);
    r.out = out.str();
    // The scene is written whatever r.ok is, so tests of failing scripts can still check the
    // dialogs that opened.
    std::string json = WriteScene(runner.Window(), runner.Services());
    r.scene = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    return r;
}
}  // namespace

TEST(Runner, ColumnChartFromTheSampleFile)
{
    RunResult r = RunText("ReadDataFile \"sales.txt\" TRUE\nSetChartType 1\nCreateChart\n");
    ASSERT_TRUE(r.ok) << r.err.reason;
    // Only some calls print a result; SetChartType and CreateChart add no line here.
    EXPECT_EQ(r.out, "ReadDataFile -> TRUE\n");
    const QJsonObject model = r.scene["model"].toObject();
    EXPECT_EQ(model["series"].toInt(), 3);
    EXPECT_EQ(model["categories"].toInt(), 4);
    // values is indexed [series][category]: here the fourth category of the first series, 31.0.
    EXPECT_EQ(model["values"].toArray()[0].toArray()[3].toDouble(), 31.0);
    EXPECT_EQ(r.scene["chartType"].toInt(), 1);
    // JSON numbers are doubles, so the unsigned default mask is compared as a double.
    EXPECT_EQ(r.scene["show"].toDouble(), double(0xFFFEFBFFu));
    EXPECT_EQ(r.scene["seriesNames"].toArray()[0].toString(), QString::fromUtf8("系列1"));
    EXPECT_EQ(r.scene["seriesColors"].toArray()[0].toString(), "#8080FF");
    // The first entity is the chart area over the whole client rectangle, to its last pixel.
    const QJsonArray entities = r.scene["entities"].toArray();
    ASSERT_FALSE(entities.isEmpty());
    EXPECT_EQ(entities[0].toObject()["kind"].toInt(), 1);
    EXPECT_EQ(entities[0].toObject()["class"].toString(), "CRectEntity");
    // Pixel corners are inclusive, so at 800 x 600 the box ends at (799, 599).
    EXPECT_EQ(entities[0].toObject()["pixels"].toArray(),
              QJsonArray({QJsonArray{0, 0}, QJsonArray{799, 599}}));
    // Every title carries its text and font, every axis its scale; only texts have a font.
    bool sawTitle = false, sawAxis = false;
    const QJsonObject titleFont{{"face", QString::fromUtf8("宋体")},
                                {"height", 27},
                                {"weight", 400},
                                {"italic", false},
                                {"underline", false},
                                {"strikeout", false}};
    for (const auto& v : entities) {
        const QJsonObject e = v.toObject();
        // Any entity with text also has a font and a text colour, and an entity without text has
        // neither.
        EXPECT_EQ(e.contains("font"), e.contains("text")) << e["class"].toString().toStdString();
        EXPECT_EQ(e.contains("textColor"), e.contains("text"));
        // sawTitle keeps the result for the last kind-13 entity, which must be the value-axis
        // title in the default font, 27 pixels high and black.
        if (e["kind"].toInt() == 13)
            sawTitle = e["text"].toString() == QString::fromUtf8("数值轴") &&
                       e["font"].toObject() == titleFont && e["textColor"].toString() == "#000000";
        // The axis's major step must equal the model's unit, and its end must be 35, above the
        // value 31 checked earlier.
        if (e["kind"].toInt() == 5)
            sawAxis = e["majorStep"].toDouble() == model["unit"].toDouble() &&
                      e["end"].toDouble() == 35.0;
    }
    EXPECT_TRUE(sawTitle);
    EXPECT_TRUE(sawAxis);
    EXPECT_TRUE(r.scene["selection"].toArray().isEmpty());
    EXPECT_TRUE(r.scene["messages"].toArray().isEmpty());
}

TEST(Runner, BadDataFileIsReportedAndRecorded)
{
    const auto path = std::filesystem::temp_directory_path() / "plotwell-cli-bad.txt";
    // This three-line file is refused: ReadDataFile prints FALSE, and the message box is recorded
    // in the scene instead of being shown.
    std::ofstream(path) << "0\n3\n1\n";
    RunResult r = RunText("ReadDataFile \"" + path.string() + "\" TRUE\nCreateChart\n");
    std::filesystem::remove(path);
    // r.ok stays true because a FALSE result is a call result, not a script error.
    ASSERT_TRUE(r.ok) << r.err.reason;
    EXPECT_EQ(r.out, "ReadDataFile -> FALSE\n");
    const QJsonArray messages = r.scene["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject()["caption"].toString(), QString::fromUtf8("Chart提示"));
    EXPECT_EQ(messages[0].toObject()["text"].toString(), QString::fromUtf8("无效数据文件"));
    // With no data loaded, the model has no value table.
    EXPECT_TRUE(r.scene["model"].toObject()["values"].isNull());
}

TEST(Runner, ResultsOfCallsArePrinted)
{
    // Names and colours exist from the first rebuild on; before it their setters answer FALSE.
    RunResult r = RunText(
        "SetRowsAndCols 2 3\nSetDataSeriesClr 1 0xFF\nCreateChart\nSetDataVal 2 3 4.5\n"
        "SetDataVal 3 1 1\nSetLegendItem 9 \"x\"\nSetDataSeriesClr 1 0x000000FF\nCreateChart\n");
    ASSERT_TRUE(r.ok) << r.err.reason;
    // SetDataSeriesClr before the first CreateChart answers FALSE. SetDataVal 2 3 4.5 is inside
    // the 2 x 3 table and lands at values[1][2]. SetDataVal 3 1 and SetLegendItem 9 fall outside
    // and answer FALSE.
    EXPECT_EQ(r.out, "SetDataSeriesClr -> FALSE\nSetDataVal -> TRUE\nSetDataVal -> "
                     "FALSE\nSetLegendItem -> FALSE\nSetDataSeriesClr -> TRUE\n");
    EXPECT_EQ(r.scene["model"].toObject()["values"].toArray()[1].toArray()[2].toDouble(), 4.5);
    // The lowest byte of the argument is red: 0x000000FF appears as #FF0000.
    EXPECT_EQ(r.scene["seriesColors"].toArray()[0].toString(), "#FF0000");
}

TEST(Runner, SizeDirectiveRebuildsForTheNewClientArea)
{
    // @size rebuilds for the new client area, and the scene reports the new width and a text
    // height of 13 for it.
    RunResult r = RunText("SetRowsAndCols 1 2\n@size 440 300\n");
    ASSERT_TRUE(r.ok) << r.err.reason;
    EXPECT_EQ(r.scene["client"].toObject()["width"].toInt(), 440);
    EXPECT_EQ(r.scene["textHeight"].toInt(), 13);
}

TEST(Runner, ValidationRejectsBadStatementsBeforeRunning)
{
    // 70000 is above a short's 32767, 0x100000000 needs more than 32 bits, and @command accepts
    // only 32768 to 32789.
    struct Case {
        const char* text;
        int line;
        const char* reasonPart;
    } cases[] = {
        {"CreateChart\nNoSuchMethod\n", 2, "unknown method"},
        {"SetDataVal 1 2\n", 1, "takes 3 arguments"},
        {"SetDataVal 1 70000 1\n", 1, "short"},
        {"SetChartTitle title\n", 1, "double quotes"},
        {"SetShow 0x10000 maybe\n", 1, "boolean"},
        {"AboutBox 1\n", 1, "takes 0 arguments, got 1"},
        {"SetShow 0x100000000 1\n", 1, "long"},
        {"@command 100\n", 1, "32768 to 32789"},
        {"@size 0 10\n", 1, "positive"},
        {"@hover 10\n", 1, "@hover takes 2 integer arguments"},
        {"@hover 10 y\n", 1, "expected an integer"},
        {"@picture \"out.gif\"\n", 1, ".png, .bmp, .svg or .pdf"},
        {"@wobble 1 2\n", 1, "unknown directive"},
        {"@answer\n", 1, "caption"},
        {"@answer file\n", 1, "path or cancel"},
        {"@answer file a.txt ok\n", 1, "path or cancel"},
        {"@answer 图例项格式 ok name=x\n", 1, "comes last"},
        {"@answer 图例项格式 name\n", 1, "KEY=VALUE"},
        {"@answer 图例项格式 \"=x\"\n", 1, "KEY=VALUE"},
        {"@key\n", 1, "one key sequence"},
        {"@key Ctrl+Z Ctrl+Y\n", 1, "one key sequence"},
        {"@key \"Ctrl+Z, Ctrl+Y\"\n", 1, "one key sequence"},
        {"@key Alt+F4\n", 1, "one key sequence"},
        {"@key Ctrl+Wobble\n", 1, "one key sequence"},
        {"@key Ctrl+Space\nNoSuchMethod\n", 2, "unknown method"},
    };
    for (const auto& c : cases) {
        RunResult r = RunText(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.err.line, c.line) << c.text;
        EXPECT_NE(r.err.reason.find(c.reasonPart), std::string::npos)
            << c.text << " -> " << r.err.reason;
    }
}

TEST(Runner, AboutBoxOpensAsADialogAndClosesOnItsAnswer)
{
    struct Case {
        const char* script;
        bool ok;  // closed with its button
        const char* errorPart;
    } cases[] = {
        {"@answer \"关于Tabrix Chart控件\"\nAboutBox\n", true, nullptr},
        {"AboutBox\n", false, nullptr},  // nothing queued: closed at once
        {"@answer \"关于Tabrix Chart控件\" cancel\nAboutBox\n", false, nullptr},
        {"@answer \"关于Tabrix Chart控件\" text=x\nAboutBox\n", false, "no key text"},
        {"@answer 图例格式\nAboutBox\n", false, "\"关于Tabrix Chart控件\" opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RunResult r = RunText(c.script);
        // A wrong answer stops the run with an error that names the problem, yet the dialog is
        // still recorded, as cancelled.
        if (c.errorPart) {
            EXPECT_FALSE(r.ok);
            EXPECT_NE(r.err.reason.find(c.errorPart), std::string::npos) << r.err.reason;
        } else
            ASSERT_TRUE(r.ok) << r.err.reason;
        const QJsonArray dialogs = r.scene["dialogs"].toArray();
        // Exactly one dialog in every case, including the case with nothing queued for it.
        ASSERT_EQ(dialogs.size(), 1);
        EXPECT_EQ(dialogs[0].toObject()["caption"].toString(),
                  QString::fromUtf8("关于Tabrix Chart控件"));
        EXPECT_EQ(dialogs[0].toObject()["result"].toString(), c.ok ? "ok" : "cancel");
    }
}

TEST(Runner, CallsGoThroughTheControlsDispatchTable)
{
    // Every member of the table is a script statement, and nothing else is.
    for (const CDispMember& m : DispatchTable()) {
        std::string line = m.name;
        // Each parameter gets a literal its type accepts; every other type, such as the integer
        // ones, falls to the default branch and gets 1.
        for (const CDispParam& p : m.params) {
            switch (p.type) {
            case EDispType::kString:
                line += " \"x\"";
                break;
            case EDispType::kBool:
                line += " TRUE";
                break;
            case EDispType::kDouble:
                line += " 1.5";
                break;
            default:
                line += " 1";
                break;
            }
        }
        std::vector<CScriptStatement> st;
        CScriptError err;
        // A fresh runner for each member; only parsing and validation run, so no call is executed.
        CScriptRunner runner(800, 600, PLOTWELL_EXAMPLES);
        EXPECT_TRUE(ParseScript(line + "\n", st, err) && runner.Validate(st, err))
            << line << ": " << err.reason;
    }
    // SetShow 0xFFFFFFFF 0 clears every bit and SetShow 0x10000 1 sets one, leaving exactly
    // 0x10000.
    RunResult r = RunText("SetShow 0xFFFFFFFF 0\nSetShow 0x10000 1\nSetChartRgnBck 0x00FF8040\n");
    ASSERT_TRUE(r.ok) << r.err.reason;
    EXPECT_EQ(r.scene["show"].toDouble(), double(0x10000));
}

// The sample chart at 800 x 600: its first column spans pixels (155..183, 362..516) and the chart
// title (345..454, 17..49).
TEST(Runner, RightClickOnAColumnOpensTheSeriesMenu)
{
    // The point (170, 450) lies inside the first column's span given above.
    RunResult r = RunText("ReadDataFile \"sales.txt\" TRUE\nCreateChart\n@rclick 170 450\n");
    ASSERT_TRUE(r.ok) << r.err.reason;
    const QJsonObject menu = r.scene["menu"].toObject();
    EXPECT_EQ(menu["resource"].toInt(), 214);
    const QJsonArray items = menu["items"].toArray();
    // Two items; the first carries command 32774 and the series-format text.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].toObject()["id"].toInt(), 32774);
    EXPECT_EQ(items[0].toObject()["text"].toString(), QString::fromUtf8("数据系列格式(&O)"));
    // The whole first series is selected.
    EXPECT_EQ(r.scene["selection"].toArray().size(), 4);
}

TEST(Runner, TitleEditedInPlace)
{
    RunResult r =
        RunText("ReadDataFile \"sales.txt\" TRUE\nCreateChart\n@click 400 30\n@click 400 30\n"
                "@type \"新标题\"\n@click 400 300\n");
    // Both clicks at (400, 30) fall inside the title box given above. @type needs the open editor,
    // as TypingNeedsAnOpenEditor shows, and after the click at (400, 300) the new text is kept and
    // no editor remains open.
    ASSERT_TRUE(r.ok) << r.err.reason;
    EXPECT_EQ(r.scene["titles"].toObject()["chart"].toString(), QString::fromUtf8("新标题"));
    EXPECT_TRUE(r.scene["editing"].isNull());
    // found keeps the result for the last kind-15 entity.
    bool found = false;
    for (const auto& v : r.scene["entities"].toArray())
        if (v.toObject()["kind"].toInt() == 15)
            found = v.toObject()["text"].toString() == QString::fromUtf8("新标题");
    EXPECT_TRUE(found);
}

// Ctrl+Z takes the drag back and Ctrl+Y (or Ctrl+Shift+Z) does it again; the scene tells what
// can be undone and redone, and the name of the step.
TEST(Runner, KeysUndoAndRedoADrag)
{
    const std::string start = "ReadDataFile \"sales.txt\" TRUE\nSetChartTitle \"季度销售\"\n"
                              "CreateChart\n";
    // Returns the pixel box of the first kind-15 entity, or an empty array if there is none.
    const auto titleBox = [](const QJsonObject& scene) {
        for (const auto& v : scene["entities"].toArray())
            if (v.toObject()["kind"].toInt() == 15) return v.toObject()["pixels"].toArray();
        return QJsonArray();
    };
    const RunResult before = RunText(start);
    // The drag starts at (400, 33) and moves the title by (40, 40), leaving one undo step and
    // nothing to redo.
    const RunResult dragged = RunText(start + "@drag 400 33 440 73\n");
    ASSERT_TRUE(dragged.ok) << dragged.err.reason;
    EXPECT_NE(titleBox(dragged.scene), titleBox(before.scene));
    EXPECT_TRUE(dragged.scene["canUndo"].toBool());
    EXPECT_FALSE(dragged.scene["canRedo"].toBool());
    EXPECT_EQ(dragged.scene["undoText"].toString(), QString::fromUtf8("移动标题"));
    EXPECT_FALSE(before.scene["canUndo"].toBool());
    EXPECT_TRUE(before.scene["undoText"].isNull());

    // Undo restores the exact earlier box, moves the step to the redo side and leaves no undo
    // text.
    const RunResult undone = RunText(start + "@drag 400 33 440 73\n@key Ctrl+Z\n");
    ASSERT_TRUE(undone.ok) << undone.err.reason;
    EXPECT_EQ(titleBox(undone.scene), titleBox(before.scene));
    EXPECT_FALSE(undone.scene["canUndo"].toBool());
    EXPECT_TRUE(undone.scene["canRedo"].toBool());
    EXPECT_TRUE(undone.scene["undoText"].isNull());

    // The quoted form also counts as one key sequence.
    for (const char* redo : {"Ctrl+Y", "Ctrl+Shift+Z", "\"Ctrl+Shift+Z\""}) {
        const RunResult redone =
            RunText(start + "@drag 400 33 440 73\n@key Ctrl+Z\n@key " + redo + "\n");
        ASSERT_TRUE(redone.ok) << redo << ": " << redone.err.reason;
        EXPECT_EQ(titleBox(redone.scene), titleBox(dragged.scene)) << redo;
        EXPECT_TRUE(redone.scene["canUndo"].toBool()) << redo;
        EXPECT_FALSE(redone.scene["canRedo"].toBool()) << redo;
    }
}

// Keys the window does not take reach it and change nothing (its own keys are in
// test_keys.cpp).
TEST(Runner, OtherKeysReachTheWindowAndChangeNothing)
{
    // The click first selects an element, so a key that acted on the selection would show a
    // change.
    const std::string start = "ReadDataFile \"sales.txt\" TRUE\nCreateChart\n@click 300 450\n";
    const RunResult before = RunText(start);
    std::string keys;
    for (const char* k : {"A", "Space", "Backspace", "F3", "F10", "Ctrl+A", "Shift+Return",
                          "Shift+Delete", "Shift+F2", "Shift+Escape", "Ctrl+Tab", "Shift+Menu"})
        keys += std::string("@key ") + k + "\n";
    const RunResult after = RunText(start + keys);
    ASSERT_TRUE(after.ok) << after.err.reason;
    // Identifiers count on across runs: the entities are compared without them.
    const auto withoutIds = [](const QJsonObject& scene) {
        QJsonArray entities = scene["entities"].toArray();
        // Iterating a non-const QJsonArray yields QJsonValueRef, so assigning o back to e rewrites
        // the element inside entities.
        for (auto e : entities) {
            QJsonObject o = e.toObject();
            o.remove("id");
            e = o;
        }
        return entities;
    };
    EXPECT_EQ(withoutIds(after.scene), withoutIds(before.scene));
    // The selection keeps its size, and no undo step was created.
    EXPECT_EQ(after.scene["selection"].toArray().size(),
              before.scene["selection"].toArray().size());
    EXPECT_FALSE(after.scene["canUndo"].toBool());
}

TEST(Runner, TypingNeedsAnOpenEditor)
{
    // @type with no editor open is a script error at its own line, 3.
    RunResult r = RunText("SetRowsAndCols 2 2\nCreateChart\n@type \"x\"\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.err.line, 3);
}

// A drag starts with the mouse over its start point, so a press on a handle of the selected plot
// area resizes it without a @move there first. (The plot's lower right corner is (665, 516) at
// 800 x 600.)
TEST(Runner, DragFromAPlotAreaHandleResizes)
{
    RunResult r = RunText(
        "ReadDataFile \"sales.txt\" TRUE\nCreateChart\n@click 140 90\n@drag 665 516 640 480\n");
    // The click at (140, 90) selects the plot area. The press at its lower right corner then
    // starts a resize, which moves that corner to (640, 480) while the upper left stays at (128,
    // 67).
    ASSERT_TRUE(r.ok) << r.err.reason;
    QJsonObject plotArea;
    for (const auto& v : r.scene["entities"].toArray())
        if (v.toObject()["kind"].toInt() == 2) plotArea = v.toObject();
    EXPECT_EQ(plotArea["pixels"].toArray(),
              QJsonArray({QJsonArray{128, 67}, QJsonArray{640, 480}}));
    // Afterwards the selection holds only the plot area's id.
    EXPECT_EQ(r.scene["selection"].toArray(), QJsonArray({plotArea["id"].toInt()}));
}

// The command line measures text as the widget draws it: long Latin titles and series names,
// which the fixed metric alone would make too narrow, keep their boxes wide enough.
TEST(Runner, LongLatinTextsFitTheirBoxesAsTheWidgetDrawsThem)
{
    const std::string script = "SetRowsAndCols 3 4\nCreateChart\n"
                               "SetLegendItem 1 \"WWW MMM WWW MMM\"\n"
                               "SetLegendItem 2 \"Mammoth Warehouses MMW\"\n"
                               "SetLegendItem 3 \"MWMWMWMWMW\"\n"
                               "SetChartTitle \"WWW MMM WWW MMM WWW MMM WWW MMM WWW\"\n"
                               "SetDataAxisLabel \"MWMWMWMW\"\n";
    // Each type runs the whole script in a fresh 640 x 480 runner with no folder, since nothing is
    // read from disk.
    for (const int nType : {1, 8, 19}) {
        SCOPED_TRACE("type " + std::to_string(nType));
        std::vector<CScriptStatement> st;
        CScriptError err;
        CScriptRunner runner(640, 480, "");
        std::ostringstream out;
        ASSERT_TRUE(
            ParseScript(script + "SetChartType " + std::to_string(nType) + "\nCreateChart\n", st,
                        err) &&
            runner.Validate(st, err) && runner.Execute(st, err, out))
            << err.reason;
        CChartWnd& wnd = runner.Window();
        // The test checks that the runner's window has a text measurer, then measures separately
        // with its own CQtTextMeasurer.
        ASSERT_NE(wnd.GetTextMeasurer(), nullptr);
        const CPaintContext ctx = wnd.GetPaintContext();
        const int H = wnd.GetTextHeight();
        CQtTextMeasurer measurer;
        int nChecked = 0;
        for (CChartEntity* e : wnd.GetLayers()) {
            const int kind = e->GetElementKind();
            if (kind != kKindChartTitle && kind != kKindValueAxisTitle && kind != kKindLegendText)
                continue;
            auto* t = dynamic_cast<CTextEntity*>(e);
            ASSERT_NE(t, nullptr);
            LOGFONT lf = t->GetFont();
            // lfHeight is set to the window's text height before measuring, so each text is
            // measured at that height.
            lf.lfHeight = H;
            const CRectEntity::PixelBox px = t->GetPixelBox(ctx);
            // The box width is the horizontal distance between its two corners.
            int width = px.corner2.x - px.corner1.x;
            // A legend entry's box holds its key too, a text height wide.
            if (kind == kKindLegendText) width -= H;
            // Each box must be at least as wide as its measured text.
            EXPECT_GE(width, measurer.MeasureText(t->GetText(), lf).cx) << t->GetText();
            ++nChecked;
        }
        // The titles and three series, or the pie's title and four categories.
        EXPECT_EQ(nChecked, 5);
    }
}
