// The hover read-out: what lies under a pixel (data points, pie slices, legend entries), the text
// said for it, and that looking changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/charts/ChartHandler.h"
#include "engine/entities/ChartEntity.h"
#include "engine/entities/TextEntity.h"
#include "engine/window/ChartWnd.h"
#include "geodra/gebox2d.h"
#include "tests/support/FakeWindowServices.h"
#include "tests/support/ValueTable.h"

namespace {

struct HoverFixture : ::testing::Test {
    FakeWindowServices services;
    CChartWnd wnd{&services};
    // Names given once the first build made the arrays (1-based, as the dispatch setters).
    std::vector<std::pair<short, std::string>> seriesNames, categoryLabels;

    void Build(int nType, const testsupport::ValueTable& table, bool bDataLabels = false)
    {
        services.clientSize = SIZE{480, 320};
        testsupport::FillTable(wnd, table);
        wnd.CreateChart();
        for (const auto& [i, name] : seriesNames) ASSERT_TRUE(wnd.SetLegendItem(i, name));
        for (const auto& [i, name] : categoryLabels) ASSERT_TRUE(wnd.SetSortAxisSign(i, name));
        wnd.SetChartType(static_cast<short>(nType));
        wnd.SetShow(kShowDataLabels, bDataLabels ? TRUE : FALSE);
        wnd.CreateChart();
    }

    const CChartEntity* Find(int nKind, int nSeries, int nCategory) const
    {
        const CChartEntity* found = nullptr;
        wnd.Scene().Layers().ForEach([&](const CChartEntity* e) {
            if (!found && e->GetElementKind() == nKind && e->GetSeriesIndex() == nSeries &&
                e->GetCategoryIndex() == nCategory)
                found = e;
        });
        return found;
    }

