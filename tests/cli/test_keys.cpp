// The chart by the keyboard alone, as a script presses the keys: Tab walks the elements, the
// arrows the points and their values, Enter, Delete, F2 and Escape act on the selection, Ctrl+C
// copies the picture; each key's edits are undone as the gesture's are.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "control/KeyInput.h"
#include "engine/entities/ChartEntity.h"
#include "tests/cli/ScriptControl.h"

namespace fs = std::filesystem;

namespace {

using clitest::ChartState;
using clitest::Control;
using clitest::FirstDifference;

constexpr const char* kSales = "ReadDataFile \"sales.txt\" TRUE\n";

// The selection in a scene, in words: "none", an element's kind ("legend"), "series S" for a
// whole series, "point S,C" for one data point alone.
std::string Selected(const QJsonObject& scene)
{
    static const std::map<int, const char*> kNames = {
        {kKindChartArea, "chartArea"},           {kKindPlotArea, "plotArea"},
        {kKindValueAxis, "valueAxis"},           {kKindCategoryAxis, "categoryAxis"},
        {kKindValueGridlines, "valueGridlines"}, {kKindCategoryGridlines, "categoryGridlines"},
        {kKindValueAxisTitle, "valueAxisTitle"}, {kKindCategoryAxisTitle, "categoryAxisTitle"},
        {kKindChartTitle, "chartTitle"},         {kKindLegend, "legend"},
    };
    std::set<int> ids;
    for (const auto& id : scene["selection"].toArray()) ids.insert(id.toInt());
    std::vector<QJsonObject> sel;
    for (const auto& v : scene["entities"].toArray())
        if (ids.count(v.toObject()["id"].toInt())) sel.push_back(v.toObject());
    if (sel.empty()) return "none";
    const int kind = sel[0]["kind"].toInt();
    const int series = sel[0]["series"].toInt();
    if (kind == kKindDataPoint) {
        if (sel.size() == 1 && sel[0]["selection"].toInt() == kSelSingle)
            return "point " + std::to_string(series) + "," +
                   std::to_string(sel[0]["category"].toInt());
        for (const QJsonObject& e : sel)
            if (e["kind"].toInt() != kKindDataPoint || e["series"].toInt() != series ||
                e["selection"].toInt() != kSelSeries)
                return "mixed";
        return "series " + std::to_string(series);
    }
    if (sel.size() != 1) return "mixed";
    const auto it = kNames.find(kind);
    return it != kNames.end() ? it->second : "kind " + std::to_string(kind);
}

double Value(const QJsonObject& scene, int nSeries, int nCategory)
{
    return scene["model"].toObject()["values"].toArray()[nSeries].toArray()[nCategory].toDouble();
}

// Presses Tab until the selection reads want; false when a whole round never gets there.
bool TabTo(Control& ctl, const std::string& want)
{
    for (int i = 0; i < 30; ++i) {
        if (!ctl.Run("@key Tab")) return false;
        if (Selected(ctl.Scene()) == want) return true;
    }
    return false;
}

// ---- The key texts @key takes ------------------------------------------------------------------------

TEST(KeyTexts, EveryKeyOfTheWindowReadsAsItsVirtualKeyAndFlags)
{
    struct Case {
        const char* text;
        UINT nKey;
        InputFlags flags;
    };
    const Case cases[] = {
        {"Tab", 0x09, 0},
        {"Shift+Tab", 0x09, kMkShift},
        {"Right", 0x27, 0},
        {"Left", 0x25, 0},
        {"Up", 0x26, 0},
        {"Down", 0x28, 0},
        {"Shift+Up", 0x26, kMkShift},
        {"Shift+Down", 0x28, kMkShift},
        {"Return", 0x0D, 0},
        {"Enter", 0x0D, 0},
        {"Delete", 0x2E, 0},
        {"F2", 0x71, 0},
        {"Escape", 0x1B, 0},
        {"Shift+F10", 0x79, kMkShift},
        {"Menu", 0x5D, 0},
        {"Ctrl+C", 'C', kMkControl},
        {"Ctrl+Z", 'Z', kMkControl},
        {"Ctrl+Y", 'Y', kMkControl},
        {"Ctrl+Shift+Z", 'Z', kMkControl | kMkShift},
    };
    for (const Case& c : cases) {
        UINT nKey = 0;
        InputFlags flags = 0;
        EXPECT_TRUE(KeyFromPortableText(c.text, nKey, flags)) << c.text;
        EXPECT_EQ(nKey, c.nKey) << c.text;
        EXPECT_EQ(flags, c.flags) << c.text;
    }
    UINT nKey = 0;
    InputFlags flags = 0;
    for (const char* bad : {"Alt+Tab", "Tab, Tab", "Ctrl+", "NoSuchKey"})
        EXPECT_FALSE(KeyFromPortableText(bad, nKey, flags)) << bad;
}

// ---- A walk by keys alone ---------------------------------------------------------------------------

TEST(KeyboardWalk, ColumnChartPointRaisedFormattedAndUndone)
{
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType 1\nCreateChart\n"));
    QJsonObject scene = ctl.Scene();
    ASSERT_EQ(scene["model"].toObject()["series"].toInt(), 3);
    ASSERT_EQ(scene["model"].toObject()["categories"].toInt(), 4);
    const QJsonArray table = scene["model"].toObject()["values"].toArray();

    ASSERT_TRUE(TabTo(ctl, "series 1"));
    // From the whole series, Right takes its first point, then the next ones.
    ASSERT_TRUE(ctl.Run("@key Right"));
    EXPECT_EQ(Selected(ctl.Scene()), "point 1,0");
    ASSERT_TRUE(ctl.Run("@key Right\n@key Right"));
    EXPECT_EQ(Selected(ctl.Scene()), "point 1,2");
    // Selecting is no edit.
    EXPECT_FALSE(ctl.Wnd().CanUndo());

    scene = ctl.Scene();
    const double before = Value(scene, 1, 2);
    const double unit = scene["model"].toObject()["unit"].toDouble();
    ASSERT_GT(unit, 0.0);
    ASSERT_TRUE(ctl.Run("@key Up"));
    scene = ctl.Scene();
    EXPECT_DOUBLE_EQ(Value(scene, 1, 2), before + unit);
    // Only that value changed, and it is one step.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            if (j != 1 || i != 2) {
                EXPECT_EQ(Value(scene, j, i), table[j].toArray()[i].toDouble());
            }
    EXPECT_EQ(ctl.Wnd().History().GetCount(), 1);
    EXPECT_EQ(scene["undoText"].toString().toStdString(), "更改数值");
    EXPECT_EQ(Selected(scene), "point 1,2");

