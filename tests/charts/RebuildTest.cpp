// CreateChart and the window operations around it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/charts/ChartFrame.h"
#include "engine/charts/ChartHandler.h"
#include "engine/charts/column/ColumnFrames.h"
#include "engine/charts/pie/PieFrames.h"
#include "engine/entities/EntityGroup.h"
#include "engine/entities/RectEntity.h"
#include "engine/entities/TextEntity.h"
#include "geodra/gebox2d.h"
#include "tests/charts/ChartTestSupport.h"

using charttest::Chart;

namespace {

// What an entity shows, without its identifier.
std::string Signature(CChartWnd& w)
{
    // Builds one string from every layer entity in drawing order: its element kind, class name and
    // the four bounding-box values, then the text of text entities; ids are left out because each
    // rebuild issues new ones, so two pictures can be compared as strings.
    std::string s;
    for (CChartEntity* e : w.GetLayers()) {
        CGeBox2d box;
        e->GetBoundingBox(box);
        s += std::to_string(e->GetElementKind()) + e->GetClassName() + std::to_string(box.xMin()) +
             std::to_string(box.yMin()) + std::to_string(box.xMax()) + std::to_string(box.yMax()) +
             ";";
        if (auto* t = dynamic_cast<CTextEntity*>(e)) s += t->GetText();
    }
    return s;
}

// With no table, the rebuild creates only a white chart-area rectangle over the whole client; its
// pixel rectangle ends at width - 1 and height - 1, so 440 x 300 gives 439 and 299.
TEST(Rebuild, WithoutTableOnlyTheChartArea)
{
    Chart c(440, 300);
    c.wnd.CreateChart();
    ASSERT_EQ(c.wnd.GetLayers().GetCount(), 1);
    auto* area = dynamic_cast<CRectEntity*>(c.wnd.GetLayers().GetFirst());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetElementKind(), kKindChartArea);
    EXPECT_EQ(area->GetFillColorRef(), 0x00FFFFFFu);
    RECT rc = area->GetPixelRect(c.wnd.GetPaintContext());
    EXPECT_EQ(rc.right, 439);
    EXPECT_EQ(rc.bottom, 299);
    // Exactly one invalidation is recorded, with false as its argument, and no message box is
    // shown.
    EXPECT_EQ(c.services.invalidations, std::vector<bool>{false});
    EXPECT_TRUE(c.services.messageBoxes.empty());
}

TEST(Rebuild, RowsAndColsGiveDefaultSeriesOverCategories)
{
    Chart c(440, 300);
    // Three series over four categories: legend names are numbered from 1, category labels read
    // "1" to "4", and every cell starts at 0.
    c.wnd.SetRowsAndCols(3, 4);
    c.wnd.CreateChart();
    std::vector<std::string> legend;
    for (CChartEntity* e : c.wnd.GetLayers())
        if (e->GetElementKind() == kKindLegendText)
            legend.push_back(static_cast<CTextEntity*>(e)->GetText());
    EXPECT_EQ(legend, (std::vector<std::string>{"系列1", "系列2", "系列3"}));
    EXPECT_EQ(c.wnd.GetCategoryLabel(0), "1");
    EXPECT_EQ(c.wnd.GetCategoryLabel(3), "4");
    const CChartModel& m = *c.wnd.GetModel();
    EXPECT_EQ(m.GetCategoryCount(), 4);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i) EXPECT_EQ(m.GetCell(j, i), 0.0);
    // Four category cells under the axis, and the zero table reads 0 to 1.
    auto* plot = dynamic_cast<CRectEntity*>(c.wnd.GetLayers().FindByKind(kKindPlotArea));
    ASSERT_NE(plot, nullptr);
    // The plot spans one world unit per category, so four categories end at x = 4; the all-zero
    // table scales from 0 to 1, so the top corner is at y = 1.
    EXPECT_DOUBLE_EQ(plot->GetCorner2().x, 4);
    EXPECT_DOUBLE_EQ(plot->GetCorner1().y, 1);
}

TEST(Rebuild, TwiceGivesTheSamePictureAndNoSelection)
{
    Chart c(440, 300);
    c.SetTable({{5, 40, 85}, {30, -60, 20}});
    c.wnd.CreateChart();
    const std::string first = Signature(c.wnd);
    const int firstId = c.wnd.GetLayers().GetFirst()->GetId();
    // Selecting an entity before the second rebuild checks that the rebuild clears both the
    // window's selection list and each new entity's selection state.
    CChartEntity* picked = c.wnd.GetLayers().FindByKind(kKindLegend);
    picked->SetSelectionState(kSelSingle);
    c.wnd.GetSelection().Add(picked);

    c.wnd.CreateChart();
    EXPECT_EQ(Signature(c.wnd), first);
    // The picture is identical but the first entity has a new id, so entities are recreated rather
    // than kept.
    EXPECT_NE(c.wnd.GetLayers().GetFirst()->GetId(), firstId);
    EXPECT_EQ(c.wnd.GetSelection().GetCount(), 0);
    for (CChartEntity* e : c.wnd.GetLayers()) EXPECT_EQ(e->GetSelectionState(), kSelNone);
}

TEST(Rebuild, TypeWithoutLayoutReportsOnEveryRebuild)
{
    Chart c(440, 300);
    c.SetTable({{1, 2}});
    // Type 27 has no layout geometry, so each CreateChart shows its own message box; two rebuilds
    // give two boxes and two invalidations.
    c.wnd.SetChartType(27);
    c.wnd.CreateChart();
    c.wnd.CreateChart();
    ASSERT_EQ(c.services.messageBoxes.size(), 2u);
    for (const auto& m : c.services.messageBoxes) {
        EXPECT_EQ(m.text, "未知图表类型！");
        EXPECT_EQ(m.caption, "Chart提示");
        EXPECT_EQ(m.type, static_cast<unsigned>(kMbOk));
        EXPECT_FALSE(m.bOwned);
    }
    // 27 still gets the pie frame; the rebuild completes.
    EXPECT_EQ(typeid(*c.wnd.GetFrame()), typeid(CPieChartFrame));
    EXPECT_EQ(c.services.invalidations.size(), 2u);
}

