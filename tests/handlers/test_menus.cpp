// Context menus: the resource table, the menu chosen by the selection head, the greyed chart
// options item, and the command that comes back going to the window's routing.
#include <memory>
#include <string>
#include <utility>

#include "engine/charts/column/ColumnHandlers.h"
#include "engine/entities/axes/GridLinesEntity.h"
#include "engine/host/Menus.h"
#include "tests/handlers/HandlerFixture.h"
#include "tests/support/MenuCommands.h"

using namespace handlertest;
namespace cmd = menucmd;

namespace {

using Items = std::vector<std::pair<int, std::string>>;  // id 0: separator

// ItemsOf flattens menu items into (id, text) pairs so a whole menu compares with one EXPECT_EQ.
// For every item it checks that the separator flag is set exactly when the id is 0, and it blanks
// a separator's text so that stray text on a separator cannot make two menus differ.
Items ItemsOf(const std::vector<CPopupMenuItem>& items)
{
    Items v;
    for (const CPopupMenuItem& i : items) {
        EXPECT_EQ(i.separator, i.id == 0);
        v.emplace_back(i.id, i.separator ? std::string() : i.text);
    }
    return v;
}

TEST(MenuTable, ChartAreaMenuOffersTheWindowCommands)
{
    // A loaded menu reports the resource number it came from; the resource-number tests below use
    // 0 for "no such menu".
    const CPopupMenu m = LoadContextMenu(211);
    EXPECT_EQ(m.resource, 211);
    const Items expected{{cmd::kFormatChartArea, "图表区格式(&O)"},
                         {0, ""},
                         {cmd::kChartType, "图表类型(&T)"},
                         {cmd::kChartOptions, "图表选项(&O)"},
                         {0, ""},
                         {cmd::kSaveAsPicture, "存为图像文件(&V)"},
                         {cmd::kLoadData, "加载数据(&D)"},
                         {cmd::kPrintPreview, "图表打印预览(&P)"}};
    EXPECT_EQ(ItemsOf(m.items), expected);
    // In the table as loaded, every chart area item is enabled; the greyed options item appears
    // only in a menu recorded when it is shown (see ChartOptionsGreyedWithoutValueTable).
    for (const CPopupMenuItem& i : m.items) EXPECT_TRUE(i.enabled);
    EXPECT_STREQ(ContextMenuTitle(211), "图表区格式");
}

TEST(MenuTable, ElementMenusHoldTheirFormatCommandAndClear)
{
    // Row describes one element menu: its resource number, its popup's title, and the id and text
    // of its single format command.
    struct Row {
        int resource;
        const char* title;
        int id;
        const char* text;
    };
    const Row rows[] = {
        {212, "绘图区格式", cmd::kFormatPlotArea, "绘图区格式(&O)"},
        {213, "坐标轴格式", cmd::kFormatAxis, "坐标轴格式(&C)"},
        {214, "数据系列格式", cmd::kFormatDataSeries, "数据系列格式(&O)"},
        {215, "数据点格式", cmd::kFormatDataPoint, "数据点格式(&O)"},
        {216, "网格线格式", cmd::kFormatGridlines, "网格线格式(&O)"},
        {262, "坐标轴标题格式", cmd::kFormatAxisTitle, "坐标轴标题格式(&T)"},
        // The item reads differently from its popup's title.
        {263, "图表标题格式", cmd::kFormatChartTitle, "图标标题格式(&T)"},
        {264, "图例格式", cmd::kFormatLegend, "图例格式(&O)"},
        {265, "图例项格式", cmd::kFormatLegendEntry, "图例项格式(&O)"},
        {266, "图例项标志格式", cmd::kFormatLegendKey, "图例项标志格式(&O)"},
    };
    // Every element menu has the same three-item shape: its own format command, a separator, then
    // the shared Clear command. SCOPED_TRACE names the resource in any failure.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.resource);
        const CPopupMenu m = LoadContextMenu(r.resource);
        EXPECT_EQ(m.resource, r.resource);
        EXPECT_EQ(ItemsOf(m.items), (Items{{r.id, r.text}, {0, ""}, {cmd::kClear, "清除(&A)"}}));
        EXPECT_STREQ(ContextMenuTitle(r.resource), r.title);
    }
}