    ASSERT_TRUE(ctl.Run("@answer 数据点格式 area=auto areaColor=#EAF1FB\n@key Return"));
    scene = ctl.Scene();
    const QJsonArray dialogs = scene["dialogs"].toArray();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].toObject()["caption"].toString().toStdString(), "数据点格式");
    EXPECT_EQ(dialogs[0].toObject()["result"].toString(), "ok");
    EXPECT_EQ(scene["undoText"].toString().toStdString(), "设置数据点格式");

    ASSERT_TRUE(ctl.Run("@key Ctrl+Z"));
    EXPECT_EQ(ctl.Scene()["undoText"].toString().toStdString(), "更改数值");
    ASSERT_TRUE(ctl.Run("@key Ctrl+Z"));
    scene = ctl.Scene();
    EXPECT_EQ(Value(scene, 1, 2), before);
    EXPECT_FALSE(scene["canUndo"].toBool());
    EXPECT_TRUE(scene["canRedo"].toBool());
    EXPECT_TRUE(scene["undoText"].isNull());
}

// Shift+Up and Shift+Down step by a tenth of the unit, each press one step.
TEST(KeyboardWalk, ShiftArrowsStepATenth)
{
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType 13\nCreateChart\n"));
    ASSERT_TRUE(TabTo(ctl, "series 0"));
    ASSERT_TRUE(ctl.Run("@key Left"));
    EXPECT_EQ(Selected(ctl.Scene()), "point 0,3");
    QJsonObject scene = ctl.Scene();
    const double before = Value(scene, 0, 3);
    const double unit = scene["model"].toObject()["unit"].toDouble();
    ASSERT_TRUE(ctl.Run("@key Shift+Down\n@key Shift+Down\n@key Shift+Up"));
    EXPECT_NEAR(Value(ctl.Scene(), 0, 3), before - unit / 10, 1e-9);
    EXPECT_EQ(ctl.Wnd().History().GetCount(), 3);
}