    // A pixel where the read-out finds the entity itself, searched from the middle of its box
    // (of the window for shapes without one) outwards.
    std::optional<POINT> PixelOn(const CChartEntity& e) const
    {
        CGeBox2d box(1.0f, 0.0f, 0.0f, 0.0f);
        e.GetBoundingBox(box);
        RECT rc{0, 0, services.clientSize.cx, services.clientSize.cy};
        if (box.Valid()) rc = wnd.WorldBoxToRect(box);
        const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
        const int w = std::abs(rc.right - rc.left) / 2 + 1,
                  h = std::abs(rc.bottom - rc.top) / 2 + 1;
        const CChartHandler* pHandler = wnd.GetChartHandler();
        for (int dy = 0; dy <= h; ++dy)
            for (int y : {cy - dy, cy + dy})
                for (int dx = 0; dx <= w; ++dx)
                    for (int x : {cx - dx, cx + dx})
                        if (pHandler->HoverHit(POINT{x, y}) == &e) return POINT{x, y};
        return std::nullopt;
    }
};

// Every chart type family reads a point out as "series, category: value", and the value is
// written exactly as that point's data label writes it.
TEST_F(HoverFixture, PointsReadOutTheirDataLabelsText)
{
    const testsupport::ValueTable table = {{12.5, 1.0 / 3.0, 1234567.125}, {-0.25, 2, 0.0001}};
    for (int nType : {1, 2, 4, 7, 10, 13, 16, 19, 20, 21, 24}) {
        SCOPED_TRACE(nType);
        Build(nType, table, true);
        int nLabels = 0;
        wnd.Scene().Layers().ForEach([&](const CChartEntity* e) {
            if (e->GetElementKind() != kKindDataLabel) return;
            ++nLabels;
            const auto* label = static_cast<const CTextEntity*>(e);
            const int s = e->GetSeriesIndex();
            const int c = e->GetCategoryIndex();
            EXPECT_EQ(label->GetText(), wnd.ValueText(s, c));
            EXPECT_EQ(wnd.GetSeriesName(s) + ", " + wnd.GetCategoryLabel(c) + ": " +
                          label->GetText(),
                      wnd.PointReadout(s, c));
        });
        EXPECT_GT(nLabels, 0);
    }
    EXPECT_EQ("", wnd.ValueText(2, 0));
    EXPECT_EQ("", wnd.PointReadout(0, -1));
}

TEST_F(HoverFixture, FindsColumnsSlicesAndLegendEntries)
{
    const testsupport::ValueTable table = {{12.5, 18, 25}, {9, 14, 21}};
    seriesNames = {{2, "华东"}};
    categoryLabels = {{3, "三月"}};
    struct Case {
        int type;
        int kind;  // of the entity pointed at
        int series, category;
        CHoverInfo::EKind hoverKind;
        int hoverSeries, hoverCategory;
        std::string text;
    } cases[] = {
        {1, kKindDataPoint, 0, 0, CHoverInfo::EKind::kDataPoint, 0, 0, "系列1, 1: 12.5"},
        {1, kKindDataPoint, 1, 2, CHoverInfo::EKind::kDataPoint, 1, 2, "华东, 三月: 21"},
        {7, kKindDataPoint, 1, 0, CHoverInfo::EKind::kDataPoint, 1, 0, "华东, 1: 9"},
        // Legend entries of series: the text or the key, category -1.
        {1, kKindLegendText, 1, 1, CHoverInfo::EKind::kLegendEntry, 1, -1, "华东"},
        {1, kKindLegendKey, 0, 0, CHoverInfo::EKind::kLegendEntry, 0, -1, "系列1"},
        // A pie shows the first series; its legend lists the categories (series -1). (The 3-D
        // pie's slices take no clicks, and so read nothing out either.)
        {19, kKindDataPoint, 0, 1, CHoverInfo::EKind::kDataPoint, 0, 1, "系列1, 2: 18"},
        {19, kKindDataPoint, 0, 2, CHoverInfo::EKind::kDataPoint, 0, 2, "系列1, 三月: 25"},
        {19, kKindLegendText, 2, 2, CHoverInfo::EKind::kLegendEntry, -1, 2, "三月"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Build(c.type, table);
        const CChartEntity* e = Find(c.kind, c.series, c.category);
        ASSERT_NE(nullptr, e);
        const std::optional<POINT> p = PixelOn(*e);
        ASSERT_TRUE(p);
        const std::optional<CHoverInfo> hover = wnd.HoverAt(*p);
        ASSERT_TRUE(hover);
        EXPECT_EQ(c.hoverKind, hover->kind);
        EXPECT_EQ(c.hoverSeries, hover->nSeries);
        EXPECT_EQ(c.hoverCategory, hover->nCategory);
        EXPECT_EQ(c.text, hover->text);
    }
}

TEST_F(HoverFixture, NothingOverOtherElementsAndNothingChanges)
{
    Build(1, {{12.5, 18, 25}, {9, 14, 21}});
    // The chart area's corner, the chart title, the legend's box between its entries' rows.
    const CChartEntity* title = wnd.Scene().Layers().FindByKind(kKindChartTitle);
    ASSERT_NE(nullptr, title);
    const std::optional<POINT> onTitle = [&]() -> std::optional<POINT> {
        CGeBox2d box;
        title->GetBoundingBox(box);
        const RECT rc = wnd.WorldBoxToRect(box);
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }();
    EXPECT_FALSE(wnd.HoverAt(POINT{2, 2}));
    EXPECT_FALSE(wnd.HoverAt(*onTitle));
    EXPECT_FALSE(wnd.HoverAt(POINT{-50, 900}));

    // Looking at a column selects nothing, repaints nothing and records no step; a click there
    // would select its series.
    const CChartEntity* column = Find(kKindDataPoint, 0, 1);
    ASSERT_NE(nullptr, column);
    const std::optional<POINT> p = PixelOn(*column);
    ASSERT_TRUE(p);
    const size_t nRepaints = services.invalidations.size();
    const CChartHandler* pHandler = wnd.GetChartHandler();
    ASSERT_TRUE(wnd.HoverAt(*p));
    EXPECT_TRUE(wnd.Scene().Selection().IsEmpty());
    EXPECT_EQ(nRepaints, services.invalidations.size());
    EXPECT_FALSE(wnd.CanUndo());
    EXPECT_EQ(pHandler, wnd.GetChartHandler());
    EXPECT_EQ(nullptr, pHandler->GetSelectedElement());
    wnd.OnMouseDown(kMkLButton, *p);
    wnd.OnMouseUp(0, *p);
    EXPECT_FALSE(wnd.Scene().Selection().IsEmpty());
    // The read-out is the same with a selection.
    EXPECT_EQ("系列1, 2: 18", wnd.HoverAt(*p)->text);
}

TEST_F(HoverFixture, PreviewsAndEmptyChartsReadNothing)
{
    services.clientSize = SIZE{480, 320};
    wnd.CreateChart();
    EXPECT_FALSE(wnd.HoverAt(POINT{240, 160}));
    Build(1, {{12.5, 18, 25}});
    const std::optional<POINT> p = PixelOn(*Find(kKindDataPoint, 0, 0));
    ASSERT_TRUE(p);
    wnd.UsePassiveHandler();
    EXPECT_FALSE(wnd.HoverAt(*p));
}

}  // namespace