TEST(MenuTable, OtherNumbersAreNoMenus)
{
    // The numbers are zero, the neighbours just outside 212 to 216 and 262 to 266, and a command
    // id in place of a resource number. Each gives an empty menu with resource 0 and an empty
    // title rather than an error.
    for (int n : {0, 210, 217, 261, 267, cmd::kFormatChartArea}) {
        const CPopupMenu m = LoadContextMenu(n);
        EXPECT_EQ(m.resource, 0);
        EXPECT_TRUE(m.items.empty());
        EXPECT_STREQ(ContextMenuTitle(n), "");
    }
}

class ContextMenus : public ::testing::Test, protected ChartFixture {
protected:
    // The menu of the last right click; 0 when none was opened.
    int LastMenu() const { return services.menus.empty() ? 0 : services.menus.back().nMenuId; }
    // RightClickMenu returns the id of the menu the right click opened, or 0 if it opened none.
    int RightClickMenu(POINT pt)
    {
        // Clearing first makes a click that opens no menu return 0 instead of an earlier menu's
        // id.
        services.menus.clear();
        RightClick(pt);
        return LastMenu();
    }
    bool OptionsEnabled() const
    {
        // Reads the most recently shown menu, so a menu must have been opened before this is
        // called.
        for (const CPopupMenuItem& i : services.menus.back().items)
            if (i.id == cmd::kChartOptions) return i.enabled;
        // A missing options item is reported as a failure and treated as disabled.
        ADD_FAILURE() << "no chart options item";
        return false;
    }
    POINT OnGridline()
    {
        // Index 1 is the second gridline, so the chart needs at least two; x 145 lies between the
        // first two column groups, away from any column.
        auto* grid = dynamic_cast<CGridLinesEntity*>(First(kKindValueGridlines));
        return POINT{145, grid->GetLines(wnd.GetPaintContext())[1].a.y};
    }
    POINT Point(int s, int c) { return Centre(wnd.GetLayers().FindDataPoint(s, c)); }
};

TEST_F(ContextMenus, EachElementOpensItsMenu)
{
    Build(1);
    const RECT values = PixelBox(First(kKindValueAxisLabels));
    const RECT categories = PixelBox(First(kKindCategoryAxisLabels));
    struct Case {
        const char* what;
        POINT pt;
        int menu;
    };
    // The cases share one selection and run in order, so each right click sees what the previous
    // one left selected. Both legend cases click the same pixel. The first, with the legend not
    // yet selected, selects the legend and gets 264; the second, with the legend now selected,
    // gets the entry menu 265.
    const Case cases[] = {
        {"chart area", {20, 20}, 211},
        {"plot area", {145, 65}, 212},
        {"value axis by its labels", {(values.left + values.right) / 2, 100}, 213},
        {"category axis by its labels", {categories.left + 40, categories.top + 5}, 213},
        {"value gridlines", OnGridline(), 216},
        {"value-axis title", Centre(First(kKindValueAxisTitle)), 262},
        {"category-axis title", Centre(First(kKindCategoryAxisTitle)), 262},
        {"chart title", Centre(First(kKindChartTitle)), 263},
        {"legend (an entry before the legend is selected)",
         POINT{PixelBox(All(kKindLegendText)[0]).right - 4, Centre(All(kKindLegendText)[0]).y},
         264},
        {"legend entry once the legend is selected",
         POINT{PixelBox(All(kKindLegendText)[0]).right - 4, Centre(All(kKindLegendText)[0]).y},
         265},
        {"legend key", Centre(All(kKindLegendKey)[1]), 266},
        {"data series", Point(1, 1), 214},
    };
    // Each case also checks that the menu opens at the clicked pixel and shows the same items as
    // its table entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RightClickMenu(c.pt), c.menu);
        ASSERT_FALSE(services.menus.empty());
        EXPECT_EQ(services.menus.back().pt.x, c.pt.x);
        EXPECT_EQ(services.menus.back().pt.y, c.pt.y);
        EXPECT_EQ(ItemsOf(services.menus.back().items), ItemsOf(LoadContextMenu(c.menu).items));
    }

    // A single point: two left clicks, then the right click on it.
    Click(Point(2, 2));
    // The first left click selects series 2 as a whole and the second selects the point alone, so
    // the right click gives the data-point menu 215 instead of the series menu 214.
    Click(Point(2, 2));
    EXPECT_EQ(RightClickMenu(Point(2, 2)), 215);
}