// Up raises a point by the value axis' unit on every family whose values are dragged; where
// they are not (pies, 3-D columns) the key is not the window's and nothing changes.
TEST(KeyboardWalk, UpStepsTheValueWhereValuesAreDragged)
{
    struct Case {
        int nType;
        bool bSteps;
    };
    for (const Case c : {Case{2, true}, Case{7, true}, Case{13, true}, Case{21, true},
                         Case{4, false}, Case{19, false}}) {
        SCOPED_TRACE(c.nType);
        Control ctl;
        ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType " + std::to_string(c.nType) +
                            "\nCreateChart\n"));
        ASSERT_TRUE(TabTo(ctl, "series 0"));
        ASSERT_TRUE(ctl.Run("@key Right\n@key Right"));
        ASSERT_EQ(Selected(ctl.Scene()), "point 0,1");
        const QJsonObject scene = ctl.Scene();
        const double before = Value(scene, 0, 1);
        const double unit = scene["model"].toObject()["unit"].toDouble();
        EXPECT_EQ(ctl.Wnd().OnKeyDown(0x26, 0), c.bSteps);
        EXPECT_DOUBLE_EQ(Value(ctl.Scene(), 0, 1), c.bSteps ? before + unit : before);
        EXPECT_EQ(ctl.Wnd().CanUndo(), c.bSteps);
        EXPECT_EQ(Selected(ctl.Scene()), "point 0,1");
    }
}

// ---- The Tab order ---------------------------------------------------------------------------------

struct TabOrderCase {
    const char* name;
    int nType;
    std::vector<std::string> order;
};

class TabOrder : public ::testing::TestWithParam<TabOrderCase> {};

TEST_P(TabOrder, TabWalksEveryElementAndShiftTabWalksBack)
{
    const TabOrderCase& c = GetParam();
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartTitle \"季度销售\"\nSetChartType " +
                        std::to_string(c.nType) + "\nCreateChart\n"));
    std::vector<std::string> seen;
    for (size_t i = 0; i < c.order.size() + 1; ++i) {
        ASSERT_TRUE(ctl.Run("@key Tab"));
        seen.push_back(Selected(ctl.Scene()));
    }
    std::vector<std::string> want = c.order;
    want.push_back(c.order.front());  // round again
    EXPECT_EQ(seen, want);

    // From no selection Shift+Tab starts at the end.
    ASSERT_TRUE(ctl.Run("@key Escape\n@key Escape"));
    ASSERT_EQ(Selected(ctl.Scene()), "none");
    seen.clear();
    for (size_t i = 0; i < c.order.size(); ++i) {
        ASSERT_TRUE(ctl.Run("@key Shift+Tab"));
        seen.push_back(Selected(ctl.Scene()));
    }
    EXPECT_EQ(seen, std::vector<std::string>(c.order.rbegin(), c.order.rend()));
    EXPECT_FALSE(ctl.Wnd().CanUndo());
}

// The charts with axes show both axis titles by default; a pie has no plot area of its own.
const std::vector<std::string> kAxes = {"chartArea",      "plotArea",          "chartTitle",
                                        "valueAxisTitle", "categoryAxisTitle", "valueAxis",
                                        "categoryAxis",   "valueGridlines",    "legend",
                                        "series 0",       "series 1",          "series 2"};

