// Undo and redo of the user's edits, driven as a script drives the control: every kind of edit,
// then Ctrl+Z gives back the scene before it and Ctrl+Y the scene after it (the scenes compared
// whole, the entities' identifiers aside).
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "cli/Runner.h"
#include "cli/Scene.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/shapes/PieEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "tests/cli/ScriptControl.h"

namespace {

using clitest::ChartState;
using clitest::Control;
using clitest::FirstDifference;

// ---- Finding the chart's elements ------------------------------------------------------------------

CChartEntity* Find(CChartWnd& w, int nKind, int nSeries = -1, int nCategory = -1)
{
    // Returns the first layer that matches the kind, and also the series and category when these
    // are 0 or more; -1 matches any. With no match it records a non-fatal failure and returns
    // null, so the case goes on and its later checks report the effect.
    for (CChartEntity* p : w.GetLayers())
        if (p->GetElementKind() == nKind && (nSeries < 0 || p->GetSeriesIndex() == nSeries) &&
            (nCategory < 0 || p->GetCategoryIndex() == nCategory))
            return p;
    ADD_FAILURE() << "no entity of kind " << nKind;
    return nullptr;
}

RECT Box(CChartWnd& w, const CChartEntity* p)
{
    // A null entity gives an all-zero rectangle, so a failed Find still lets the case run on.
    if (!p) return RECT{0, 0, 0, 0};
    // Rectangle entities give their pixel rectangle directly. Any other entity's world bounding
    // box is mapped to pixels by the window.
    if (const auto* r = dynamic_cast<const CRectEntity*>(p))
        return r->GetPixelRect(w.GetPaintContext());
    CGeBox2d box;
    p->GetBoundingBox(box);
    return w.WorldBoxToRect(box);
}

POINT Centre(const RECT& rc)
{
    // Integer halving truncates: left 10 and right 15 give 12.
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

POINT CentreOf(CChartWnd& w, int nKind, int nSeries = -1, int nCategory = -1)
{
    return Centre(Box(w, Find(w, nKind, nSeries, nCategory)));
}

std::string At(POINT p)
{
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

std::string DragBy(POINT p, int dx, int dy)
{
    // Writes one @drag statement from p to p moved by (dx, dy). For example, (100, 50) moved by
    // (0, -40) gives "@drag 100 50 100 10".
    return "@drag " + At(p) + " " + At(POINT{p.x + dx, p.y + dy}) + "\n";
}

// A point of the column chart's plot area on nothing else: in the gap between the first two
// categories, near the top.
POINT EmptyPlotPoint(CChartWnd& w)
{
    // right0 starts below any pixel and left1 far above, so max and min take the first real edge.
    // The x is the midpoint between category 0's rightmost edge and category 1's leftmost: 120 and
    // 160 give 140.
    int right0 = -1, left1 = 1 << 30;
    for (CChartEntity* p : w.GetLayers()) {
        if (p->GetElementKind() != kKindDataPoint) continue;
        const RECT rc = Box(w, p);
        if (p->GetCategoryIndex() == 0) right0 = std::max<int>(right0, rc.right);
        if (p->GetCategoryIndex() == 1) left1 = std::min<int>(left1, rc.left);
    }
    // Six pixels below the plot area's top edge keeps the point inside the plot area.
    return POINT{(right0 + left1) / 2, Box(w, Find(w, kKindPlotArea)).top + 6};
}

// A point inside slice nCategory of the first pie, and the direction out of the pie there.
POINT InsideSlice(CChartWnd& w, int nCategory, int& dx, int& dy)
{
    // Takes the first series' slice for the category. If that is not a pie slice, the point is (0,
    // 0) and dx and dy stay as the caller set them.
    const auto* slice = dynamic_cast<const CPieEntity*>(Find(w, kKindDataPoint, 0, nCategory));
    if (!slice) return POINT{0, 0};
    const CGePoint2d c = slice->GetCentre();
    const CGePoint2d m = slice->GetArcMidpoint();
    const POINT pc = w.WorldToPixel(c);
    // The point 60% of the way from the centre to the arc's midpoint lies inside the slice, on the
    // line that bisects its angle.
    const POINT inside =
        w.WorldToPixel(CGePoint2d(c.x + 0.6 * (m.x - c.x), c.y + 0.6 * (m.y - c.y)));
    // Half the pixel offset from the centre is the outward step: a point 60 pixels right of the
    // centre gives dx 30.
    dx = (inside.x - pc.x) / 2;
    dy = (inside.y - pc.y) / 2;
    return inside;
}

std::string OtherDataFile()
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "plotwell-undo-other.txt";
    // The file is rewritten on each call, so its eight values do not depend on earlier runs.
    std::ofstream(path) << "2\n3\n5\n7\n9\n2\n4\n6\n";
    return path.string();
}

// ---- The table of edits ---------------------------------------------------------------------------

using Script = std::function<std::string(CChartWnd&)>;

// One row of the parameterised test. nType and setup shape the chart before CreateChart. prepare
// and edit build script text from the window's current layout, and step is the name the history
// must show.
struct EditCase {
    const char* name;
    int nType;
    const char* setup;  // statements before CreateChart
    Script prepare;     // selects what the edit acts on: no edit itself
    Script edit;        // one gesture
    const char* step;   // the name the history gives it
};

std::string Nothing(CChartWnd&)
{
    // Used by cases whose edit needs no selection beforehand.
    return {};
}

// Right click on the element, then its format command answered with OK.
EditCase FormatCase(const char* name, int nKind, const char* caption, int nCommand,
                    const char* answer, const char* step, const char* selectFirst = nullptr)
{
    // Copied into a std::string so the lambdas can capture it by value. Only whether selectFirst
    // is given matters: when it is, a click on the first legend key comes before the right click.
    const std::string select = selectFirst ? selectFirst : "";
    // Every format case runs on type 1 with no extra setup.
    return {name,
            1,
            "",
            [=](CChartWnd& w) {
                std::string s;
                if (!select.empty()) s += "@click " + At(CentreOf(w, kKindLegendKey, 0)) + "\n";
                return s + "@rclick " + At(CentreOf(w, nKind)) + "\n";
            },
            [=](CChartWnd&) {
                // The answer is queued first, then comes the command that opens the dialog it
                // answers.
                return std::string("@answer \"") + caption + "\" " + answer + "\n@command " +
                       std::to_string(nCommand) + "\n";
            },
            step};
}

// Answer pairs shared by the format dialogs: kPattern sets border and area, and kLine sets border
// and line width.
constexpr const char* kPattern = "border=custom borderColor=#1F4E79 area=auto areaColor=#EAF1FB";
constexpr const char* kLine = "border=custom borderColor=#C00000 lineWidth=2";

const std::vector<EditCase>& Cases()
{
    // Built once, but each lambda reads the window only when it runs, so its points follow the
    // chart as actually drawn.
    static const std::vector<EditCase> cases = {
        {"ValueDrag", 1, "",
         [](CChartWnd& w) {
             // Both clicks hit the first series' column for the second category.
             const std::string at = At(CentreOf(w, kKindDataPoint, 0, 1));
             return "@click " + at + "\n@click " + at + "\n";
         },
         [](CChartWnd& w) {
             const RECT rc = Box(w, Find(w, kKindDataPoint, 0, 1));
             // Grabs the midpoint of the column's top edge and drags it 40 pixels up.
             return DragBy(POINT{(rc.left + rc.right) / 2, rc.top}, 0, -40);
         },
         "拖动数值"},
        {"PieSlicePull", 19, "",
         [](CChartWnd& w) {
             // dx and dy are not used here; only the point is clicked.
             int dx = 0, dy = 0;
             const std::string at = At(InsideSlice(w, 1, dx, dy));
             return "@click " + at + "\n@click " + at + "\n";
         },
         [](CChartWnd& w) {
             int dx = 0, dy = 0;
             const POINT at = InsideSlice(w, 1, dx, dy);
             // Dragging by half the centre-to-point offset moves outward from the pie's centre.
             return DragBy(at, dx, dy);
         },
         "拉出扇区"},
        {"TitleMove", 1, "", Nothing,
         [](CChartWnd& w) { return DragBy(CentreOf(w, kKindChartTitle), 40, 25); }, "移动标题"},
        {"LegendMove", 1, "", Nothing,
         [](CChartWnd& w) { return DragBy(CentreOf(w, kKindLegendKey, 0), -50, 30); }, "移动图例"},
        {"PlotAreaMove", 1, "SetShow 256 FALSE",
         [](CChartWnd& w) { return "@click " + At(EmptyPlotPoint(w)) + "\n"; },
         [](CChartWnd& w) { return DragBy(EmptyPlotPoint(w), 20, 25); }, "移动绘图区"},
        {"PlotAreaResize", 1, "SetShow 256 FALSE",
         [](CChartWnd& w) { return "@click " + At(EmptyPlotPoint(w)) + "\n"; },
         [](CChartWnd& w) {
             // Dragging the bottom-right corner 40 pixels left and 30 up shrinks the plot area.
             const RECT rc = Box(w, Find(w, kKindPlotArea));
             return DragBy(POINT{rc.right, rc.bottom}, -40, -30);
         },
         "调整绘图区大小"},
        {"TitleEditInPlace", 1, "",
         [](CChartWnd& w) { return "@click " + At(CentreOf(w, kKindChartTitle)) + "\n"; },
         [](CChartWnd& w) {
             // The click at (3, 3), away from the title, ends the typing, so the edit lands in the
             // history as one step.
             return "@click " + At(CentreOf(w, kKindChartTitle)) +
                    "\n@type \"年度销售\"\n@click 3 3\n";
         },
         "编辑标题"},
        FormatCase("FormatChartTitle", kKindChartTitle, "图标标题格式", 32788,
                   "size=16 style=Bold textColor=#1F4E79", "设置图表标题格式"),
        FormatCase("FormatAxisTitle", kKindValueAxisTitle, "坐标轴标题格式", 32783,
                   "style=Italic textColor=#C00000", "设置坐标轴标题格式"),
        FormatCase("FormatAxis", kKindValueAxisLabels, "坐标轴格式", 32772, kLine,
                   "设置坐标轴格式"),
        FormatCase("FormatChartArea", kKindChartArea, "图表区格式", 32768, kPattern,
                   "设置图表区格式"),
        FormatCase("FormatDataSeries", kKindDataPoint, "数据系列格式", 32774, kPattern,
                   "设置数据系列格式"),
        FormatCase("FormatLegend", kKindLegend, "图例格式", 32785, kPattern, "设置图例格式"),
        FormatCase("FormatLegendEntry", kKindLegendText, "图例项格式", 32786, "name=东区",
                   "设置图例项格式", "legend"),
        FormatCase("FormatLegendKey", kKindLegendKey, "图例项标志格式", 32787, kPattern,
                   "设置图例项标志格式", "legend"),
        {"FormatPlotArea", 1, "SetShow 256 FALSE",
         [](CChartWnd& w) { return "@rclick " + At(EmptyPlotPoint(w)) + "\n"; },
         [](CChartWnd&) {
             // The one-word caption is given without quotes.
             return std::string("@answer 绘图区格式 ") + kPattern + "\n@command 32776\n";
         },
         "设置绘图区格式"},
        {"FormatGridlines", 1, "",
         [](CChartWnd& w) {
             // In the gap between the first two categories: no column covers the line there.
             const RECT rc = Box(w, Find(w, kKindValueGridlines));
             // x is taken from the empty gap between columns, and y from the top of the gridlines'
             // box.
             return "@rclick " + At(POINT{EmptyPlotPoint(w).x, rc.top}) + "\n";
         },
         [](CChartWnd&) {
             return std::string("@answer 网格线格式 ") + kLine + "\n@command 32779\n";
         },
         "设置网格线格式"},
        {"FormatDataPoint", 1, "",
         [](CChartWnd& w) {
             // Series 1, category 2: a point of the second series, clicked twice and then
             // right-clicked.
             const std::string at = At(CentreOf(w, kKindDataPoint, 1, 2));
             return "@click " + at + "\n@click " + at + "\n@rclick " + at + "\n";
         },
         [](CChartWnd&) {
             return std::string("@answer 数据点格式 ") + kPattern + "\n@command 32781\n";
         },
         "设置数据点格式"},
        {"ClearLegend", 1, "",
         [](CChartWnd& w) { return "@rclick " + At(CentreOf(w, kKindLegendKey, 0)) + "\n"; },
         [](CChartWnd&) { return std::string("@command 32775\n"); }, "清除"},
        {"DeleteSeries", 1, "",
         [](CChartWnd& w) { return "@rclick " + At(CentreOf(w, kKindDataPoint, 1, 2)) + "\n"; },
         [](CChartWnd&) { return std::string("@command 32775\n"); }, "删除系列"},
        {"ChartWizard", 1, "", Nothing,
         [](CChartWnd&) {
             return std::string("@answer 图表向导 family=2 subtype=2 finish\n@command 32769\n");
         },
         "更改图表类型"},
        {"ChartOptions", 1, "", Nothing,
         [](CChartWnd&) {
             return std::string("@answer 图表选项 legend=0 chartTitle=利润 ok\n@command 32771\n");
         },
         "设置图表选项"},
        {"LoadDataFromTheMenu", 1, "", Nothing,
         [](CChartWnd&) { return "@answer file \"" + OtherDataFile() + "\"\n@command 32789\n"; },
         "加载数据"},
    };
    return cases;
}

// gtest prints the case name in failure messages instead of the struct's bytes.
void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

class UndoEachEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(UndoEachEdit, UndoGivesTheSceneBeforeAndRedoTheSceneAfter)
{
    const EditCase& c = GetParam();
    Control ctl;
    // Every case starts from sales.txt with a fixed title, then adds its own type and setup lines
    // before CreateChart.
    ASSERT_TRUE(
        ctl.Run(std::string("ReadDataFile \"sales.txt\" TRUE\nSetChartTitle \"季度销售\"\n") +
                "SetChartType " + std::to_string(c.nType) + "\n" + c.setup + "\nCreateChart\n"));
    // prepare runs after CreateChart, so it reads the drawn layout.
    ASSERT_TRUE(ctl.Run(c.prepare(ctl.Wnd())));
    // Selecting is no edit.
    ASSERT_FALSE(ctl.Wnd().CanUndo());
    // This snapshot is what Ctrl+Z must give back.
    const QJsonObject before = ChartState(ctl.Scene());

    ASSERT_TRUE(ctl.Run(c.edit(ctl.Wnd())));
    // One gesture, one step, under its name.
    EXPECT_EQ(ctl.Wnd().History().GetCount(), 1);
    ASSERT_TRUE(ctl.Wnd().CanUndo());
    EXPECT_EQ(ctl.Wnd().UndoText(), c.step);
    QJsonObject scene = ctl.Scene();
    // The scene JSON must report the same undo text and flags as the window itself.
    EXPECT_EQ(scene["undoText"].toString().toStdString(), c.step);
    EXPECT_TRUE(scene["canUndo"].toBool());
    EXPECT_FALSE(scene["canRedo"].toBool());
    const QJsonObject after = ChartState(scene);
    // An edit that changed nothing would pass the undo checks trivially, so the case stops here.
    ASSERT_NE(after, before) << "the edit changed nothing";

    ASSERT_TRUE(ctl.Run("@key Ctrl+Z"));
    scene = ctl.Scene();
    EXPECT_EQ(FirstDifference(ChartState(scene), before, "scene"), "");
    EXPECT_FALSE(scene["canUndo"].toBool());
    EXPECT_TRUE(scene["canRedo"].toBool());
    // With nothing left to undo, the scene's undoText is null, not an empty string.
    EXPECT_TRUE(scene["undoText"].isNull());

    ASSERT_TRUE(ctl.Run("@key Ctrl+Y"));
    EXPECT_EQ(FirstDifference(ChartState(ctl.Scene()), after, "scene"), "");
    // Ctrl+Shift+Z must redo as Ctrl+Y does. With only one step in the history, nothing is left to
    // redo afterwards.
    ASSERT_TRUE(ctl.Run("@key Ctrl+Z\n@key Ctrl+Shift+Z"));
    EXPECT_EQ(FirstDifference(ChartState(ctl.Scene()), after, "scene"), "");
    EXPECT_FALSE(ctl.Wnd().CanRedo());
}

// Each case's name becomes its test name, so gtest needs the names unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Edits, UndoEachEdit, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EditCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