TEST(Rebuild, NumbersOutsideTheTableGetTheBaseBuilders)
{
    Chart c(440, 300);
    c.SetTable({{1, 2}});
    // A number outside the type table gets the base frame and handler, only the chart area is
    // built, and one message box is shown.
    c.wnd.SetChartType(40);
    c.wnd.CreateChart();
    EXPECT_EQ(typeid(*c.wnd.GetFrame()), typeid(CChartFrame));
    EXPECT_EQ(typeid(*c.wnd.GetHandler()), typeid(CChartHandler));
    EXPECT_EQ(c.wnd.GetLayers().GetCount(), 1);  // the chart area
    EXPECT_EQ(c.services.messageBoxes.size(), 1u);
}

TEST(Rebuild, FrameFollowsTheType)
{
    Chart c(440, 300);
    c.SetTable({{1, 2}});
    c.wnd.SetChartType(3);
    c.wnd.CreateChart();
    EXPECT_EQ(typeid(*c.wnd.GetFrame()), typeid(CPercentColumnFrame));
    // The frame is bound to the window's own context object, not to a copy of it.
    EXPECT_EQ(c.wnd.GetFrame()->GetContext(), &c.wnd.Context());
}

TEST(Rebuild, EditTargetDoesNotOutliveTheEntities)
{
    Chart c(440, 300);
    c.SetTable({{1, 2}});
    c.wnd.CreateChart();
    // The edit entity and target set here refer to entities the next rebuild destroys, so the
    // rebuild must reset them to null and 0.
    c.wnd.SetEditEntity(c.wnd.GetLayers().FindByKind(kKindChartTitle));
    c.wnd.SetEditTarget(15);
    c.wnd.CreateChart();
    EXPECT_EQ(c.wnd.GetEditEntity(), nullptr);
    EXPECT_EQ(c.wnd.GetEditTarget(), 0);
}

TEST(Rebuild, NewWindowHasTheBaseBuilders)
{
    Chart c(440, 300);
    ASSERT_NE(c.wnd.GetFrame(), nullptr);
    ASSERT_NE(c.wnd.GetHandler(), nullptr);
    EXPECT_EQ(typeid(*c.wnd.GetFrame()), typeid(CChartFrame));
    EXPECT_EQ(typeid(*c.wnd.GetHandler()), typeid(CChartHandler));
}

TEST(Rebuild, PassiveHandlerOnlyReplacesAnExistingOne)
{
    Chart c(440, 300);
    // After DeleteBuilders there is no handler, and UsePassiveHandler leaves it null; only once
    // CreateBaseBuilders has made one does it swap in a CInertHandler.
    c.wnd.DeleteBuilders();
    c.wnd.UsePassiveHandler();
    EXPECT_EQ(c.wnd.GetHandler(), nullptr);
    c.wnd.CreateBaseBuilders();
    ASSERT_NE(c.wnd.GetHandler(), nullptr);
    EXPECT_NE(c.wnd.GetFrame(), nullptr);
    c.wnd.UsePassiveHandler();
    EXPECT_EQ(typeid(*c.wnd.GetHandler()), typeid(CInertHandler));
}

TEST(Rebuild, SharedArraysBelongToTheSource)
{
    Chart source(440, 300);
    source.SetTable({{1, 2, 3}, {4, 5, 6}});
    source.wnd.SetShow(kShowLegendMask, FALSE);
    source.wnd.SetChartRgnBck(0x00123456u);
    source.wnd.SetChartTitle("");
    source.wnd.CreateChart();
    {
        // The preview lives only inside this block, so the unique_ptr destroys it at the closing
        // brace, after it has shared the source's arrays and rebuilt.
        auto preview = std::make_unique<Chart>(200, 150);
        preview->SetTable({{1, 2, 3}, {4, 5, 6}});
        preview->wnd.InitLegendNames(1);
        preview->wnd.InitLegendColors(1);
        // After sharing, the preview's series names, category colours, legend names, show flags,
        // background and title all equal the source's, replacing the legend names and colours it
        // set up itself.
        preview->wnd.ShareArraysFrom(source.wnd);
        EXPECT_TRUE(preview->wnd.GetNames().SharesArraysWith(source.wnd.GetNames()));
        EXPECT_EQ(preview->wnd.GetNames().GetSeriesNames(), source.wnd.GetNames().GetSeriesNames());
        EXPECT_EQ(preview->wnd.GetNames().GetCategoryColors(),
                  source.wnd.GetNames().GetCategoryColors());
        EXPECT_EQ(preview->wnd.GetNames().GetLegendNames(), source.wnd.GetNames().GetLegendNames());
        EXPECT_EQ(preview->wnd.GetShow(), source.wnd.GetShow());
        EXPECT_EQ(preview->wnd.GetChartRgnBck(), 0x00123456u);
        EXPECT_EQ(preview->wnd.GetChartTitle(), source.wnd.GetChartTitle());
        // The preview gets the inert handler before its rebuild.
        preview->wnd.UsePassiveHandler();
        preview->wnd.CreateChart();
    }
    // The preview is gone; the source's names are intact.
    EXPECT_EQ(source.wnd.GetSeriesName(1), "系列2");
}

}  // namespace