INSTANTIATE_TEST_SUITE_P(
    Types, TabOrder,
    ::testing::Values(TabOrderCase{"Column", 1, kAxes}, TabOrderCase{"Line", 13, kAxes},
                      TabOrderCase{"Scatter", 24, kAxes},
                      TabOrderCase{"Pie", 19, {"chartArea", "chartTitle", "legend", "series 0"}}),
    [](const ::testing::TestParamInfo<TabOrderCase>& p) { return std::string(p.param.name); });

// ---- Escape, F2, Delete -------------------------------------------------------------------------------

TEST(KeyboardSelection, EscapeStepsOutOfAPointThenOutOfTheSelection)
{
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType 1\nCreateChart\n"));
    ASSERT_TRUE(TabTo(ctl, "series 2"));
    ASSERT_TRUE(ctl.Run("@key Left"));
    EXPECT_EQ(Selected(ctl.Scene()), "point 2,3");
    // The walk wraps round at the series' ends.
    ASSERT_TRUE(ctl.Run("@key Right"));
    EXPECT_EQ(Selected(ctl.Scene()), "point 2,0");
    ASSERT_TRUE(ctl.Run("@key Escape"));
    EXPECT_EQ(Selected(ctl.Scene()), "series 2");
    ASSERT_TRUE(ctl.Run("@key Escape"));
    EXPECT_EQ(Selected(ctl.Scene()), "none");
    // With nothing left to step out of, the key goes on to the host; so do the arrows.
    EXPECT_FALSE(ctl.Wnd().OnKeyDown(0x1B, 0));
    EXPECT_FALSE(ctl.Wnd().OnKeyDown(0x27, 0));
    EXPECT_FALSE(ctl.Wnd().OnKeyDown(0x26, 0));
    EXPECT_FALSE(ctl.Wnd().CanUndo());
}

TEST(KeyboardSelection, F2EditsTheSelectedTitleAndEscapeCancelsTheEdit)
{
    Control ctl;
    ASSERT_TRUE(
        ctl.Run(std::string(kSales) + "SetChartTitle \"季度销售\"\nSetChartType 1\nCreateChart\n"));
    // Not on a title: F2 is not the window's.
    ASSERT_TRUE(TabTo(ctl, "legend"));
    EXPECT_FALSE(ctl.Wnd().OnKeyDown(0x71, 0));
    ASSERT_TRUE(TabTo(ctl, "chartTitle"));
    ASSERT_TRUE(ctl.Run("@key F2"));
    EXPECT_EQ(ctl.Scene()["editing"].toObject()["target"].toInt(), kKindChartTitle);
    // While the edit is open the keys are the editor's: Tab selects nothing else.
    EXPECT_FALSE(ctl.Wnd().OnKeyDown(0x09, 0));
    ASSERT_TRUE(ctl.Run("@type \"别的\"\n@key Escape"));
    const QJsonObject scene = ctl.Scene();
    EXPECT_TRUE(scene["editing"].isNull());
    EXPECT_EQ(scene["titles"].toObject()["chart"].toString().toStdString(), "季度销售");
    EXPECT_EQ(Selected(scene), "chartTitle");
    EXPECT_FALSE(ctl.Wnd().CanUndo());
}

struct DeleteCase {
    const char* name;
    const char* select;  // what Tab goes to
    const char* step;    // the undo step Delete records; null: Delete is not the window's there
};

class DeleteByKey : public ::testing::TestWithParam<DeleteCase> {};