TEST_F(ContextMenus, DataLabelsOpenNoMenu)
{
    wnd.SetShow(0x10000u, TRUE);
    Build(1);
    CChartEntity* label = First(kKindDataLabel);
    ASSERT_NE(label, nullptr);
    // The right click still selects the label, as the Head check shows, but no menu is shown.
    EXPECT_EQ(RightClickMenu(Centre(label)), 0);
    EXPECT_EQ(Head(), label);
    // A selection head of these kinds has no menu either.
    for (int nKind : {kKindValueAxisLabels, kKindCategoryAxisLabels, kKindBackWall, kKindFloor}) {
        // A temporary entity of each kind stands in as the selection head. It is removed from the
        // selection before it goes out of scope, so the selection never keeps a pointer to it.
        CRectEntity e(CGePoint2d(0, 0), CGePoint2d(1, 1));
        e.SetElementKind(nKind);
        Sel().RemoveAll();
        Sel().Add(&e);
        EXPECT_EQ(H().ContextMenuForSelection(), 0) << nKind;
        Sel().RemoveAll();
    }
}

TEST_F(ContextMenus, NothingHitOpensTheChartAreaMenu)
{
    Build(1);
    // A pixel outside the chart hits nothing: the selection is emptied, yet the chart area menu
    // still opens, with options enabled because a table exists.
    EXPECT_EQ(RightClickMenu(POINT{-20, -20}), 211);
    EXPECT_EQ(Sel().GetCount(), 0);
    EXPECT_TRUE(OptionsEnabled());
}

TEST_F(ContextMenus, ChartOptionsGreyedWithoutValueTable)
{
    // No table: only the chart area is built.
    wnd.CreateChart();
    // With only the chart area built, any pixel inside the window lands on it.
    EXPECT_EQ(RightClickMenu(POINT{100, 100}), 211);
    EXPECT_FALSE(OptionsEnabled());
    // Only the options item is greyed; every other item stays enabled.
    for (const CPopupMenuItem& i : services.menus.back().items) {
        if (i.id != cmd::kChartOptions) {
            EXPECT_TRUE(i.enabled) << i.id;
        }
    }

    Build(1);
    EXPECT_EQ(RightClickMenu(POINT{20, 20}), 211);
    EXPECT_TRUE(OptionsEnabled());

    // Chart type 0 has no options either.
    wnd.SetChartType(0);
    // The chart is rebuilt with type 0, which keeps the table but again greys the options item.
    wnd.CreateChart();
    EXPECT_EQ(RightClickMenu(POINT{20, 20}), 211);
    EXPECT_FALSE(OptionsEnabled());
}

TEST_F(ContextMenus, SelectedPieOpensNoMenuItsSingleSliceDoes)
{
    Build(19);
    CChartEntity* slice = wnd.GetLayers().FindDataPoint(0, 3);
    ASSERT_NE(slice, nullptr);
    const POINT pt = Centre(slice);
    Click(pt);
    ASSERT_EQ(Head()->GetSelectionState(), kSelSeries);
    // With the whole pie selected, a right click opens no menu and leaves the selection unchanged.
    EXPECT_EQ(RightClickMenu(pt), 0);
    EXPECT_EQ(Sel().GetCount(), 4);  // still the whole pie

    // A second left click on the same slice selects that slice alone, which then gives the
    // data-point menu.
    Click(pt);
    ASSERT_EQ(Head()->GetSelectionState(), kSelSingle);
    EXPECT_EQ(RightClickMenu(pt), 215);
}

// Records the commands that reach the handler.
class SpyHandler : public CClusteredColumnHandler {
public:
    using CClusteredColumnHandler::CClusteredColumnHandler;
    // calls holds the names of the overridden methods that were invoked, in call order.
    std::vector<std::string> calls;
    bool Record(const char* name)
    {
        calls.push_back(name);
        // Returning true makes each recorded command count as carried out, which
        // ElementCommandsGoToTheHandler expects from OnCommand.
        return true;
    }
    bool FormatChartTitle() override { return Record("FormatChartTitle"); }
    bool FormatAxisTitle() override { return Record("FormatAxisTitle"); }
    bool FormatAxis() override { return Record("FormatAxis"); }
    bool FormatChartArea() override { return Record("FormatChartArea"); }
    bool FormatPlotArea() override { return Record("FormatPlotArea"); }
    bool FormatGridlines() override { return Record("FormatGridlines"); }
    bool FormatDataPoint() override { return Record("FormatDataPoint"); }
    bool FormatDataSeries() override { return Record("FormatDataSeries"); }
    bool FormatLegend() override { return Record("FormatLegend"); }
    bool FormatLegendEntry() override { return Record("FormatLegendEntry"); }
    bool FormatLegendKey() override { return Record("FormatLegendKey"); }
    bool ClearSelected() override { return Record("ClearSelected"); }
};

