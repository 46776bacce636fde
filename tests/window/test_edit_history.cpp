// The undo history: its bound and order, the window's keys and calls, what the host's calls leave
// alone, and states that stay as they were kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/document/EditHistory.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/TextEntity.h"
#include "engine/host/Menus.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

// ---- The history alone ---------------------------------------------------------------------------

CEditHistory::Step StepOf(EEditStep kind)
{
    return {kind, nullptr, nullptr};
}

TEST(EditHistory, UndoAndRedoWalkTheStepsInOrder)
{
    CEditHistory h;
    EXPECT_FALSE(h.CanUndo());
    EXPECT_FALSE(h.UndoText().has_value());
    h.Push(StepOf(EEditStep::kMoveTitle));
    h.Push(StepOf(EEditStep::kValueDrag));
    EXPECT_EQ(h.UndoText(), "拖动数值");
    ASSERT_NE(h.Undo(), nullptr);
    EXPECT_EQ(h.UndoText(), "移动标题");
    EXPECT_EQ(h.RedoText(), "拖动数值");
    ASSERT_NE(h.Undo(), nullptr);
    EXPECT_EQ(h.Undo(), nullptr);
    const CEditHistory::Step* redone = h.Redo();
    ASSERT_NE(redone, nullptr);
    EXPECT_EQ(redone->kind, EEditStep::kMoveTitle);
    // A new step drops what could have been redone.
    h.Push(StepOf(EEditStep::kClear));
    EXPECT_FALSE(h.CanRedo());
    EXPECT_EQ(h.GetCount(), 2);
    EXPECT_EQ(h.UndoText(), "清除");
}

TEST(EditHistory, TheBoundDropsTheOldestSteps)
{
    CEditHistory h;
    EXPECT_EQ(h.GetLimit(), 100);
    for (int i = 0; i < 150; ++i)
        h.Push(StepOf(i % 2 ? EEditStep::kMoveLegend : EEditStep::kLoadData));
    EXPECT_EQ(h.GetCount(), 100);
    h.SetLimit(3);
    EXPECT_EQ(h.GetCount(), 3);
    int undone = 0;
    while (h.Undo()) ++undone;
    EXPECT_EQ(undone, 3);
    // With every step undone, a smaller bound drops the last ones to redo, so the next redo
    // still starts from the state the chart is in.
    h.SetLimit(1);
    const CEditHistory::Step* next = h.Redo();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->kind, EEditStep::kMoveLegend);  // the oldest of the three kept
    h.SetLimit(0);
    EXPECT_EQ(h.GetCount(), 0);
    h.Push(StepOf(EEditStep::kClear));
    EXPECT_EQ(h.GetCount(), 0);
}

TEST(EditHistory, BigScenesAreBoundByTheirEntitiesNotTheStepCount)
{
    // Two states of 40 % of the budget each: a step holds 80 %, so two steps never fit.
    const std::size_t n = CEditHistory::kMaxHeldEntities * 2 / 5;
    auto big = [n] {
        auto s = std::make_shared<CEditState>();
        s->entities.resize(n);  // empty slots count as held entities
        return std::shared_ptr<const CEditState>(std::move(s));
    };
    CEditHistory h;
    for (int i = 0; i < 3; ++i) h.Push({EEditStep::kValueDrag, big(), big()});
    EXPECT_EQ(h.GetCount(), 1);
    EXPECT_TRUE(h.CanUndo());
    // Steps that hold nothing fit beside it up to the step bound.
    for (int i = 0; i < 5; ++i) h.Push(StepOf(EEditStep::kMoveLegend));
    EXPECT_EQ(h.GetCount(), 6);
}

TEST(EditHistory, EveryStepHasAName)
{
    for (int i = 0; i <= static_cast<int>(EEditStep::kLoadData); ++i)
        EXPECT_NE(EditStepName(static_cast<EEditStep>(i)), "") << i;
}

// ---- The window ----------------------------------------------------------------------------------

struct HistoryFixture : ::testing::Test {
    FakeWindowServices services;
    CChartWnd wnd{&services};