TEST_P(DeleteByKey, DeleteClearsAsTheMenuDoesAndCtrlZGivesTheSceneBack)
{
    const DeleteCase& c = GetParam();
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType 1\nCreateChart\n"));
    ASSERT_TRUE(TabTo(ctl, c.select));
    const QJsonObject before = ChartState(ctl.Scene());
    if (!c.step) {
        EXPECT_FALSE(ctl.Wnd().OnKeyDown(0x2E, 0));
        EXPECT_EQ(FirstDifference(ChartState(ctl.Scene()), before, "scene"), "");
        return;
    }
    ASSERT_TRUE(ctl.Run("@key Delete"));
    QJsonObject scene = ctl.Scene();
    EXPECT_NE(ChartState(scene), before);
    EXPECT_EQ(scene["undoText"].toString().toStdString(), c.step);
    EXPECT_EQ(ctl.Wnd().History().GetCount(), 1);
    ASSERT_TRUE(ctl.Run("@key Ctrl+Z"));
    EXPECT_EQ(FirstDifference(ChartState(ctl.Scene()), before, "scene"), "");
}

INSTANTIATE_TEST_SUITE_P(Elements, DeleteByKey,
                         ::testing::Values(DeleteCase{"Legend", "legend", "清除"},
                                           DeleteCase{"ValueAxis", "valueAxis", "清除"},
                                           DeleteCase{"Gridlines", "valueGridlines", "清除"},
                                           DeleteCase{"Series", "series 1", "删除系列"},
                                           DeleteCase{"ChartAreaHasNoClear", "chartArea", nullptr}),
                         [](const ::testing::TestParamInfo<DeleteCase>& p) {
                             return std::string(p.param.name);
                         });

// Shift+F10 and the menu key open the selection's context menu, as a right click on it does.
TEST(KeyboardSelection, ShiftF10AndTheMenuKeyOpenTheSelectionsMenu)
{
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType 1\nCreateChart\n"));
    ASSERT_TRUE(TabTo(ctl, "legend"));
    ASSERT_TRUE(ctl.Run("@key Shift+F10"));
    EXPECT_EQ(ctl.Scene()["menu"].toObject()["resource"].toInt(), 264);
    ASSERT_TRUE(TabTo(ctl, "series 0"));
    ASSERT_TRUE(ctl.Run("@key Menu"));
    EXPECT_EQ(ctl.Scene()["menu"].toObject()["resource"].toInt(), 214);
    EXPECT_EQ(Selected(ctl.Scene()), "series 0");
}

// ---- Ctrl+C ---------------------------------------------------------------------------------------------

TEST(KeyboardClipboard, CtrlCCopiesThePictureAtTheWindowSize)
{
    Control ctl;
    ASSERT_TRUE(ctl.Run(std::string(kSales) + "SetChartType 1\nCreateChart\n@size 640 400\n"));
    EXPECT_TRUE(ctl.Scene()["clipboard"].isNull());
    ASSERT_TRUE(ctl.Run("@key Ctrl+C"));
    const QJsonObject clip = ctl.Scene()["clipboard"].toObject();
    EXPECT_EQ(clip["formats"].toArray(), (QJsonArray{"image/png", "image/svg+xml"}));
    EXPECT_EQ(clip["width"].toInt(), 640);
    EXPECT_EQ(clip["height"].toInt(), 400);
    // Copying is no edit.
    EXPECT_FALSE(ctl.Wnd().CanUndo());
}

std::string ReadAll(const fs::path& path)
{
    std::stringstream ss;
    ss << std::ifstream(path, std::ios::binary).rdbuf();
    return ss.str();
}

// run --out DIR writes what the clipboard holds: the PNG at the window's size and the SVG.
TEST(KeyboardClipboard, RunOutWritesTheClipboardPictures)
{
    const fs::path dir = fs::temp_directory_path() / ("plotwell-keys-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir / "copy.pws";
    std::ofstream(script) << "ReadDataFile \"" << PLOTWELL_EXAMPLES
                          << "/sales.txt\" TRUE\nSetChartType 1\nCreateChart\n@key Ctrl+C\n";
    const fs::path out = dir / "out";
    const std::string cmd = std::string("\"") + PLOTWELL_EXE + "\" run \"" + script.string() +
                            "\" --size 320x240 --out \"" + out.string() + "\" >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    const std::string png = ReadAll(out / "clipboard.png");
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    const auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 320);
    EXPECT_EQ(be32(20), 240);
    const std::string svg = ReadAll(out / "clipboard.svg");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