class Commands : public ContextMenus {
protected:
    SpyHandler* spy = nullptr;
    // Build comes first so the window has a chart. The window then owns the spy through the
    // unique_ptr; spy is only a borrowed pointer, valid while the window keeps this handler.
    void SetUp() override
    {
        Build(1);
        auto handler = std::make_unique<SpyHandler>(&wnd);
        spy = handler.get();
        wnd.SetHandler(std::move(handler));
    }
};

TEST_F(Commands, ElementCommandsGoToTheHandler)
{
    const std::pair<int, const char*> routes[] = {
        {cmd::kFormatChartArea, "FormatChartArea"},
        {cmd::kFormatAxis, "FormatAxis"},
        {cmd::kFormatDataSeries, "FormatDataSeries"},
        {cmd::kClear, "ClearSelected"},
        {cmd::kFormatPlotArea, "FormatPlotArea"},
        {cmd::kFormatGridlines, "FormatGridlines"},
        {cmd::kFormatDataPoint, "FormatDataPoint"},
        {cmd::kFormatAxisTitle, "FormatAxisTitle"},
        {cmd::kFormatLegend, "FormatLegend"},
        {cmd::kFormatLegendEntry, "FormatLegendEntry"},
        {cmd::kFormatLegendKey, "FormatLegendKey"},
        {cmd::kFormatChartTitle, "FormatChartTitle"},
    };
    // Each command id must reach exactly one handler method, exactly once; calls is cleared before
    // every id.
    for (const auto& [id, name] : routes) {
        spy->calls.clear();
        EXPECT_TRUE(wnd.OnCommand(id)) << id;
        EXPECT_EQ(spy->calls, std::vector<std::string>{name}) << id;
    }
}

TEST_F(Commands, WindowCommandsAreWindowOperationsNotHandlerCommands)
{
    const int notCommands[] = {32773, 0, -1};  // 32773 is unassigned
    const int windowCommands[] = {cmd::kChartType, cmd::kPrintPreview, cmd::kChartOptions,
                                  cmd::kSaveAsPicture, cmd::kPrint};
    // Hosts without dialogs or printing answer Cancel: carried out, nothing changes.
    for (int id : windowCommands) {
        // Window commands return true yet reach no handler method, as the empty spy->calls check
        // below confirms.
        EXPECT_TRUE(wnd.OnCommand(id)) << id;
    }
    for (int id : notCommands) {
        // Zero, negative and unassigned ids are refused with false.
        EXPECT_FALSE(wnd.OnCommand(id)) << id;
    }
    EXPECT_TRUE(spy->calls.empty());
}

TEST_F(Commands, ChosenMenuItemIsDelivered)
{
    // menuAnswers supplies the item the next shown menu returns; the chosen id is delivered to the
    // handler as a command.
    services.menuAnswers = {cmd::kFormatPlotArea};
    RightClick(POINT{145, 65});
    EXPECT_EQ(LastMenu(), 212);
    EXPECT_EQ(spy->calls, std::vector<std::string>{"FormatPlotArea"});

    // Dismissed: nothing is delivered.
    spy->calls.clear();
    // No answers remain, so this menu returns nothing.
    RightClick(POINT{145, 65});
    EXPECT_TRUE(spy->calls.empty());
}

TEST_F(Commands, PreviewTakesNoCommands)
{
    // With the passive handler in place, even Clear and Format Chart Area, which the column
    // handler takes, are refused.
    wnd.UsePassiveHandler();
    EXPECT_FALSE(wnd.OnCommand(cmd::kClear));
    EXPECT_FALSE(wnd.OnCommand(cmd::kFormatChartArea));
}

}  // namespace