    void SetUp() override
    {
        services.clientSize = SIZE{440, 300};
        testsupport::FillTable(wnd, testsupport::CountingTable(3, 4));
        wnd.SetChartTitle("Title");
        wnd.CreateChart();
    }
    CChartEntity* Title() { return wnd.GetLayers().FindByKind(kKindChartTitle); }
    RECT TitleBox()
    {
        CGeBox2d box;
        Title()->GetBoundingBox(box);
        return wnd.WorldBoxToRect(box);
    }
    // A press on the selected title opens its editor: the chart area is selected first.
    void DragTitle(int dx, int dy)
    {
        wnd.OnMouseDown(kMkLButton, POINT{2, 2});
        wnd.OnMouseUp(0, POINT{2, 2});
        const RECT rc = TitleBox();
        const POINT from{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
        const POINT to{from.x + dx, from.y + dy};
        wnd.OnMouseDown(kMkLButton, from);
        wnd.OnMouseMove(kMkLButton, POINT{(from.x + to.x) / 2, (from.y + to.y) / 2});
        wnd.OnMouseMove(kMkLButton, to);
        wnd.OnMouseUp(0, to);
    }
};

TEST_F(HistoryFixture, ADragIsOneStepAndAClickNone)
{
    const RECT rc = TitleBox();
    wnd.OnMouseDown(kMkLButton, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    wnd.OnMouseUp(0, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    EXPECT_FALSE(wnd.CanUndo());
    DragTitle(30, 20);
    EXPECT_EQ(wnd.History().GetCount(), 1);
    EXPECT_EQ(wnd.UndoText(), "移动标题");
}

TEST_F(HistoryFixture, TheWindowKeepsAtMostItsLimit)
{
    EXPECT_EQ(wnd.GetHistoryLimit(), 100);
    wnd.SetHistoryLimit(3);
    const RECT start = TitleBox();
    for (int i = 0; i < 5; ++i) DragTitle(10, 0);
    EXPECT_EQ(wnd.History().GetCount(), 3);
    int undone = 0;
    while (wnd.Undo()) ++undone;
    EXPECT_EQ(undone, 3);
    // Two moves stay: the chart goes back to where the oldest kept step began.
    EXPECT_NEAR(TitleBox().left - start.left, 20, 1);
}

TEST_F(HistoryFixture, TheKeysUndoAndRedo)
{
    const RECT start = TitleBox();
    DragTitle(40, 10);
    const RECT moved = TitleBox();
    EXPECT_TRUE(wnd.OnKeyDown('Z', kMkControl));
    EXPECT_EQ(TitleBox().left, start.left);
    EXPECT_TRUE(wnd.OnKeyDown('Y', kMkControl));
    EXPECT_EQ(TitleBox().left, moved.left);
    EXPECT_TRUE(wnd.OnKeyDown('Z', kMkControl));
    EXPECT_TRUE(wnd.OnKeyDown('Z', kMkControl | kMkShift));
    EXPECT_EQ(TitleBox().left, moved.left);
    // The keys are the window's also with nothing to do; without Ctrl they are not.
    EXPECT_TRUE(wnd.OnKeyDown('Y', kMkControl));
    EXPECT_FALSE(wnd.OnKeyDown('Z', 0));
    EXPECT_FALSE(wnd.OnKeyDown('Y', kMkControl | kMkShift));
}

TEST_F(HistoryFixture, TheHostsCallsRecordNothingAndClearNothing)
{
    DragTitle(20, 20);
    DragTitle(20, 20);
    ASSERT_TRUE(wnd.Undo());
    ASSERT_TRUE(wnd.CanRedo());
    // The dispatch setters and CreateChart are the host's, not the user's.
    wnd.SetChartTitle("Other");
    wnd.SetShow(kShowLegendMask, FALSE);
    wnd.SetDataVal(1, 1, 42.0);
    wnd.SetLegendItem(1, "North");
    wnd.SetChartRgnBck(0x00FF00FFu);
    wnd.SetChartType(2);
    wnd.CreateChart();
    EXPECT_EQ(wnd.History().GetCount(), 2);
    EXPECT_TRUE(wnd.CanUndo());
    EXPECT_TRUE(wnd.CanRedo());
    EXPECT_EQ(wnd.UndoText(), "移动标题");
    wnd.ClearHistory();
    EXPECT_FALSE(wnd.CanUndo());
    EXPECT_FALSE(wnd.CanRedo());
    EXPECT_EQ(wnd.UndoText(), "");
}

TEST_F(HistoryFixture, UndoRestoresTheTableNamesAndFormats)
{
    // A series deleted by the clear command: values, names, colours and formats come back.
    wnd.SetLegendItem(2, "Second");
    wnd.CreateChart();
    CFormatResult fill;
    fill.bHasArea = true;
    fill.nAreaMode = kAreaAuto;
    fill.rgbArea = 0x00112233u;
    services.formatAnswers.push_back({kIdOk, fill});
    services.menuAnswers.push_back(kCmdFormatDataSeries);
    CChartEntity* point = wnd.GetLayers().FindDataPoint(1, 2);
    ASSERT_NE(point, nullptr);
    CGeBox2d box;
    point->GetBoundingBox(box);
    const RECT rc = wnd.WorldBoxToRect(box);
    const POINT at{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    wnd.OnRightButtonDown(kMkRButton, at);
    ASSERT_EQ(wnd.UndoText(), "设置数据系列格式");
    const std::size_t formats = wnd.GetFormats().GetEntries().size();
    ASSERT_GT(formats, 0u);

    services.menuAnswers.push_back(kCmdClear);
    wnd.OnRightButtonDown(kMkRButton, at);
    ASSERT_EQ(wnd.UndoText(), "删除系列");
    ASSERT_EQ(wnd.GetModel()->GetSeriesCount(), 2);

    ASSERT_TRUE(wnd.Undo());
    EXPECT_EQ(wnd.GetModel()->GetSeriesCount(), 3);
    EXPECT_EQ(wnd.GetModel()->GetCell(1, 2), testsupport::CountingTable(3, 4)[1][2]);
    EXPECT_EQ(wnd.GetSeriesName(1), "Second");
    EXPECT_EQ(wnd.GetFormats().GetEntries().size(), formats);
    EXPECT_EQ(wnd.GetLegendColor(1), 0x00112233u);
    ASSERT_TRUE(wnd.Undo());
    EXPECT_TRUE(wnd.GetFormats().GetEntries().empty());
    EXPECT_NE(wnd.GetLegendColor(1), 0x00112233u);
    // The restored names are the window's own: writing into them leaves the kept state alone.
    wnd.SetLegendItem(2, "Changed");
    ASSERT_TRUE(wnd.Redo());
    ASSERT_TRUE(wnd.Undo());
    EXPECT_EQ(wnd.GetSeriesName(1), "Second");
}

TEST_F(HistoryFixture, UndoAfterAResizeLaysTheChartOutAtTheNewSize)
{
    DragTitle(30, 0);
    services.clientSize = SIZE{600, 400};
    wnd.CreateChart();
    ASSERT_TRUE(wnd.Undo());
    EXPECT_EQ(wnd.LayoutResults().GetClientWidth(), 600);
    EXPECT_EQ(wnd.LayoutResults().GetClientHeight(), 400);
}

}  // namespace
